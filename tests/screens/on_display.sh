#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# on_display.sh <wayland | x11 | x11-wm> <program> [args...]
# Runs a test program on a display server of its own, as a player's desktop
# would run the game: a headless Wayland compositor (weston) or an X server
# (Xvfb), for x11-wm with a window manager (openbox) that frames the windows.
# Exits 77, which CTest reports as skipped, when the server, the window manager
# or Qt's platform plugin for it is missing or the server does not come up.
set -u
kind=$1
shift

skip() {
    echo "SKIPPED: $*"
    exit 77
}

runtime=$(mktemp -d)
chmod 700 "$runtime"
server=""
manager=""
cleanup() {
    if [ -n "$manager" ]; then
        kill "$manager" 2>/dev/null
        wait "$manager" 2>/dev/null
    fi
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

has_plugin() {
    compgen -G "/usr/lib/*/qt6/plugins/platforms/$1" >/dev/null
}

# wait_for <seconds> <test...>: true once the test holds.
wait_for() {
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        if "$@"; then return 0; fi
        kill -0 "$server" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

case $kind in
wayland)
    command -v weston >/dev/null || skip "weston is not installed"
    has_plugin 'libqwayland-*.so' || skip "Qt's wayland platform (qt6-wayland) is not installed"
    export XDG_RUNTIME_DIR=$runtime
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
        --socket=polomekia-test --idle-time=0 >"$runtime/weston.log" 2>&1 &
    server=$!
    wait_for 10 test -S "$runtime/polomekia-test" || {
        cat "$runtime/weston.log"
        skip "weston did not start"
    }
    unset DISPLAY
    export WAYLAND_DISPLAY=polomekia-test QT_QPA_PLATFORM=wayland
    # The headless compositor has no seat, and Qt's Wayland text input assumes
    # one (it crashes opening the place list): no input method here.
    export QT_IM_MODULE=none
    ;;
x11 | x11-wm)
    command -v Xvfb >/dev/null || skip "Xvfb is not installed"
    if [ "$kind" = x11-wm ]; then
        command -v openbox >/dev/null || skip "openbox is not installed"
    fi
    has_plugin 'libqxcb.so' || skip "Qt's xcb platform is not installed"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$runtime/display" \
        >"$runtime/xvfb.log" 2>&1 &
    server=$!
    wait_for 10 test -s "$runtime/display" || {
        cat "$runtime/xvfb.log"
        skip "Xvfb did not start"
    }
    unset WAYLAND_DISPLAY
    export DISPLAY=":$(head -n1 "$runtime/display")" QT_QPA_PLATFORM=xcb
    if [ "$kind" = x11-wm ]; then
        openbox --startup "touch $runtime/managing" >"$runtime/openbox.log" 2>&1 &
        manager=$!
        wait_for 10 test -e "$runtime/managing" || {
            cat "$runtime/openbox.log"
            skip "openbox did not start"
        }
    fi
    ;;
*)
    echo "usage: on_display.sh <wayland | x11 | x11-wm> <program> [args...]" >&2
    exit 2
    ;;
esac

"$@"
