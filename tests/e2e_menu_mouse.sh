# Sourced by the end-to-end tests of the real window, with a name for their work folder: the
# game's main menu as the player sees it on a private X screen (private_x_server.sh), read with
# x_screen_probe ($PROBE), and the mouse moved and clicked with xdotool. The caller sets GAME and
# PROBE first; SIZE and MODE name what is being tried in a failure's message, LOG the game's log.
# Skips the test (code 77) without Xvfb, xdotool or openbox.
for tool in Xvfb xdotool xwininfo xprop openbox; do
    command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
WORK=$(mktemp -d "/tmp/velmora_e2e_$1_XXXXXX")
export SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=x11
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
GAME_PID=""
. "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh"

finish() {
    [ -n "$GAME_PID" ] && kill -KILL "$GAME_PID" 2>/dev/null
    x_server_stop
}
fail() {
    echo "E2E MOUSE FAILED ($SIZE, $MODE): $*"
    [ -n "${WIN:-}" ] && echo "active window: $(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | awk '{print $NF}'), the game's: $(printf '0x%x' "$WIN")"
    [ -n "$GAME_PID" ] && echo "game: $(awk '{print $3}' /proc/$GAME_PID/stat 2>/dev/null), $(tr -d '\0' < /proc/$GAME_PID/wchan 2>/dev/null)"
    [ -f "$LOG" ] && { echo "--- log:"; tr -d '\r' < "$LOG" | tail -20; }
    "$PROBE" grab "/tmp/velmora_e2e_mouse_failed.ppm" && echo "screen: /tmp/velmora_e2e_mouse_failed.ppm"
    finish
    rm -rf "$WORK"
    exit 1
}

# Main-menu buttons: name, centre and the inner rectangle measured for their light, in
# back-buffer pixels (the game's own layout on its 800 x 600 picture).
BUTTONS=(change_user play options help language authors quit)
declare -A CX=([change_user]=400 [play]=400 [options]=400 [help]=400 [language]=400 [authors]=400 [quit]=400)
declare -A CY=([change_user]=95 [play]=207 [options]=338 [help]=377 [language]=416 [authors]=455 [quit]=494)
declare -A HALF_W=([change_user]=240 [play]=150 [options]=110 [help]=110 [language]=110 [authors]=110 [quit]=110)
declare -A HALF_H=([change_user]=9 [play]=10 [options]=8 [help]=8 [language]=8 [authors]=8 [quit]=8)
# How each screen a button opens is left again: a back button's centre, or Escape.
# Steps separated by commas; "play" first shows a new player the story (Escape skips it), then the
# game type screen, left by its back button.
declare -A LEAVE=([change_user]="400 513" [options]="400 401" [help]="160 530" [language]="160 530"
                  [authors]=Escape [quit]=Escape [play]="Escape,125 52")
PARK_X=30; PARK_Y=300      # on the frame, away from every button
PANEL="200 60 400 500"     # the part of the picture where the menus change
LIT=20                     # mean difference of a lit button from its resting look
QUIET=10                   # at most this much for the buttons that are not pointed at
CHANGED=12                 # a screen opened over the menu

