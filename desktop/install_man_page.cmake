# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` (and cpack, debhelper): writes the README's installed
# place into the manual page, compresses both manual pages as packages do (at most,
# without name or time stamp) and installs them.
# Set by the caller: POLOMEKIA_MAN_DIR (the pages written by the build: polomekia.6
# by help2man, polomekia-launcher.6), POLOMEKIA_README, POLOMEKIA_MAN_DESTINATION.
string(REPLACE "-" "\\-" readme "${POLOMEKIA_README}")
file(READ ${POLOMEKIA_MAN_DIR}/polomekia.6 page)
string(REPLACE "@README@" "${readme}" page "${page}")
set(staged ${POLOMEKIA_MAN_DIR}/installed)
file(WRITE ${staged}/polomekia.6 "${page}")
file(COPY ${POLOMEKIA_MAN_DIR}/polomekia-launcher.6 DESTINATION ${staged})
foreach(name polomekia polomekia-launcher)
  execute_process(COMMAND gzip -9nf ${staged}/${name}.6 RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${name}.6 failed")
  endif()
endforeach()
file(INSTALL DESTINATION ${POLOMEKIA_MAN_DESTINATION} TYPE FILE
     FILES ${staged}/polomekia.6.gz ${staged}/polomekia-launcher.6.gz)
