# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh temporary prefix, as a player's `cmake --install`
# does, and checks what the desktop finds there: the game, the menu entry (with
# desktop-file-validate where it is installed), the AppStream data (with
# appstreamcli where installed), the icons, the font, the manual page, and the
# data folder the installed game makes for itself.
#   cmake -DBUILD=<build dir> -DSOURCE=<source dir> -DWORK=<scratch dir> -DID=<app id>
#         -DSYSTEM_FONT=<ON|OFF> -DVERSION=<0.1> -DRELEASE_MONTH=<December 2026>
#         -P check_install.cmake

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

# The game in games/, runnable, and nothing beside it (the launcher of earlier
# versions is gone: the game makes its own folder).
set(bin ${prefix}/games)
if(NOT EXISTS ${bin}/polomekia)
  fail("games/polomekia was not installed")
endif()
execute_process(COMMAND test -x ${bin}/polomekia RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("games/polomekia is not executable")
endif()
file(GLOB programs RELATIVE ${bin} ${bin}/*)
if(NOT programs STREQUAL "polomekia")
  fail("games/ holds ${programs}, not the game alone")
endif()

# The font the layouts are made for, unmodified, where the installed game looks;
# none where the build uses the system's copy.
if(SYSTEM_FONT)
  if(EXISTS ${prefix}/share/games/polomekia/ipagp.ttf)
    fail("the build uses the system's font but installed its own copy")
  endif()
else()
  file(SHA256 ${prefix}/share/games/polomekia/ipagp.ttf installed_font)
  file(SHA256 ${SOURCE}/fonts/ipagp.ttf shipped_font)
  if(NOT installed_font STREQUAL shipped_font)
    fail("share/games/polomekia/ipagp.ttf is not the shipped font")
  endif()
endif()

# The manual page, compressed; it lists every option --help lists.
file(GLOB pages RELATIVE ${prefix}/share/man/man6 ${prefix}/share/man/man6/*)
if(NOT pages STREQUAL "polomekia.6.gz")
  fail("share/man/man6 holds '${pages}', not polomekia.6.gz alone")
endif()
run(page gzip -dc ${prefix}/share/man/man6/polomekia.6.gz)
# Dated by the release (its month, as help2man writes dates), with the release's
# version; its pointer for "How to play" leads to the installed README.
if(NOT page MATCHES "\n\\.TH POLOMEKIA \"6\" \"${RELEASE_MONTH}\" \"polomekia ${VERSION}\" ")
  fail("the manual page is not dated ${RELEASE_MONTH} for version ${VERSION}:\n${page}")
endif()
string(REPLACE "-" "\\-" readme_in_roff "${prefix}/share/doc/polomekia/README.md.gz")
string(FIND "${page}" "${readme_in_roff}" at)
if(at EQUAL -1)
  fail("the manual page does not point to the installed README:\n${page}")
endif()
run(readme gzip -dc ${prefix}/share/doc/polomekia/README.md.gz)
if(NOT readme MATCHES "\n## How to play\n")
  fail("the installed README has no section \"How to play\"")
endif()
# The page says what --help says, word for word: as man shows it (no hyphenation,
# no line breaks), its description starts with --help's and its options are
# --help's, one after the other.
run(help ${bin}/polomekia --help)
if(NOT help MATCHES "^Usage: [^\n]*\n(.+)\n\nOptions:\n(.+)$")
  fail("--help has no description and options:\n${help}")
endif()
set(help_description "${CMAKE_MATCH_1}")
set(help_options "${CMAKE_MATCH_2}")
find_program(groff groff)
if(groff)
  file(WRITE ${WORK}/polomekia.6 "${page}\n")
  execute_process(COMMAND ${groff} -k -man -Tutf8 -rLL=5000n -rHY=0 -P-cbou ${WORK}/polomekia.6
                  OUTPUT_VARIABLE shown ERROR_VARIABLE warnings RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    fail("groff cannot show the manual page (${rc}): ${warnings}")
  endif()
  # Spaces and line breaks as man lays them out are no part of the text.
  foreach(text shown help_description help_options)
    string(REGEX REPLACE "[ \t\n]+" " " ${text} "${${text}}")
    string(STRIP "${${text}}" ${text})
  endforeach()
  foreach(part "DESCRIPTION ${help_description} " "OPTIONS ${help_options} ")
    string(FIND "${shown}" "${part}" at)
    if(at EQUAL -1)
      fail("the manual page does not say what --help says:\n  ${part}\nIt says:\n  ${shown}")
    endif()
  endforeach()
else()
  # Without groff, at least every long option of --help has its entry.
  message(STATUS "groff is not installed: the manual page is checked for the options only")
  string(REGEX MATCHALL "--[a-z-]+" options "${help_options}")
  foreach(option IN LISTS options)
    string(REPLACE "-" "\\-" option "${option}")
    string(FIND "${page}" "\\fB${option}\\fR" at)
    if(at EQUAL -1)
      fail("the manual page lacks the option ${option}:\n${page}")
    endif()
  endforeach()
endif()

# AppStream: the component of the application id, launching its menu entry.
set(metainfo ${prefix}/share/metainfo/${ID}.metainfo.xml)
if(NOT EXISTS ${metainfo})
  fail("no share/metainfo/${ID}.metainfo.xml")
endif()
file(READ ${metainfo} component)
# Its developer named both ways: <developer_name> is what Debian 12's software
# centres (AppStream 0.16) show, <developer> what later ones show.
foreach(expected "<id>${ID}</id>" "<launchable type=\"desktop-id\">${ID}.desktop</launchable>"
                 "<developer_name>" "<developer id=" "<url type=\"vcs-browser\">")
  string(FIND "${component}" "${expected}" at)
  if(at EQUAL -1)
    fail("the metainfo lacks ${expected}")
  endif()
endforeach()
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  # Clean, pedantic hints included. AppStream 0.16 (Debian 12) does not know the
  # <developer> element that replaced <developer_name> yet and says so as an info.
  run(report ${appstreamcli} validate --pedantic --no-net ${metainfo})
  string(REGEX REPLACE "(^|\n)I: [^\n]*unknown-tag developer" "" rest "${report}")
  if(rest MATCHES "(^|\n)[EWIP]: ")
    fail("appstreamcli validate --pedantic finds issues:\n${report}")
  endif()
else()
  message(STATUS "appstreamcli is not installed: the metainfo is checked by its lines only")
endif()

# The menu entry: it starts the game of this prefix, under the game's name and icon.
set(entry ${prefix}/share/applications/${ID}.desktop)
if(NOT EXISTS ${entry})
  fail("no menu entry share/applications/${ID}.desktop")
endif()
file(STRINGS ${entry} lines ENCODING UTF-8)
foreach(expected "[Desktop Entry]" "Type=Application" "Name=ポロメキア"
                 "Exec=\"${bin}/polomekia\"" "Icon=${ID}" "Terminal=false")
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

# The icons: a PNG of every size the desktop asks for, and assets/icon.svg as the
# scalable one.
set(icons ${prefix}/share/icons/hicolor)
foreach(px 16 24 32 48 64 128 256 512)
  set(png ${icons}/${px}x${px}/apps/${ID}.png)
  if(NOT EXISTS ${png})
    fail("no icon ${px}x${px}/apps/${ID}.png")
  endif()
  # PNG signature, then the IHDR chunk: width and height as 32-bit big-endian numbers.
  file(READ ${png} head LIMIT 24 HEX)
  if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
    fail("the ${px}x${px} icon is not a PNG")
  endif()
  math(EXPR width "0x${CMAKE_MATCH_1}")
  math(EXPR height "0x${CMAKE_MATCH_2}")
  if(NOT width EQUAL px OR NOT height EQUAL px)
    fail("the ${px}x${px} icon is ${width} x ${height}")
  endif()
endforeach()
set(svg ${icons}/scalable/apps/${ID}.svg)
if(NOT EXISTS ${svg})
  fail("no scalable icon")
endif()
file(SHA256 ${svg} installed)
file(SHA256 ${SOURCE}/assets/icon.svg original)
if(NOT installed STREQUAL original)
  fail("the scalable icon is not assets/icon.svg")
endif()

# The data folder. The installed game, started as the menu starts it (offscreen,
# ending at its first frame), makes $XDG_DATA_HOME/polomekia, or the default
# where XDG_DATA_HOME is unset, empty or relative, readable by the player alone.
set(home ${WORK}/home)
file(MAKE_DIRECTORY ${home})
# <XDG_DATA_HOME as set, or UNSET> <the folder the game must make>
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
  run(out ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/.config ${env}
          QT_QPA_PLATFORM=offscreen POLOMEKIA_EXIT_AT_FIRST_FRAME=1 ${bin}/polomekia --scale 2)
  if(NOT out MATCHES "first-frame-window 800x600@2")
    fail("XDG_DATA_HOME '${data}': the game did not start as asked: '${out}'")
  endif()
  if(NOT IS_DIRECTORY ${folder})
    fail("XDG_DATA_HOME '${data}': the game did not make ${folder}")
  endif()
  run(mode stat -c %a ${folder})
  if(NOT mode STREQUAL "700")
    fail("the game made ${folder} with mode ${mode}, not 700")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
