# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the manual page polomekia.6 from the
# game's --help and --version, so the page says what the program says.
# The README's place is known only at installation, so polomekia.6 keeps @README@
# for install_man_page.cmake, which also compresses it.
#   cmake -DGAME=<polomekia> -DOUT=<folder> -DTEMPLATE=<polomekia.6.in> -DDATE=<yyyy-mm-dd>
#         -P make_man_page.cmake
cmake_minimum_required(VERSION 3.25)

function(ask var option)
  execute_process(COMMAND ${GAME} ${option} OUTPUT_VARIABLE out RESULT_VARIABLE rc
                  ENCODING UTF-8)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${GAME} ${option} failed (${rc})")
  endif()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# Text as roff reads it: backslashes and hyphens escaped, no line starting with a dot.
function(roff var text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

ask(help --help)
ask(version --version)
string(REGEX MATCH "[0-9][0-9.]*" VERSION "${version}")

# --help: "Usage: ...", the description up to a blank line, then "Options:" and one
# entry per option ("  -h, --help   Text"), its text continued on indented lines.
string(REPLACE "\n" ";" lines "${help}")
set(part usage)
set(description "")
set(options "")
foreach(line IN LISTS lines)
  if(part STREQUAL "usage")
    set(part description)
  elseif(part STREQUAL "description")
    if(line STREQUAL "")
      set(part between)
    else()
      string(APPEND description "${line}\n")
    endif()
  elseif(line STREQUAL "Options:")
    set(part options)
  elseif(part STREQUAL "options" AND line MATCHES "^  (-[^ ].*[^ ])  +([^ ].*)$")
    roff(name "${CMAKE_MATCH_1}")
    roff(text "${CMAKE_MATCH_2}")
    string(APPEND options ".TP\n.B ${name}\n${text}\n")
  elseif(part STREQUAL "options" AND line MATCHES "^   +([^ ].*)$")
    roff(text "${CMAKE_MATCH_1}")
    string(APPEND options "${text}\n")
  endif()
endforeach()
if(description STREQUAL "" OR options STREQUAL "")
  message(FATAL_ERROR "the --help text has no description or no options:\n${help}")
endif()
roff(DESCRIPTION "${description}")
string(STRIP "${DESCRIPTION}" DESCRIPTION)
string(STRIP "${options}" OPTIONS)
set(README @README@)

configure_file(${TEMPLATE} ${OUT}/polomekia.6 @ONLY)
