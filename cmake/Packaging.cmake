# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` from a build: a Debian package of the game, laid out as Debian
# lays out games (programs in /usr/games, data in /usr/share/games/polomekia).
# Its dependencies are read from the libraries the program links (shlibdeps).
set(CPACK_PACKAGE_NAME polomekia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ポロメキア developers")
set(CPACK_PACKAGE_CONTACT "ポロメキア developers <polomekia@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese story-and-puzzle game about balancing a town")
set(CPACK_PACKAGE_DESCRIPTION "\
You play a cat from a heavenly office that keeps the Earth in balance, sent
to a small town with a device that averages one trait of two people. Find
the town's ten people, whose whereabouts follow the computer's clock, and
bring all fifteen traits of every one of them to exactly 50 in as few turns
as you can. All of the game's text is Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/polomekia/polomekia)
# The Qt platform plugins (xcb, wayland) that open the window: Qt's own packages
# pull in the X11 one; the library names above give the rest.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# What Debian asks of every package: its copyright and changelog under
# /usr/share/doc/polomekia, compressed as dpkg expects.
set(doc_dir ${CMAKE_BINARY_DIR}/debian-doc)
file(READ ${CMAKE_SOURCE_DIR}/desktop/copyright.in copyright)
foreach(license CC-BY-SA-4.0 IPA)
  file(READ ${CMAKE_SOURCE_DIR}/LICENSES/${license}.txt text)
  string(STRIP "${text}" text)
  # A DEP-5 licence paragraph: every line indented, empty lines as " .".
  string(REGEX REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE " +\n" "\n" text "${text}")
  string(REPLACE "\n\n" "\n .\n" text "${text}")
  string(APPEND copyright "\nLicense: ${license}\n${text}\n")
endforeach()
file(WRITE ${doc_dir}/copyright "${copyright}")
file(WRITE ${doc_dir}/changelog "polomekia (${PROJECT_VERSION}) unstable; urgency=medium

  * First release: the whole story, the town and the ranking.

 -- ${CPACK_PACKAGE_CONTACT}  Sun, 13 Dec 2026 12:00:00 +0000
")
install(CODE "execute_process(COMMAND gzip -9nf \"${doc_dir}/changelog\" -c
                              OUTPUT_FILE \"${doc_dir}/changelog.gz\")")
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/polomekia)

include(CPack)
