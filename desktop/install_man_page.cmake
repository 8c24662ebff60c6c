# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` (and cpack, debhelper): writes the README's installed
# place into the manual page, compresses it as packages do (at most, without name
# or time stamp) and installs it.
# Set by the caller: POLOMEKIA_MAN_DIR (where the build's help2man wrote
# polomekia.6), POLOMEKIA_README, POLOMEKIA_MAN_DESTINATION.
string(REPLACE "-" "\\-" readme "${POLOMEKIA_README}")
file(READ ${POLOMEKIA_MAN_DIR}/polomekia.6 page)
string(REPLACE "@README@" "${readme}" page "${page}")
set(staged ${POLOMEKIA_MAN_DIR}/installed)
file(WRITE ${staged}/polomekia.6 "${page}")
execute_process(COMMAND gzip -9nf ${staged}/polomekia.6 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip polomekia.6 failed")
endif()
file(INSTALL DESTINATION ${POLOMEKIA_MAN_DESTINATION} TYPE FILE
     FILES ${staged}/polomekia.6.gz)
