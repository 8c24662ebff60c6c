# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's date has one home, the latest entry of debian/changelog, whose
# upstream version must be the project's. The manual page, the AppStream release
# and the CPack package's changelog take it from here:
#   POLOMEKIA_RELEASE_DATE       2026-12-13
#   POLOMEKIA_RELEASE_TIMESTAMP  Sun, 13 Dec 2026 12:00:00 +0000 (as changelogs write it)
# The copyright of the game's own files, as debian/copyright states it for every
# file, is what the title's credit line shows:
#   POLOMEKIA_COPYRIGHT          2026 ポロメキア developers
set(changelog ${CMAKE_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} entry ENCODING UTF-8)

list(GET entry 0 heading)
if(NOT heading MATCHES "^polomekia \\(([^)-]+)-[^)]+\\) ")
  message(FATAL_ERROR "debian/changelog: the first line names no version: ${heading}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog is at version ${CMAKE_MATCH_1}, the project at "
                      "${PROJECT_VERSION}: add a changelog entry for the release")
endif()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS entry)
  if(line MATCHES "^ -- .*>  ([A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) .*)$")
    set(POLOMEKIA_RELEASE_TIMESTAMP "${CMAKE_MATCH_1}")
    list(FIND months ${CMAKE_MATCH_3} month)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
    string(REGEX REPLACE "^([0-9])$" "0\\1" day "${CMAKE_MATCH_2}")
    set(POLOMEKIA_RELEASE_DATE "${CMAKE_MATCH_4}-${month}-${day}")
    break()
  endif()
endforeach()
if(NOT POLOMEKIA_RELEASE_DATE)
  message(FATAL_ERROR "debian/changelog: the latest entry has no trailer line with a date")
endif()

set(copyright ${CMAKE_SOURCE_DIR}/debian/copyright)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright})
file(READ ${copyright} text)
if(NOT text MATCHES "\nFiles: \\*\nCopyright: ([^\n]+)\n")
  message(FATAL_ERROR "debian/copyright has no Copyright line for Files: *")
endif()
set(POLOMEKIA_COPYRIGHT "${CMAKE_MATCH_1}")
