#!/usr/bin/env bash
# The mouse in the real window, as a player uses it: under Xvfb with openbox, on a 1024 x 768 and
# a 1920 x 1080 screen, the game is taken to full screen from its options and from the window's
# maximise button, and is shown in a window made larger by hand (the picture letterboxed). In
# each of these (and in the plain window, until the menu answers) the pointer goes to where every main-menu button is
# drawn: that button, and no other, must light up; and buttons clicked there must open their
# screen (player list, options, help, languages, authors, quit question, story), which is then
# left again. What the screen shows is read from the X server itself (x_screen_probe).
# Skipped (code 77) without Xvfb, xdotool or openbox.
set -u
GAME="$1"
PROBE="$2"
. "$(dirname "$0")/e2e_menu_mouse.sh" mouse

# run_on_screen SIZE WINDOW_CLICKS OPTIONS_CLICKS MAXIMISE_CLICKS LARGER_CLICKS: the buttons
# clicked in the plain window ("-": that one is not looked at), at full screen from the
# options, from the maximise button, and in a window made larger (the last click may be "play").
run_on_screen() {
    SIZE="$1"; MODE="start"
    SCREEN_W=${SIZE%x*}; SCREEN_H=${SIZE#*x}
    export XDG_DATA_HOME="$WORK/data_$SIZE"
    LOG="$XDG_DATA_HOME/Velmora/raport.txt"
    x_server_start "$WORK" "$SIZE" openbox || fail "no private X server with openbox"
    game_window_start "$GAME" || fail "no window titled Velmora"
    window_size "800 x 600"

    enter_menu

    if [ "$2" != - ]; then
        mode "window"
        hover_all
        for b in $2; do press "$b"; done
    fi

    mode "full screen from the options"
    toggle_full_screen screen
    rest
    hover_all
    for b in $3; do press "$b"; done

    mode "window again"
    toggle_full_screen "800 x 600"

    mode "full screen from the maximise button"
    maximise
    window_size screen
    rest
    hover_all
    for b in $4; do press "$b"; done

    mode "a window made larger"
    toggle_full_screen "800 x 600"
    xdotool windowsize "$WIN" $((SCREEN_W - 100)) $((SCREEN_H - 80))
    window_size "$((SCREEN_W - 100)) x $((SCREEN_H - 80))"
    rest
    hover_all
    for b in $5; do press "$b"; done

    stop_game
    x_server_stop
}

# Every button lights in every way of showing the picture, on both screens; each is clicked once
# (a click takes a while: its screen opens and is left again).
run_on_screen 1024x768 - "options help" "quit" "change_user"
run_on_screen 1920x1080 - "language" "authors" "play"
rm -rf "$WORK"
echo "E2E mouse passed"
