# Shared by the scripts: install what is missing and configure build/. Each script
# then builds only what it needs (build_targets). Sourced, not run.
# A script may list packages of its own in EXTRA_PACKAGES before sourcing this.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT=$PWD

PACKAGES=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n
          fonts-ipafont-gothic fonts-noto-cjk strace clang libclang-rt-14-dev
          desktop-file-utils ${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"})

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

JOBS=$(nproc 2>/dev/null || echo 2)
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi

# build_targets [target...]: builds the given targets, or everything without any.
build_targets() {
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build build -j"$JOBS" ${targets[@]+"${targets[@]}"}
}