# The window's client area on the screen and where the 800 x 600 picture lands in it.
geometry() {
    local info
    info=$(xwininfo -id "$WIN") || fail "the window is gone"
    WX=$(echo "$info" | awk '/Absolute upper-left X/{print $4}')
    WY=$(echo "$info" | awk '/Absolute upper-left Y/{print $4}')
    WW=$(echo "$info" | awk '/Width:/{print $2}')
    WH=$(echo "$info" | awk '/Height:/{print $2}')
    if [ $((WW * 600)) -le $((WH * 800)) ]; then PW=$WW; PH=$((WW * 600 / 800)); else PH=$WH; PW=$((WH * 800 / 600)); fi
    PX=$((WX + (WW - PW) / 2)); PY=$((WY + (WH - PH) / 2))
}
# Screen point of back-buffer pixel (the middle of it when the picture is scaled up).
at() { SX=$((PX + ($1 * 2 + 1) * PW / 1600)); SY=$((PY + ($2 * 2 + 1) * PH / 1200)); }
# Screen rectangle "x,y,w,h" of a back-buffer rectangle.
rect() { echo "$((PX + $1 * PW / 800)),$((PY + $2 * PH / 600)),$(($3 * PW / 800)),$(($4 * PH / 600))"; }
button_rect() { rect $((CX[$1] - HALF_W[$1])) $((CY[$1] - HALF_H[$1])) $((2 * HALF_W[$1])) $((2 * HALF_H[$1])); }
point() { at "$1" "$2"; xdotool mousemove "$SX" "$SY"; }
# A button takes a click once it has seen the pointer over it for a frame or two, and the
# release is read with the pointer still there (frames of a scaled picture take longer).
click() { point "$1" "$2"; sleep 0.4; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.4; }
grab() { "$PROBE" grab "$WORK/$1.ppm" || fail "no grab of the screen"; }
# With VELMORA_E2E_KEEP set to a folder, the screen as it is now is kept there as NAME.ppm (for
# looking at the picture at each size).
keep() { [ -z "${VELMORA_E2E_KEEP:-}" ] || { mkdir -p "$VELMORA_E2E_KEEP" && "$PROBE" grab "$VELMORA_E2E_KEEP/$1.ppm"; }; }
# Compares the screen now with an earlier grab, reading only the rectangles.
looks() { "$PROBE" look "$WORK/$1.ppm" "${@:2}" || fail "no grab of the screen"; }

# The menu at rest, the pointer parked: what every later look is compared with. A button that
# was just left fades out over some frames, and a loaded machine draws few of them a second: the
# grab counts only once a later look finds every button as it was.
rest() {
    local rects=() v still
    geometry
    for b in "${BUTTONS[@]}"; do rects+=("$(button_rect "$b")"); done
    point $PARK_X $PARK_Y
    for _ in $(seq 40); do
        sleep 0.5
        grab rest
        sleep 0.5
        still=1
        for v in $(looks rest "${rects[@]}"); do
            [ "$(awk -v v="$v" -v q=$QUIET 'BEGIN{print (v < q / 2)}')" = 1 ] || still=0
        done
        [ "$still" = 1 ] && return 0
    done
    fail "the menu did not come to rest with the pointer parked"
}

# Polls until pointing at the button lights it and no other: the game reads the pointer
# through the same scale the picture is drawn with.
lights_alone() {
    local name="$1" tries="$2" rects=() target others
    for b in "${BUTTONS[@]}"; do rects+=("$(button_rect "$b")"); done
    point "${CX[$name]}" "${CY[$name]}"
    for _ in $(seq "$tries"); do
        sleep 0.25
        values=$(looks rest "${rects[@]}")
        target=0; others=0
        local i=0
        for v in $values; do
            if [ "${BUTTONS[$i]}" = "$name" ]; then
                target=$(awk -v v="$v" -v t=$LIT 'BEGIN{print (v > t)}')
            else
                others=$((others + $(awk -v v="$v" -v q=$QUIET 'BEGIN{print (v >= q)}')))
            fi
            i=$((i + 1))
        done
        [ "$target" = 1 ] && [ "$others" = 0 ] && return 0
    done
    return 1
}
hover() {
    echo "${SECONDS}s:   pointing at '$1'"
    lights_alone "$1" 40 || fail "pointing at the drawn '$1' did not light it alone (${BUTTONS[*]}: $values)"
}

