# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release's date, POLOMEKIA_RELEASE_DATE (YYYY-MM-DD, set beside the project's
# version), in the other forms its users need:
#   POLOMEKIA_RELEASE_TIMESTAMP  Sun, 13 Dec 2026 12:00:00 +0000 (as changelogs write it)
#   POLOMEKIA_RELEASE_EPOCH      its seconds since 1970 (SOURCE_DATE_EPOCH of the
#                                build's generated files: the manual page's date)
#   POLOMEKIA_RELEASE_MONTH      December 2026 (the manual page's date, as help2man
#                                writes it)
# Noon UTC, so that the day is the same in every time zone a tool may print it in.
# The copyright of the game's own files, as desktop/copyright (the copyright file
# the packages install) states it for every file, is what the title's credit line
# shows:
#   POLOMEKIA_COPYRIGHT          2026 ポロメキア developers
# Nothing here reads the packaging (debian/): a source tree without it builds alike.
if(NOT POLOMEKIA_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "POLOMEKIA_RELEASE_DATE is '${POLOMEKIA_RELEASE_DATE}', not YYYY-MM-DD")
endif()
set(year ${CMAKE_MATCH_1})
set(month ${CMAKE_MATCH_2})
set(day ${CMAKE_MATCH_3})
# Leading zeros off: math() would read "08" as octal.
string(REGEX REPLACE "^0" "" month ${month})
string(REGEX REPLACE "^0" "" day ${day})
if(month LESS 1 OR month GREATER 12 OR day LESS 1 OR day GREATER 31 OR year LESS 1970)
  message(FATAL_ERROR "POLOMEKIA_RELEASE_DATE ${POLOMEKIA_RELEASE_DATE} is no date")
endif()

# Days since 1970-01-01 of a date of the proleptic Gregorian calendar, counting
# the year from March so that the leap day comes last.
set(y ${year})
if(month LESS_EQUAL 2)
  math(EXPR y "${y} - 1")
  math(EXPR shifted_month "${month} + 9")
else()
  math(EXPR shifted_month "${month} - 3")
endif()
math(EXPR era "${y} / 400")
math(EXPR year_of_era "${y} - ${era} * 400")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era
     "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
math(EXPR POLOMEKIA_RELEASE_EPOCH "${days} * 86400 + 12 * 3600")

# 1970-01-01 was a Thursday.
set(weekdays Thu Fri Sat Sun Mon Tue Wed)
math(EXPR weekday "${days} % 7")
list(GET weekdays ${weekday} weekday)
set(months January February March April May June July August September October November
    December)
math(EXPR month_index "${month} - 1")
list(GET months ${month_index} month_name)
set(POLOMEKIA_RELEASE_MONTH "${month_name} ${year}")
string(SUBSTRING ${month_name} 0 3 month_name)
set(POLOMEKIA_RELEASE_TIMESTAMP "${weekday}, ${day} ${month_name} ${year} 12:00:00 +0000")

set(copyright ${CMAKE_SOURCE_DIR}/desktop/copyright)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright})
file(READ ${copyright} text)
if(NOT text MATCHES "\nFiles: \\*\nCopyright: ([^\n]+)\n")
  message(FATAL_ERROR "desktop/copyright has no Copyright line for Files: *")
endif()
set(POLOMEKIA_COPYRIGHT "${CMAKE_MATCH_1}")
