# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game finds its font from its own folder, the way an installation lays it
# out (games/ -> share/games/polomekia/ipagp.ttf), and knows no other place. So
# that the programs of the build tree (the game, the tests, the tools) find it the
# same way, the build links fonts/ipagp.ttf to that place beside every folder that
# holds one of them: build/app/polomekia finds build/share/games/polomekia/ipagp.ttf.
# Included after every program is defined. A build that uses the system's copy of
# the font needs none of it.
if(POLOMEKIA_USE_SYSTEM_FONT)
  return()
endif()

# program_folders(<var> <directory>): the output folders of the programs defined
# in <directory> and below.
function(program_folders var directory)
  set(folders "")
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
      if(NOT folder)
        get_target_property(folder ${target} BINARY_DIR)
      endif()
      list(APPEND folders ${folder})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    program_folders(below ${subdirectory})
    list(APPEND folders ${below})
  endforeach()
  set(${var} ${folders} PARENT_SCOPE)
endfunction()

program_folders(folders ${CMAKE_SOURCE_DIR})
get_filename_component(font_name ${POLOMEKIA_FONT} NAME)
set(places "")
foreach(folder IN LISTS folders)
  cmake_path(APPEND folder ${POLOMEKIA_DATA_FROM_BIN} ${font_name} OUTPUT_VARIABLE place)
  cmake_path(NORMAL_PATH place)
  cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${place} NORMALIZE inside)
  if(inside)
    list(APPEND places ${place})
  else()
    message(WARNING "polomekia: ${folder} would find its font outside the build tree "
            "(${place}); programs run from there have none")
  endif()
endforeach()
list(REMOVE_DUPLICATES places)
foreach(place IN LISTS places)
  get_filename_component(place_folder ${place} DIRECTORY)
  file(MAKE_DIRECTORY ${place_folder})
  file(CREATE_LINK ${POLOMEKIA_FONT} ${place} SYMBOLIC)
endforeach()
