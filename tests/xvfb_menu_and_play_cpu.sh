#!/usr/bin/env bash
# Processor time of the real game at 60 Hz on a private Xvfb, as a player drives it with the
# mouse: in the main menu (after the first start's name entry) and in the first adventure level
# (Play, the story skipped, Adventure, the map's and the level screen's Play, the help's Play).
# Each state is measured over SECONDS from /proc/PID/stat, the game's and the X server's own
# (the server does the drawing work of the software renderer's frames), as a share of one core.
# With two games they take turns, A B A B, each round with a fresh data folder.
#   tests/xvfb_menu_and_play_cpu.sh [-s SECONDS] [-r ROUNDS] [-k DIR] GAME [OTHER_GAME]
# -k DIR keeps a grab of the screen at the end of each measurement (needs
# tests/velmora_x_screen_probe beside the first game). Say the machine's load (uptime) with the
# figures.
set -u
SECONDS_EACH=20
ROUNDS=2
KEEP=""
while getopts s:r:k: o; do
    case $o in
    s) SECONDS_EACH=$OPTARG ;;
    r) ROUNDS=$OPTARG ;;
    k) KEEP=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-s SECONDS] [-r ROUNDS] [-k DIR] GAME [OTHER_GAME]"; exit 2; }
GAMES=("$@")
for tool in Xvfb xdotool xwininfo xprop openbox; do
    command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
PROBE="$(dirname "$(readlink -f "$1")")/tests/velmora_x_screen_probe"
WORK=$(mktemp -d /tmp/velmora_cpu_XXXXXX)
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
GAME_PID=""
. "$(dirname "$0")/private_x_server.sh"
finish() { game_and_x_server_stop; }
trap finish EXIT
# A window manager gives the window its focus, as on a desktop: without focus the game stands still.
x_server_start "$WORK" 1024x768 openbox || { echo "no X server with its window manager"; exit 1; }
HZ=$(getconf CLK_TCK)
PRIORITY=-10

# The game's points (800 x 600 picture, the window unscaled).
TITLE_BUTTON="400 273"
PLAY="400 207"
ADVENTURE="400 435"
NEXT_BUTTON="640 530" # Play on the map, the level screen and the help screen
# Time for a screen change, its shutter or fade included, on a busy machine.
SETTLE=4

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now() { date +%s.%N; }

click() {
    xdotool mousemove --window "$WIN" $1 $2
    sleep 0.3
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep "$SETTLE"
}

# Prints the game's and the server's share of a core over SECONDS_EACH, in percent.
measure() {
    local g0 x0 t0 g1 x1 t1
    g0=$(ticks "$GAME_PID"); x0=$(ticks "$X_SERVER_PID"); t0=$(now)
    sleep "$SECONDS_EACH"
    g1=$(ticks "$GAME_PID"); x1=$(ticks "$X_SERVER_PID"); t1=$(now)
    awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v t0="$t0" -v t1="$t1" -v hz="$HZ" \
        'BEGIN { printf "%.1f %.1f", 100 * g / hz / (t1 - t0), 100 * x / hz / (t1 - t0) }'
}

keep_screen() {
    [ -n "$KEEP" ] && [ -x "$PROBE" ] && mkdir -p "$KEEP" && "$PROBE" grab "$KEEP/$1.ppm"
}

# One game from its start to a level: prints "menu_game menu_server play_game play_server".
run_game() {
    local game="$1" tag="$2" log
    export XDG_DATA_HOME="$WORK/data_$tag"
    rm -rf "$XDG_DATA_HOME"
    log="$XDG_DATA_HOME/Velmora/raport.txt"
    game_window_start "$game" >/dev/null 2>&1 || { echo "no window of $game" >&2; return 1; }
    # On a busy machine the game and the server would get less than they ask for; where allowed
    # (root) they are put ahead of the other work, so the figures are what a frame costs.
    renice -n "$PRIORITY" -p "$GAME_PID" "$X_SERVER_PID" >/dev/null 2>&1
    for _ in $(seq 600); do grep -q "frames paced by" "$log" 2>/dev/null && break; sleep 0.1; done
    grep -q "frames paced by" "$log" 2>/dev/null || { echo "the title never offered its click" >&2; return 1; }
    sleep 1
    click $TITLE_BUTTON
    xdotool type --delay 100 Tester
    xdotool key Return
    sleep "$SETTLE"
    local menu play
    menu=$(measure)
    keep_screen "menu_$tag"
    click $PLAY
    xdotool key Escape # the first Play starts the story
    sleep "$SETTLE"
    click $ADVENTURE
    click $NEXT_BUTTON
    click $NEXT_BUTTON
    click $NEXT_BUTTON
    play=$(measure)
    keep_screen "play_$tag"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
    echo "$menu $play"
}

uptime
echo "percent of one core over ${SECONDS_EACH} s each: game, X server"
for round in $(seq "$ROUNDS"); do
    for i in "${!GAMES[@]}"; do
        tag=$(printf '%s' "$i" | tr 01 AB)
        r=$(run_game "${GAMES[$i]}" "$tag$round") || exit 1
        set -- $r
        printf '%s round %s  menu: game %5s%%  X %5s%%   play: game %5s%%  X %5s%%   (%s)\n' \
            "$tag" "$round" "$1" "$2" "$3" "$4" "${GAMES[$i]}"
    done
done
uptime
