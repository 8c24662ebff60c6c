# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: install what is missing and configure build/. Each script
# then builds only what it needs (build_targets). Sourced, not run.
# A script may list packages of its own in EXTRA_PACKAGES before sourcing this, and
# sets WITH_TESTS=1 when it needs the tests, benchmarks or tools built; BUILD_DIR names
# another build folder than build/, and CMAKE_OPTIONS adds to its configuration.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT=$PWD
WITH_TESTS=${WITH_TESTS:-0}

# Building and playing: the compiler, CMake, Qt and ICU (its Japanese line breaks),
# and help2man, which writes the manual page from the game's --help. The game
# ships its own font.
PACKAGES=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev libicu-dev libfontconfig-dev help2man)
# Testing and checking: git (the format check lists the repository's files), a
# second Japanese font for the fit tests, the fuzzing tools, the checks of the menu
# entry, AppStream data, manual page (groff shows it as man does), licences and
# the package (cpack needs file and dpkg-dev's dpkg-shlibdeps), and the display
# servers (and a window manager) the window tests run the game on.
TEST_PACKAGES=(git fonts-noto-cjk strace clang libclang-rt-14-dev desktop-file-utils
               appstream groff-base reuse lintian file dpkg-dev weston qt6-wayland xvfb
               openbox clang-format)
# The screen-reader walk: Orca on the accessibility bus, driven by xdotool.
TEST_PACKAGES+=(orca at-spi2-core dbus python3-pyatspi xdotool)
if [ "$WITH_TESTS" = 1 ]; then PACKAGES+=("${TEST_PACKAGES[@]}"); fi
PACKAGES+=(${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"})

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Installing needs root: run as root, or through sudo where there is one. Without
# either, or when installing fails, one message says what to run as root.
install_as_root_instead() {
    echo "$(basename "$0"): missing packages. As root, run:" >&2
    echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "then start $(basename "$0") again." >&2
    exit 1
}
if ((${#missing[@]})); then
    SUDO=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || install_as_root_instead
        SUDO=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${SUDO[@]}" apt-get update -qq || install_as_root_instead
    "${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        --no-install-recommends "${missing[@]}" || install_as_root_instead
fi

JOBS=$(nproc 2>/dev/null || echo 2)
# A game-only build (scripts/play) leaves the tests out; a script that needs them
# turns them on in the same build folder.
testing=OFF
if [ "$WITH_TESTS" = 1 ]; then testing=ON; fi
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$testing \
        ${CMAKE_OPTIONS[@]+"${CMAKE_OPTIONS[@]}"} >/dev/null
elif [ "$testing" = ON ] && grep -q '^BUILD_TESTING:BOOL=OFF' "$BUILD_DIR/CMakeCache.txt"; then
    cmake -S . -B "$BUILD_DIR" -DBUILD_TESTING=ON >/dev/null
fi

# build_targets [target...]: builds the given targets, or everything without any.
build_targets() {
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build "$BUILD_DIR" -j"$JOBS" ${targets[@]+"${targets[@]}"}
}
