# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the build with `cpack -G DEB`, as the README's package route does, and
# checks that the package depends on the Qt libraries the game links, so that
# installing it brings them; and that cpack writes no package when it cannot work
# out those dependencies (no dpkg-shlibdeps on the PATH).
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -P check_deb.cmake

cmake_minimum_required(VERSION 3.25)

function(fail)
  string(JOIN "" text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# pack(<output var> <result var> <cmake -E env arguments...>): cpack into ${WORK}/out.
function(pack out_var rc_var)
  file(REMOVE_RECURSE ${WORK}/out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN}
                          ${CMAKE_CPACK_COMMAND} --config ${BUILD}/CPackConfig.cmake
                          -G DEB -B ${WORK}/out
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
  set(${rc_var} ${rc} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})

# Without dpkg-shlibdeps: a PATH that holds `file` alone.
set(tools ${WORK}/tools)
file(MAKE_DIRECTORY ${tools})
find_program(file_tool file REQUIRED)
file(CREATE_LINK ${file_tool} ${tools}/file SYMBOLIC)
pack(out rc PATH=${tools})
if(rc EQUAL 0)
  fail("cpack succeeded without dpkg-shlibdeps:\n${out}")
endif()
if(NOT out MATCHES "no \\.deb written")
  fail("cpack failed without saying why no package was written:\n${out}")
endif()
file(GLOB_RECURSE written ${WORK}/out/*.deb)
if(written)
  fail("cpack left a package behind without dpkg-shlibdeps: ${written}")
endif()

# With every tool: the package names the Qt libraries the game links.
pack(out rc PATH=$ENV{PATH})
if(NOT rc EQUAL 0)
  fail("cpack -G DEB failed (${rc}):\n${out}")
endif()
file(GLOB packages ${WORK}/out/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  fail("cpack wrote ${count} packages: ${packages}")
endif()
execute_process(COMMAND dpkg-deb --field ${packages} Depends
                OUTPUT_VARIABLE depends RESULT_VARIABLE rc)
string(STRIP "${depends}" depends)
foreach(library libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6)
  if(NOT depends MATCHES "(^|, )${library}( |,|$)")
    fail("the package's Depends lacks ${library}: \"${depends}\"")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
