# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Optimised builds are hardened as Debian hardens its packages (dpkg-buildflags with
# hardening=+all): a strong stack protector, _FORTIFY_SOURCE=2, format checks, a
# position-independent executable and full RELRO with immediate binding. A build
# that receives these flags from outside (debian/rules) turns the option off.
option(POLOMEKIA_HARDENING "Harden optimised builds as Debian's packages are" ON)
if(NOT POLOMEKIA_HARDENING OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

# _FORTIFY_SOURCE needs the optimiser; a Debug build would only warn about it.
set(optimised $<NOT:$<CONFIG:Debug>>)
add_compile_options($<${optimised}:-fstack-protector-strong> $<${optimised}:-Wformat>
                    $<${optimised}:-Werror=format-security>)
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<${optimised}:_FORTIFY_SOURCE=2>)
endif()
add_link_options($<${optimised}:LINKER:-z,relro> $<${optimised}:LINKER:-z,now>)
# What newer dpkg adds to these, where the compiler has it for the target: stack
# clash protection and control-flow protection (x86) or branch protection (arm64).
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
  string(MAKE_C_IDENTIFIER "POLOMEKIA_HAS${flag}" has)
  check_cxx_compiler_flag(${flag} ${has})
  if(${has})
    add_compile_options($<${optimised}:${flag}>)
  endif()
endforeach()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
