# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it packs: a Debian package whose Depends names no Qt library
# would install a game that cannot start, so it is removed and cpack fails.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  execute_process(COMMAND dpkg-deb --field ${package} Depends
                  OUTPUT_VARIABLE depends RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT depends MATCHES "libqt6")
    file(REMOVE ${package})
    message(FATAL_ERROR "polomekia: ${package} removed: its Depends names no Qt library "
            "(\"${depends}\"); dpkg-shlibdeps could not work out its dependencies.")
  endif()
endforeach()
