#!/usr/bin/env bash
# The window at any size, as a player uses it: under Xvfb with openbox on a 3840 x 2160 screen,
# the game opens in the middle at 800 x 600 although its remembered place lies off the screen;
# made 640 x 480, 1280 x 720 and 2560 x 1440, and taken to full screen, the pointer on each
# main-menu button where it is drawn lights that button alone, and clicks there press buttons
# (their screen opens, and is left again): every button is clicked at one of the sizes, which
# keeps the run short. Back from full screen the window has its size again; closed and started
# anew it opens where it was.
# Skipped (code 77) without Xvfb, xdotool or openbox.
set -u
GAME="$1"
PROBE="$2"
. "$(dirname "$0")/e2e_menu_mouse.sh" sizes

SIZE=3840x2160; MODE="start"
SCREEN_W=${SIZE%x*}; SCREEN_H=${SIZE#*x}
export XDG_DATA_HOME="$WORK/data"
LOG="$XDG_DATA_HOME/Velmora/raport.txt"
PLACE_FILE="$XDG_DATA_HOME/Velmora/window.cfg"
mkdir -p "$XDG_DATA_HOME/Velmora"
echo "9000 9000 1280 720" > "$PLACE_FILE"

x_server_start "$WORK" "$SIZE" openbox || fail "no private X server with openbox"
game_window_start "$GAME" || fail "no window titled Velmora"
window_size "800 x 600"
geometry
[ "$WX" -ge 0 ] && [ $((WX + WW)) -le "$SCREEN_W" ] && [ "$WY" -ge 0 ] && [ $((WY + WH)) -le "$SCREEN_H" ] ||
    fail "the window is not on the screen: $WX,$WY"
enter_menu

# The buttons clicked at each size. The window stands near the screen's corner, so the largest
# is whole on the screen.
declare -A CLICKS=([640x480]="options help" [1280x720]="change_user language" [2560x1440]="authors quit")
xdotool windowmove "$WIN" 100 60
for size in 640x480 1280x720 2560x1440; do
    mode "a window of $size"
    xdotool windowsize "$WIN" "${size%x*}" "${size#*x}"
    window_size "${size%x*} x ${size#*x}"
    rest
    keep "window_$size"
    hover_all
    for b in ${CLICKS[$size]}; do press "$b"; done
done

mode "full screen"
toggle_full_screen screen
rest
keep full_screen_$SIZE
hover_all
press play
toggle_full_screen "2560 x 1440"
geometry
PLACE="$WX $WY $WW $WH"
stop_game

# The next start opens the window where the last one closed.
mode "started again"
read -r X Y W H < "$PLACE_FILE" || fail "no window place was stored"
[ "$X $Y $W $H" = "$PLACE" ] || fail "the place stored ($X $Y $W $H) is not where the window stood ($PLACE)"
game_window_start "$GAME" || fail "no window titled Velmora"
window_size "2560 x 1440"
for _ in $(seq 20); do geometry; [ "$WX $WY $WW $WH" = "$PLACE" ] && break; sleep 0.25; done
[ "$WX $WY $WW $WH" = "$PLACE" ] || fail "the window opened at $WX $WY $WW $WH, not where it closed ($PLACE)"
stop_game
x_server_stop
rm -rf "$WORK"
echo "E2E window sizes passed"
