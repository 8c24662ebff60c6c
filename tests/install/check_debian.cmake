# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packaging (debian/) follows the project: the upstream part of the
# latest changelog entry's version is the project's version, the copyright is the
# one the project installs (desktop/copyright), and the control file describes
# the game as the project's own package does (cpack: summary, description,
# maintainer, section, home page, recommendations). Nothing of the project's
# build reads debian/; this keeps the two from drifting apart.
#   cmake -DSOURCE=<source dir> -DBUILD=<build dir> -DVERSION=<0.1> -P check_debian.cmake

cmake_minimum_required(VERSION 3.25)
set(faults "")
function(fault)
  string(JOIN "" text ${ARGN})
  set(faults "${faults}\n  ${text}" PARENT_SCOPE)
endfunction()

# The latest entry: "polomekia ([epoch:]<upstream>-<revision>) ...".
file(STRINGS ${SOURCE}/debian/changelog heading LIMIT_COUNT 1 ENCODING UTF-8)
if(NOT heading MATCHES "^polomekia \\(([0-9]+:)?([^):]+)-([^)-]+)\\) ")
  fault("debian/changelog: the latest entry names no Debian revision: ${heading}")
elseif(NOT CMAKE_MATCH_2 STREQUAL VERSION)
  fault("debian/changelog is at upstream version ${CMAKE_MATCH_2}, the project at "
        "${VERSION}: add a changelog entry for the release")
endif()

file(READ ${SOURCE}/desktop/copyright upstream)
file(READ ${SOURCE}/debian/copyright debian)
if(NOT upstream STREQUAL debian)
  fault("debian/copyright is not desktop/copyright: copy it over")
endif()

# The binary package's paragraph of debian/control, and the source's.
file(READ ${SOURCE}/debian/control control)
# field(<var> <field>): the field (continuation lines kept) of the control file.
function(field var name)
  if(control MATCHES "(^|\n)${name}: ([^\n]*(\n [^\n]*)*)")
    set(${var} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${var} "(no ${name} field)" PARENT_SCOPE)
  endif()
endfunction()

# What the project's own package says, as cpack reads it.
include(${BUILD}/CPackConfig.cmake)
field(description Description)
string(REPLACE "\n ." "\n" description "${description}")
string(REPLACE "\n " "\n" description "${description}")
set(expected "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
string(STRIP "${expected}" expected)
if(NOT description STREQUAL expected)
  fault("debian/control's Description is not the project's:\n${description}\n"
        "  The project's (cmake/Packaging.cmake, the project's DESCRIPTION):\n${expected}")
endif()
foreach(pair "Maintainer|${CPACK_PACKAGE_CONTACT}" "Section|${CPACK_DEBIAN_PACKAGE_SECTION}"
             "Priority|${CPACK_DEBIAN_PACKAGE_PRIORITY}"
             "Homepage|${CPACK_DEBIAN_PACKAGE_HOMEPAGE}"
             "Recommends|${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 value)
  field(stated ${name})
  if(NOT stated STREQUAL value)
    fault("debian/control's ${name} is '${stated}', the project's '${value}'")
  endif()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "debian/ does not follow the project:${faults}")
endif()
message(STATUS "debian/ follows the project at version ${VERSION}")
