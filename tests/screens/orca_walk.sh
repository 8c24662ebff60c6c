#!/bin/bash
# SPDX-FileCopyrightText: 2026 ポロメキア developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under a real screen reader: a session bus, the accessibility bus, Orca
# with its log and the game on a private Xvfb display with openbox, played by
# keyboard alone.
# Each step presses keys and waits for what Orca must say.
#
#   orca_walk.sh <polomekia> <orca_saved_game> [speech-out]
#
# Prints "SKIPPED: <why>" and ends with 0 where something it needs is missing.
# Writes Orca's speech for the walk to speech-out when given.
set -u
game=$(realpath "$1")
saved_game_helper=$(realpath "$2")
speech_out=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIPPED: $*"
    exit 0
}
for tool in Xvfb openbox dbus-daemon xdotool; do
    command -v $tool >/dev/null || skip "$tool is not installed"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x $launcher ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import importlib.util as u; assert u.find_spec("orca.orca") and u.find_spec("pyatspi")' 2>/dev/null || skip "Orca is not installed"

work=$(mktemp -d)
pids=()
# Everything this script started, by its process id, newest first.
cleanup() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    sleep 1
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    echo "--- what Orca said:"
    grep -a 'SPEECH OUTPUT' "$log" | tail -40
    echo "--- the game's output:"
    tail -20 "$work/game.out"
    exit 1
}

export XDG_RUNTIME_DIR=$work HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share \
    XDG_CACHE_HOME=$work/cache
mkdir -p "$work/data"
log=$work/orca.log

# A display number nobody else uses: Xvfb picks it and writes it to fd 3.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
# A window manager gives the keyboard back to the game when a box closes.
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus.pid" ||
    skip "no session bus"
pids+=($(cat "$work/bus.pid"))
export DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
$launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/orca_logging.py" "$log" >"$work/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 600); do grep -aq 'ORCA: Starting registry' "$log" 2>/dev/null && break; sleep 0.1; done
grep -aq 'ORCA: Starting registry' "$log" 2>/dev/null || skip "Orca did not start on the accessibility bus"

# Starts the game on the saved game the helper writes (its arguments after the
# folder), and gives its window the keyboard.
start_game() {
    "$saved_game_helper" "$work/data" "$@" || fail "no saved game to continue"
    (cd "$work/data" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec "$game" --data-dir "$work/data") \
        >"$work/game.out" 2>&1 &
    game_pid=$!
    pids+=($game_pid)
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name 'ポロメキア' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "the game's window did not appear"
    xdotool windowfocus --sync "$window"
}
start_game

# Speech from here on is the walk's; expect waits up to 30 s for a line that
# matches (grep -E) among the lines spoken since the last keys.
mark=0
said() { grep -a 'SPEECH OUTPUT' "$log" | tail -n +$((mark + 1)); }
expect() {
    for _ in $(seq 300); do
        said | grep -Eq -- "$1" && return 0
        sleep 0.1
    done
    fail "Orca did not say /$1/"
}
keys() {
    mark=$(grep -ac 'SPEECH OUTPUT' "$log")
    xdotool key --delay 200 "$@"
}

expect "はじめから push button"
keys Tab
expect "つづきから push button"
# Continue the saved game: the main screen, the keyboard on サーチ.
keys space
expect "メイン画面　サーチ　雲猫"
# Search where nobody is: the answer is spoken.
keys space
expect "対象者は、いないようです。"
# F10 opens the menu; save from it, and hear the box.
keys F10
expect "ポロメキアメニュー"
keys Down
expect "ランキングを見る"
keys Down Down
expect "データを記録する"
keys Return
expect "ゲームのデータを記録しました"
keys Return
expect "サーチ push button"
# Move to the park by the place list, then search: the averaging screen.
keys Tab
expect "移動先|editable combo box"
keys alt+Down
expect "移動先の一覧|List with 7 items"
# The list opens on the place the cat is at; the park heads it.
keys Home
expect "公園"
keys Return
expect "公園に移動しました"
expect "サーチ push button"
keys space
expect "平均化画面　ストック：.+　目の前の人物：.+ panel"
expect "戻る push button"
# Through the trait buttons: each says both values of its trait.
keys Tab Tab Tab Tab
expect "目の前の人物の顔　"
for trait in 知識度 数学度 哲学度; do
    keys Tab
    expect "$trait push button"
    expect "ストック [0-9]+( 修正済み)?、目の前 [0-9]+( 修正済み)?"
done
# Averaging one trait: its new values are spoken.
keys space
expect "哲学度　ストック [0-9]+( 修正済み)?、目の前 [0-9]+( 修正済み)?"

# The "where am I" of the screen reader names the focused control, not the
# last answer: the answer took no focus.
keys KP_Enter
expect "哲学度 push button"

# A second game, one averaging from the end: the completion, the ranking with the
# name and the result on the title are all heard.
kill "$game_pid"
wait "$game_pid" 2>/dev/null
rm -f "$work/data/"*.dat
start_game finish
expect "はじめから push button"
keys Tab
expect "つづきから push button"
keys space
expect "メイン画面　サーチ"
expect "場所　公園|雲猫"
keys space
expect "平均化画面　ストック：.+　目の前の人物：.+"
expect "戻る push button"
keys Tab Tab Tab Tab Tab
expect "知識度 push button"
keys space
expect "知識度　ストック 50 修正済み、目の前 50 修正済み"
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
expect "戻る push button"
keys space
expect "任務を完了しました！"
expect "ランクインしました"
keys t a m a Return
expect "１位:tama:12ターン"
expect "数日後・・・。"
for _ in $(seq 12); do
    grep -aq "今回の記録" "$log" && break
    keys Return
    sleep 1
done
expect "今回の記録:12ターン"

if [ -n "$speech_out" ]; then
    grep -a 'SPEECH OUTPUT' "$log" | sed 's/^[0-9:.]* - //; s/{.*}$//' >"$speech_out"
fi
echo "PASS: Orca spoke every step of the walk"
