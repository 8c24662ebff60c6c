# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same sources give the same files, wherever and whenever they are built: the
# game, its pictures and its manual page carry nothing of the folder the build ran
# in, nor of the time it ran.

# The compiler writes source and build paths into the debug information and into
# __FILE__ (Qt's messages, assertions): written relative to the tree instead. The
# last map given wins where both match, so the build tree inside the source tree
# is still told apart.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=/a=b POLOMEKIA_HAS_FILE_PREFIX_MAP)
if(POLOMEKIA_HAS_FILE_PREFIX_MAP)
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                      -ffile-prefix-map=${CMAKE_BINARY_DIR}=./build)
endif()

# rcc stamps every file it compiles into the program with that file's time (the
# time of the checkout, or of the build for the pictures rendered ahead); the
# release's time instead. Qt's rcc takes the time from the environment, so the
# build runs it through a wrapper that sets it.
if(TARGET Qt6::rcc)
  get_target_property(configs Qt6::rcc IMPORTED_CONFIGURATIONS)
  get_target_property(rcc Qt6::rcc IMPORTED_LOCATION)
  if(NOT rcc)
    list(GET configs 0 config)
    get_target_property(rcc Qt6::rcc IMPORTED_LOCATION_${config})
  endif()
  set(rcc_wrapper ${CMAKE_BINARY_DIR}/rcc-at-release-time)
  file(WRITE ${rcc_wrapper}.in "#!/bin/sh
# rcc with the release's time for every file it compiles in (cmake/Reproducible.cmake).
SOURCE_DATE_EPOCH=${POLOMEKIA_RELEASE_EPOCH} QT_RCC_SOURCE_DATE_OVERRIDE=${POLOMEKIA_RELEASE_EPOCH} \\
  exec \"${rcc}\" \"$@\"
")
  file(COPY_FILE ${rcc_wrapper}.in ${rcc_wrapper} ONLY_IF_DIFFERENT)
  file(REMOVE ${rcc_wrapper}.in)
  file(CHMOD ${rcc_wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION ${rcc_wrapper})
  foreach(config IN LISTS configs)
    set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION_${config} ${rcc_wrapper})
  endforeach()
endif()
