#!/usr/bin/env bash
# End-to-end sound of the real game: under Xvfb, with OpenAL Soft's "wave" backend writing the
# mix to a file, the game is focused, shows its menus, then plays its first level (the player
# dropping balls, opening the in-game menu and resuming), then loses focus, then gets it back.
# The mix must hold the menu theme in the menus and the level's music while it plays, never pass
# -1 dBFS, be silent while the window is not focused, and sound again afterwards. Skipped (code
# 77) without Xvfb and xdotool. Last, a run without any sound device must go on silently and say
# so once.
set -u
GAME="$1"
CHECK="$2"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
WORK=$(mktemp -d /tmp/velmora_e2e_sound_XXXXXX)
export XDG_DATA_HOME="$WORK/data"
export SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=x11
unset ALSOFT_DRIVERS
export ALSOFT_CONF="$WORK/alsoft.conf"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
MIX="$WORK/mix.wav"
LOG="$XDG_DATA_HOME/Velmora/raport.txt"
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$MIX" > "$ALSOFT_CONF"
GAME_PID=""
. "$(dirname "$0")/private_x_server.sh"

finish() { game_and_x_server_stop; }
fail() {
    echo "E2E SOUND FAILED: $*"
    [ -f "$LOG" ] && { echo "--- log:"; tr -d '\r' < "$LOG" | tail -30; }
    finish
    exit 1
}

# A mixer running late on a busy machine writes a stretch some time after it sounded: the newest
# stretch of the mix is asked about again for a while before a check counts as failed.
heard() { # tries, then the checker's arguments after the file
    local tries="$1"
    shift
    for _ in $(seq "$tries"); do "$CHECK" "$MIX" "$@" >/dev/null 2>&1 && return 0; sleep 1; done
    "$CHECK" "$MIX" "$@"
}

x_server_start "$WORK" || fail "no private X server answers"
ROOT=$(xwininfo -root | awk '/Window id/{print $4}')

game_window_start "$GAME" || fail "no window titled Velmora"
xdotool mousemove --window "$WIN" 400 300

# After the warm-up the loading screen waits for "click here to play" (pressed at the left end
# of its button, clear of the main menu's buttons); the menu theme has begun while the packs
# loaded. A player confirms the name entry; the profile it writes tells that the menus are up,
# and the theme must be playing there.
press() { xdotool mousemove --window "$WIN" "$1" "$2" mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.4; }
profile() { ls "$XDG_DATA_HOME"/Velmora/p_*.dat 2>/dev/null | head -n1; }
for _ in $(seq 60); do
    [ -n "$(profile)" ] && break
    press 200 273
    xdotool key Return; sleep 1
done
PROFILE=$(profile)
[ -n "$PROFILE" ] || fail "the name entry was never confirmed"
sleep 2
heard 10 music -1.5 -0.2 || fail "no menu theme in the main menu"

# Play (the first one starts the story, skipped with Escape before its music begins),
# Adventure, the map's and the level-chosen screen's play buttons (in the same place) lead to
# the help screen, whose "don't show again" box stores the profile: that change tells the help
# screen is up.
cp "$PROFILE" "$WORK/profile_before"
for _ in $(seq 20); do
    cmp -s "$PROFILE" "$WORK/profile_before" || break
    press 400 207; sleep 1; xdotool key Escape; sleep 1.5
    press 400 435; sleep 1.5; press 640 530; sleep 2; press 640 530; sleep 2
    press 95 455; sleep 0.5
done
cmp -s "$PROFILE" "$WORK/profile_before" && fail "the help screen was not reached"

# Its play button starts the level behind the shutter; pressed again, the same place only drops
# a ball. The level's music follows the theme (that the level runs is checked at shutdown).
for _ in $(seq 4); do press 640 530; sleep 1; done
xdotool mousemove --window "$WIN" 400 300
heard 10 music -1.5 -0.2 || fail "no music once the level runs"

# Play: a ball dropped every half second, for five seconds, spread over eight columns of the
# well so that none overflows (a lost life would end the level this test closes).
for i in $(seq 0 9); do
    xdotool mousemove --window "$WIN" $((230 + (i % 8) * 43)) 300 click 1
    sleep 0.5
done
heard 10 music -4.5 -0.2 || fail "the music did not hold while the level was played"

# The in-game menu opens and the level resumes: the paused sounds and the music come back, and
# a few more balls drop straight after.
xdotool key Escape; sleep 1.5; xdotool key Escape; sleep 0.2
for i in $(seq 0 5); do
    xdotool mousemove --window "$WIN" $((230 + (i % 8) * 43)) 300 click 1
    sleep 0.4
done
sleep 1
heard 10 music -2 -0.2 || fail "the music did not come back after the in-game menu"
# Menus, drops and the resume alike: the mix never passes -1 dBFS at the default volumes.
"$CHECK" "$MIX" peak 0 -0.2 || fail "the mix passed -1 dBFS"

# The window loses focus: nothing may sound.
xdotool windowfocus --sync "$ROOT"
sleep 3
heard 15 silent -3 -0.5 || fail "sound went on without focus"

xdotool windowfocus --sync "$WIN"
sleep 1
heard 15 music -2 -0.2 || fail "the music did not come back with focus"

kill -TERM "$GAME_PID"
wait "$GAME_PID"
RC=$?
GAME_PID=""
[ "$RC" = 0 ] || fail "shutdown exited with $RC"
tr -d '\r' < "$LOG" | grep -q "INTERNAL ERROR" && fail "internal errors in the log"
# Only a running level is saved when the window is closed: the music checks above were made in it.
tr -d '\r' < "$LOG" | grep -qxF "RODEDIZE_GAMEPLAY___ExternalShutDown(): Save game done!" ||
    fail "the level was not running when the game was closed"

# Without any sound device the game runs silent, says so once, and still ends cleanly.
export XDG_DATA_HOME="$WORK/silent"
export ALSOFT_DRIVERS=no_such_device
LOG="$XDG_DATA_HOME/Velmora/raport.txt"
"$GAME" &
GAME_PID=$!
sleep 5
kill -0 "$GAME_PID" 2>/dev/null || fail "the game without a sound device ended on its own"
kill -TERM "$GAME_PID"
wait "$GAME_PID"
RC=$?
GAME_PID=""
[ "$RC" = 0 ] || fail "shutdown without a sound device exited with $RC"
[ "$(tr -d '\r' < "$LOG" | grep -cxF "FATAL ERROR in sound_openal_system: sound init failed")" = 1 ] ||
    fail "the missing sound device is not reported exactly once"
finish
exit 0
