# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a folder of the project includes a header from a folder it must not
# reach. The compiler cannot tell: the project root is a public include path of
# every target, so any header is found from anywhere.
#
#   cmake -DROOT=<project root> [-DEXPECT=<a;b>] -P check_layering.cmake
#
# Each forbidden include is reported as "<file> -> <folder>". Without EXPECT the
# check passes only when there are none; with EXPECT (a list of such reports,
# for the checker's own test) only when they are exactly those.

cmake_minimum_required(VERSION 3.25)

# Which folders each folder may reach besides itself. Folders not listed here
# (tests, bench) may reach any.
set(reach_model "")
set(reach_storage model)
set(reach_story model storage)
set(reach_screens model storage story)
set(reach_app model storage story screens)
set(reach_tools model storage story screens)
set(checked model storage story screens app tools)
set(project_folders model storage story screens app tools tests bench)

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "layering: ROOT must name the project root")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# The project folder a header lies in, or "" for a header from outside (Qt, std).
function(folder_of include_path from_dir out)
  set(folder "")
  if(EXISTS "${from_dir}/${include_path}")
    get_filename_component(found "${from_dir}/${include_path}" ABSOLUTE)
    file(RELATIVE_PATH relative "${ROOT}" "${found}")
  else()
    set(relative "${include_path}")
  endif()
  if(NOT relative MATCHES "^\\.\\.")
    string(REGEX MATCH "^[^/]+" first "${relative}")
    if(first IN_LIST project_folders AND relative MATCHES "/")
      set(folder "${first}")
    endif()
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

set(found_reports "")
set(file_count 0)
foreach(folder IN LISTS checked)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp"
       "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.cc")
  foreach(source IN LISTS sources)
    math(EXPR file_count "${file_count} + 1")
    get_filename_component(source_dir "${source}" DIRECTORY)
    file(RELATIVE_PATH source_name "${ROOT}" "${source}")
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
      folder_of("${header}" "${source_dir}" target)
      if(target STREQUAL "" OR target STREQUAL folder OR target IN_LIST reach_${folder})
        continue()
      endif()
      message(STATUS "forbidden: ${source_name} includes \"${header}\" from ${target}/")
      list(APPEND found_reports "${source_name} -> ${target}")
    endforeach()
  endforeach()
endforeach()

if(file_count EQUAL 0)
  message(FATAL_ERROR "layering: no source files under ${ROOT}")
endif()
list(REMOVE_DUPLICATES found_reports)
list(SORT found_reports)
set(expected "${EXPECT}")
list(SORT expected)
if(NOT found_reports STREQUAL expected)
  message(FATAL_ERROR "layering: forbidden includes [${found_reports}], expected [${expected}]")
endif()
list(LENGTH found_reports count)
message(STATUS "layering: ${file_count} files checked, ${count} forbidden includes as expected")
