#!/usr/bin/env bash
# End-to-end run of the real game: a window titled "Velmora" of 800 x 600 appears (under Xvfb,
# with openbox when it is installed, else SDL's offscreen driver); a second copy says on stderr
# that the game is already running, exits 0 at once, and the first copy's window comes to the
# front (restored from minimised, the active window); SIGTERM ends the game cleanly with exit
# code 0 and the shutdown lines and memory report in the log of a private data folder.
set -u
GAME="$1"
WORK=$(mktemp -d /tmp/velmora_e2e_XXXXXX)
export XDG_DATA_HOME="$WORK/data"
export SDL_AUDIODRIVER=dummy
export ALSOFT_DRIVERS=null
# In a sanitizer build, memory errors still stop the game; leak reports are left to the game's
# own memory report (checked below), since the desktop libraries (D-Bus, GL) keep blocks to exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
LOG="$XDG_DATA_HOME/Velmora/raport.txt"
GAME_PID=""
. "$(dirname "$0")/private_x_server.sh"

fail() {
    echo "E2E FAILED: $*"
    [ -f "$LOG" ] && { echo "--- log:"; tr -d '\r' < "$LOG" | tail -40; }
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null
    x_server_stop
    exit 1
}

log_has() {
    tr -d '\r' < "$LOG" | grep -qxF -- "$1"
}

# A private X server when Xvfb is there.
WITH_X=0
WM=""
command -v openbox >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null && WM=openbox
if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null; then
    if x_server_start "$WORK" 1024x768 $WM; then
        export SDL_VIDEODRIVER=x11
        WITH_X=1
    else
        x_server_stop
    fi
fi
if [ "$WITH_X" = 0 ]; then
    export SDL_VIDEODRIVER=offscreen
fi

"$GAME" &
GAME_PID=$!

# The log appears once the engine runs; under X the window must show up with its title and size.
for _ in $(seq 200); do [ -f "$LOG" ] && break; sleep 0.1; done
[ -f "$LOG" ] || fail "no log in $XDG_DATA_HOME/Velmora"
if [ "$WITH_X" = 1 ]; then
    for _ in $(seq 200); do xwininfo -name Velmora >/dev/null 2>&1 && break; sleep 0.1; done
    INFO=$(xwininfo -name Velmora 2>/dev/null) || fail "no window titled Velmora"
    echo "$INFO" | grep -q "Width: 800" || fail "window is not 800 wide: $INFO"
    echo "$INFO" | grep -q "Height: 600" || fail "window is not 600 high: $INFO"
fi
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on its own"
BEFORE=$(wc -c < "$LOG")

# Under a window manager the first copy's window is first put out of sight (minimised).
WIN=""
if [ "$WITH_X" = 1 ] && [ -n "$WM" ]; then
    WIN=$(xdotool search --name '^Velmora$' | head -n1)
    xdotool windowminimize --sync "$WIN" || fail "the window could not be minimised"
fi

# A second copy leaves at once with code 0, saying why; the first one is asked to show itself.
timeout 20 "$GAME" >"$WORK/second.out" 2>"$WORK/second.err"
RC=$?
[ "$RC" = 0 ] || fail "second copy exited with $RC"
[ -s "$WORK/second.out" ] && fail "second copy printed: $(cat "$WORK/second.out")"
[ "$(cat "$WORK/second.err")" = "velmora: Velmora is already running: its window is brought to the front" ] ||
    fail "second copy said on stderr: $(cat "$WORK/second.err")"
[ -f "$LOG" ] && [ "$(wc -c < "$LOG")" -ge "$BEFORE" ] || fail "second copy touched the first one's log"
for _ in $(seq 100); do log_has "Another copy of the game was started: this window comes to the front" && break; sleep 0.1; done
log_has "Another copy of the game was started: this window comes to the front" || fail "the first copy never heard of the second"
if [ -n "$WIN" ]; then
    ACTIVE=""
    for _ in $(seq 100); do
        ACTIVE=$(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}')
        xwininfo -id "$WIN" | grep -q "IsViewable" && [ "$((ACTIVE))" = "$WIN" ] && break
        sleep 0.1
    done
    xwininfo -id "$WIN" | grep -q "IsViewable" || fail "the window stayed minimised"
    [ "$((ACTIVE))" = "$WIN" ] || fail "the active window is $ACTIVE, not the game's ($WIN)"
fi

kill -TERM "$GAME_PID"
wait "$GAME_PID"
RC=$?
GAME_PID=""
[ "$RC" = 0 ] || fail "SIGTERM shutdown exited with $RC"
for line in "ENGINE_Quit(): Bye, Bye..." "External Shutdown!" "GAME_DeInit(): problematic textures raport:" \
            "MEMORY_SYSTEM_DeInit() ENTER!" "MEMORY_SYSTEM_PrintRaport():" "MEMORY_SYSTEM_DeInit() Left..."; do
    log_has "$line" || fail "log lacks: $line"
done
log_has "Used slot!" && fail "tracked memory was still in use at exit"
x_server_stop
rm -rf "$WORK"
echo "E2E passed ($SDL_VIDEODRIVER${WM:+, $WM})"
