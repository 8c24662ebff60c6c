# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs. A Debian package's dependencies are worked out by
# `file` (which files are programs) and dpkg-shlibdeps (which packages hold the
# libraries they link); without either, cpack would stop half-way or write a
# package that depends on nothing and whose game cannot start.
if(CPACK_GENERATOR STREQUAL "DEB")
  # On the PATH, where dpkg-shlibdeps looks for its own tools (dpkg) as well.
  find_program(POLOMEKIA_FILE file PATHS ENV PATH NO_DEFAULT_PATH)
  find_program(POLOMEKIA_SHLIBDEPS dpkg-shlibdeps PATHS ENV PATH NO_DEFAULT_PATH)
  if(NOT POLOMEKIA_FILE OR NOT POLOMEKIA_SHLIBDEPS)
    message(FATAL_ERROR "polomekia: no .deb written: its dependencies cannot be worked out "
            "without `file` and `dpkg-shlibdeps`. As root, run\n"
            "    apt-get install --no-install-recommends file dpkg-dev\n"
            "and run cpack again.")
  endif()
endif()
