# Installs the build into a fresh temporary prefix, as a player's `cmake --install`
# does, and checks what the desktop finds there: the game and its launcher, the
# menu entry (with desktop-file-validate where it is installed), the icons, and the
# working directory the launcher gives the game.
#   cmake -DBUILD=<build dir> -DSOURCE=<source dir> -DWORK=<scratch dir> -P check_install.cmake

cmake_minimum_required(VERSION 3.25)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

function(run var)  # run(<output var> <command...>): the command must succeed
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("`${ARGN}` failed (${rc}): ${out}${err}")
  endif()
  string(STRIP "${out}" out)
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("cmake --install failed: ${err}")
endif()

# The game and its launcher, side by side, both runnable.
foreach(program polomekia polomekia-launcher)
  if(NOT EXISTS ${prefix}/bin/${program})
    fail("bin/${program} was not installed")
  endif()
  execute_process(COMMAND test -x ${prefix}/bin/${program} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("bin/${program} is not executable")
  endif()
endforeach()

# The menu entry: it starts the launcher of this prefix, under the game's name and icon.
set(entry ${prefix}/share/applications/polomekia.desktop)
if(NOT EXISTS ${entry})
  fail("no menu entry share/applications/polomekia.desktop")
endif()
file(STRINGS ${entry} lines ENCODING UTF-8)
foreach(expected "[Desktop Entry]" "Type=Application" "Name=ポロメキア"
                 "Exec=\"${prefix}/bin/polomekia-launcher\"" "Icon=polomekia" "Terminal=false")
  list(FIND lines "${expected}" at)
  if(at EQUAL -1)
    fail("the menu entry lacks the line ${expected}")
  endif()
endforeach()
find_program(validate desktop-file-validate)
if(validate)
  run(ignored ${validate} ${entry})
else()
  message(STATUS "desktop-file-validate is not installed: the entry is checked by its lines only")
endif()

# The icons: a 48 × 48 PNG and the scalable SVG of assets/icon.svg.
set(png ${prefix}/share/icons/hicolor/48x48/apps/polomekia.png)
set(svg ${prefix}/share/icons/hicolor/scalable/apps/polomekia.svg)
if(NOT EXISTS ${png} OR NOT EXISTS ${svg})
  fail("the icons are not in share/icons/hicolor (48x48 and scalable)")
endif()
# PNG signature, then the IHDR chunk: width and height as 32-bit big-endian numbers.
file(READ ${png} head LIMIT 24 HEX)
if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
  fail("the 48x48 icon is not a PNG")
endif()
math(EXPR width "0x${CMAKE_MATCH_1}")
math(EXPR height "0x${CMAKE_MATCH_2}")
if(NOT width EQUAL 48 OR NOT height EQUAL 48)
  fail("the 48x48 icon is ${width} x ${height}")
endif()
file(SHA256 ${svg} installed)
file(SHA256 ${SOURCE}/assets/icon.svg original)
if(NOT installed STREQUAL original)
  fail("the scalable icon is not assets/icon.svg")
endif()

# The launcher's working directory. The installed game is replaced by a stand-in
# that reports where it was started and with what; the launcher is reached through
# a link elsewhere, as a menu or a PATH folder may reach it.
file(WRITE ${prefix}/bin/polomekia "#!/bin/sh\necho \"$PWD|$*\"\n")
file(CHMOD ${prefix}/bin/polomekia PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(MAKE_DIRECTORY ${WORK}/links)
file(CREATE_LINK ${prefix}/bin/polomekia-launcher ${WORK}/links/polomekia-launcher SYMBOLIC)
set(home ${WORK}/home)
file(MAKE_DIRECTORY ${home})
# <XDG_DATA_HOME as set, or UNSET> <the folder the game must run in>
set(cases
  "${WORK}/data|${WORK}/data/polomekia"
  "UNSET|${home}/.local/share/polomekia"
  "|${home}/.local/share/polomekia"
  "relative/data|${home}/.local/share/polomekia")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 data)
  list(GET parts 1 folder)
  if(data STREQUAL "UNSET")
    set(env --unset=XDG_DATA_HOME)
  else()
    set(env XDG_DATA_HOME=${data})
  endif()
  file(REMOVE_RECURSE ${folder})
  foreach(launcher ${prefix}/bin/polomekia-launcher ${WORK}/links/polomekia-launcher)
    run(out ${CMAKE_COMMAND} -E env HOME=${home} ${env} ${launcher} --scale 2)
    if(NOT out STREQUAL "${folder}|--scale 2")
      fail("XDG_DATA_HOME '${data}': the game ran as '${out}', not in ${folder} with its arguments")
    endif()
    if(NOT IS_DIRECTORY ${folder})
      fail("the launcher did not make ${folder}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${WORK})
