# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack -G DEB` from a build: a Debian package of the game, laid out as Debian
# lays out games (programs in /usr/games, data in /usr/share/games/polomekia).
# Its dependencies are read from the libraries the program links (dpkg-shlibdeps);
# a package whose dependencies could not be worked out is not written. Its
# description, maintainer, home page and copyright are those of debian/.
file(READ ${CMAKE_SOURCE_DIR}/debian/control control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/debian/control ${CMAKE_SOURCE_DIR}/debian/copyright)
# control_field(<var> <field>): the field of debian/control, continuation lines kept.
function(control_field var field)
  if(NOT control MATCHES "\n${field}: ([^\n]*(\n [^\n]*)*)")
    message(FATAL_ERROR "debian/control has no ${field} field")
  endif()
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

set(CPACK_PACKAGE_NAME polomekia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ポロメキア developers")
control_field(CPACK_PACKAGE_CONTACT Maintainer)
control_field(description Description)
# The synopsis, then the long description with its one-space indent taken off.
string(FIND "${description}" "\n " newline)
string(SUBSTRING "${description}" 0 ${newline} CPACK_PACKAGE_DESCRIPTION_SUMMARY)
math(EXPR newline "${newline} + 2")
string(SUBSTRING "${description}" ${newline} -1 CPACK_PACKAGE_DESCRIPTION)
string(REPLACE "\n " "\n" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

control_field(CPACK_DEBIAN_PACKAGE_SECTION Section)
control_field(CPACK_DEBIAN_PACKAGE_PRIORITY Priority)
control_field(CPACK_DEBIAN_PACKAGE_HOMEPAGE Homepage)
# The Qt platform plugins (xcb, wayland) that open the window: Qt's own packages
# pull in the X11 one; the library names give the rest.
control_field(CPACK_DEBIAN_PACKAGE_RECOMMENDS Recommends)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(POLOMEKIA_USE_SYSTEM_FONT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
endif()
# Checked by cpack before it packs (the tools) and after (the Depends it wrote).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/PackagingTools.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackagingDepends.cmake)

# What Debian asks of every package: its copyright and changelog under
# /usr/share/doc/polomekia, compressed as dpkg expects. A build for debian/ turns
# this off, since debhelper installs them there.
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
  install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${doc_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/polomekia)
endif()
# The README, whose "How to play" the manual page points to, in every installation.
install(CODE "execute_process(COMMAND gzip -9n -c \"${CMAKE_SOURCE_DIR}/README.md\"
                              OUTPUT_FILE \"${doc_dir}/README.md.gz\")")
install(FILES ${doc_dir}/README.md.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/polomekia)

include(CPack)