# Clicks the button where it is drawn: its screen opens; then it is left and the menu is back.
press() {
    local name="$1" panel changed=0
    panel=$(rect $PANEL)
    hover "$name"
    grab before
    click "${CX[$name]}" "${CY[$name]}"
    for _ in $(seq 40); do
        sleep 0.25
        awk -v v="$(looks before "$panel")" -v c=$CHANGED 'BEGIN{exit !(v > c)}' && { changed=1; break; }
    done
    [ "$changed" = 1 ] || fail "clicking the drawn '$name' opened nothing ($(looks before "$panel"))"
    echo "${SECONDS}s:   '$name' opened its screen"
    # A screen still fading in may not take the first request to leave: it is asked again.
    for attempt in $(seq 5); do
        sleep 0.5
        echo "${SECONDS}s:   leaving it"
        leave "$name"
        point $PARK_X $PARK_Y
        for _ in $(seq 24); do
            sleep 0.25
            menu_at_rest && return 0
        done
    done
    fail "the menu did not come back after '$name' (${BUTTONS[*]}: $values)"
}

leave() {
    local steps step
    IFS=, read -ra steps <<< "${LEAVE[$1]}"
    for step in "${steps[@]}"; do
        if [ "$step" = Escape ]; then xdotool key Escape; sleep 0.3; else click $step; fi
    done
}

# Every main-menu button looks as it did at rest.
menu_at_rest() {
    local rects=() v
    for b in "${BUTTONS[@]}"; do rects+=("$(button_rect "$b")"); done
    values=$(looks rest "${rects[@]}")
    for v in $values; do awk -v v="$v" -v q=$QUIET 'BEGIN{exit !(v < q)}' || return 1; done
    return 0
}

hover_all() { for b in "${BUTTONS[@]}"; do hover "$b"; done; }

# Waits until the window has the size asked for ("screen" = the whole screen).
window_size() {
    local want="$1" w h
    [ "$want" = screen ] && want="$SCREEN_W x $SCREEN_H"
    for _ in $(seq 80); do
        geometry
        [ "$WW x $WH" = "$want" ] && return 0
        sleep 0.25
    done
    fail "the window is $WW x $WH, not $want"
}

# toggle_full_screen SIZE: the options page's full-screen switch, clicked where it is drawn; once
# the window has the size asked for (as window_size takes it), the options are left where their
# back button is drawn now.
toggle_full_screen() {
    press_only options
    click 400 337
    window_size "$1"
    sleep 0.5
    click 400 401
}
press_only() { hover "$1"; click "${CX[$1]}" "${CY[$1]}"; sleep 0.5; }

# openbox's maximise button: second from the right on the title bar over the client area. The
# window may still be on its way back to its place: then it is clicked again.
maximise() {
    local frame_top
    for _ in $(seq 5); do
        geometry
        frame_top=$(xwininfo -id "$WIN" | awk '/Relative upper-left Y/{print $4}')
        xdotool mousemove $((WX + WW - 27)) $((WY - frame_top / 2)) click 1
        for _ in $(seq 12); do
            sleep 0.25
            geometry
            [ "$WW x $WH" = "$SCREEN_W x $SCREEN_H" ] && return 0
        done
    done
}

mode() { MODE="$1"; echo "${SECONDS}s: $SIZE, $MODE"; }

# Through the loading screen's "click here to play" and the name entry into the menu, which is
# up once a button lights where it is drawn.
# profile_written SECONDS: true as soon as the player's profile file exists.
profile_written() {
    for _ in $(seq $(($1 * 10))); do
        ls "$XDG_DATA_HOME"/Velmora/p_*.dat >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

enter_menu() {
    mode "menu"
    # A Return sent while the profile is still being written would reach the main menu and press
    # its focused button: after each try, give the name entry time to store the player.
    for _ in $(seq 60); do
        click 200 273; xdotool key Return
        profile_written 5 && break
    done
    local up=0
    for _ in $(seq 60); do
        rest
        lights_alone options 4 && { up=1; break; }
    done
    [ "$up" = 1 ] || fail "the main menu never answered the pointer (${BUTTONS[*]}: $values)"
}

# Ends the game as the desktop does at log-out; it must shut down cleanly.
stop_game() {
    kill -TERM "$GAME_PID"
    wait "$GAME_PID"
    local rc=$?
    GAME_PID=""
    [ "$rc" = 0 ] || fail "SIGTERM shutdown exited with $rc"
}
