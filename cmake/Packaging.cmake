# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` from a build: a Debian package of the game, laid out as Debian
# lays out games (programs in /usr/games, data in /usr/share/games/polomekia).
# Its dependencies are read from the libraries the program links (dpkg-shlibdeps);
# a package whose dependencies could not be worked out is not written. Its name,
# version, summary and home page are the project's; nothing here reads debian/,
# which packs the game its own way (a test keeps the two descriptions alike).
set(CPACK_PACKAGE_NAME polomekia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ポロメキア developers")
set(CPACK_PACKAGE_CONTACT "ポロメキア developers <polomekia@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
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
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The Qt platform plugins (xcb, wayland) that open the window: Qt's own packages
# pull in the X11 one; the library names give the rest.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(POLOMEKIA_USE_SYSTEM_FONT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
endif()
# Checked by cpack before it packs (the tools) and after (the Depends it wrote).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackagingTools.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackagingDepends.cmake)

# What Debian asks of every package: its copyright (desktop/copyright, every file's
# licence in Debian's machine-readable form) and changelog under
# /usr/share/doc/polomekia, the changelog compressed as dpkg expects. A build for
# debian/ turns this off, since debhelper installs Debian's own there.
option(POLOMEKIA_PACKAGE_DOCS "Install the copyright and a changelog under share/doc" ON)
set(doc_dir ${CMAKE_BINARY_DIR}/debian-doc)
file(MAKE_DIRECTORY ${doc_dir})
if(POLOMEKIA_PACKAGE_DOCS)
  file(WRITE ${doc_dir}/changelog "polomekia (${PROJECT_VERSION}) unstable; urgency=medium

  * First release: the whole story, the town and the ranking.

 -- ${CPACK_PACKAGE_CONTACT}  ${POLOMEKIA_RELEASE_TIMESTAMP}
")
  install(CODE "execute_process(COMMAND gzip -9nf \"${doc_dir}/changelog\" -c
                                OUTPUT_FILE \"${doc_dir}/changelog.gz\")")
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/copyright ${doc_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/polomekia)
endif()
# The README, whose "How to play" the manual page points to, in every installation.
install(CODE "execute_process(COMMAND gzip -9n -c \"${CMAKE_SOURCE_DIR}/README.md\"
                              OUTPUT_FILE \"${doc_dir}/README.md.gz\")")
install(FILES ${doc_dir}/README.md.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/polomekia)

include(CPack)
