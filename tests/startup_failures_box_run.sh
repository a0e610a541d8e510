#!/usr/bin/env bash
# The damaged-install box in a real X server: one short line that fits the game's 800-px
# screen, and SIGTERM or SIGINT end the game and its box within a second, leaving no process.
set -u
GAME="$1"
BUILD="$2"
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d /tmp/velmora_box_XXXXXX)
source "$HERE/private_x_server.sh"
source "$HERE/startup_failures_packs.sh"
pid=""
# A failed check leaves no game behind: it and its box share the process group set -m gives it.
trap '[ -n "$pid" ] && kill -KILL -- -"$pid" 2>/dev/null; x_server_stop; rm -rf "$WORK"' EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

[ -f "$BUILD/data_sums.txt" ] || { echo "no packs in $BUILD: skipped"; exit 0; }
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || { echo "no Xvfb or xwininfo: skipped"; exit 0; }
x_server_start "$WORK" || fail "no X server"
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
set -m # background jobs take SIGINT as a game started from a terminal does

SCREEN_WIDTH=800
dir="$WORK/game"
game_copy "$GAME" "$BUILD" "$dir"
flip_byte "$dir" data01.dat check_button_on.bmp || fail "data01.dat has no check_button_on.bmp"

# A process that has ended (a zombie not yet reaped counts as ended), read from /proc so the
# test needs no process tools. The state is the first field after the name's closing bracket.
gone() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}
# The processes whose parent is $1.
children_of() {
    local f stat
    for f in /proc/[0-9]*/stat; do
        stat=$(cat "$f" 2>/dev/null) || continue
        stat=${stat##*) }
        set -- "$1" $stat
        [ "$3" = "$1" ] && { f=${f#/proc/}; echo "${f%/stat}"; }
    done
}
# The box: the window called "Velmora" without the game window's class.
box_window() {
    xwininfo -root -tree 2>/dev/null | grep '"Velmora": ()'
}

for sig in TERM INT; do
    (cd "$dir" && exec env XDG_DATA_HOME="$WORK/home" "./$(basename "$GAME")") >"$WORK/out" 2>&1 &
    pid=$!
    box=""
    for _ in $(seq 600); do
        box=$(box_window)
        [ -n "$box" ] && break
        gone "$pid" && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "SIG$sig: no message box appeared: $(cat "$WORK/out")"
    width=$(sed -E 's/.*\)[[:space:]]+([0-9]+)x[0-9]+.*/\1/' <<<"$box")
    [ "$width" -le $SCREEN_WIDTH ] || fail "the box is $width px wide, the screen $SCREEN_WIDTH: $box"
    children=$(children_of "$pid")
    [ -n "$children" ] || fail "SIG$sig: the box is not the game's child process"
    kill -s "$sig" "$pid"
    ended=""
    for _ in $(seq 10); do
        ended=yes
        for p in $pid $children; do gone "$p" || ended=""; done
        [ -n "$ended" ] && break
        sleep 0.1
    done
    [ -n "$ended" ] || fail "SIG$sig: the game or its box ($pid $children) still runs after a second"
    wait "$pid" 2>/dev/null
    pid=""
    for _ in $(seq 10); do [ -z "$(box_window)" ] && break; sleep 0.1; done
    [ -z "$(box_window)" ] || fail "SIG$sig: the box is still on the screen"
done
grep -qx "velmora: data01.dat is damaged or missing. Please reinstall Velmora." "$WORK/out" \
    || fail "no short message on stderr: $(cat "$WORK/out")"
grep -q "^velmora: data01.dat is missing or damaged: \"check_button_on.bmp\"" "$WORK/out" \
    || fail "the details are not on stderr: $(cat "$WORK/out")"
echo "damaged-install box: fits the screen and ends with the game"
