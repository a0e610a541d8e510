# Sourced by the end-to-end tests that need a real X display: a private Xvfb on a display number
# it picks itself, optionally of a given screen size and with a window manager (openbox), and
# their stop.
# -noreset: an X server starts over whenever its last client leaves, and refuses connections
# while it does; the probe below (and every xdotool call before the game is up) is such a last
# client, so without it the game's own connection fails now and then.
# The stop waits until the server has gone, so the next test's server never meets one still
# shutting down on the same display number.
X_SERVER_PID=""
X_WM_PID=""

# x_server_start WORKDIR [WIDTHxHEIGHT [openbox]]: exports DISPLAY; fails when no server answers
# there, or when the window manager asked for does not take over the screen.
x_server_start() {
    local file="$1/display" size="${2:-1024x768}" wm="${3:-}"
    rm -f "$file"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$file" 2>/dev/null &
    X_SERVER_PID=$!
    for _ in $(seq 50); do [ -s "$file" ] && break; sleep 0.1; done
    [ -s "$file" ] || return 1
    export DISPLAY=":$(head -n1 "$file")"
    # The server may take a moment to answer on a busy machine: ask until it does.
    local up=0
    for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && { up=1; break; }; sleep 0.1; done
    [ "$up" = 1 ] || return 1
    [ -n "$wm" ] || return 0
    command -v "$wm" >/dev/null || return 1
    "$wm" --sm-disable >"$1/$wm.log" 2>&1 &
    X_WM_PID=$!
    # A window manager announces itself on the root window once it manages the screen.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    return 1
}

x_server_stop() {
    if [ -n "$X_WM_PID" ]; then
        kill "$X_WM_PID" 2>/dev/null
        wait "$X_WM_PID" 2>/dev/null
        X_WM_PID=""
    fi
    [ -n "$X_SERVER_PID" ] || return 0
    kill "$X_SERVER_PID" 2>/dev/null
    wait "$X_SERVER_PID" 2>/dev/null
    X_SERVER_PID=""
}

# game_window_start GAME: starts the game on the private display and waits for its window;
# sets GAME_PID and WIN (the window, focused). Fails when no window titled Velmora comes.
game_window_start() {
    "$1" &
    GAME_PID=$!
    WIN=""
    for _ in $(seq 300); do WIN=$(xdotool search --name '^Velmora$' 2>/dev/null | head -n1); [ -n "$WIN" ] && break; sleep 0.1; done
    [ -n "$WIN" ] || return 1
    xdotool windowfocus --sync "$WIN"
}

# game_and_x_server_stop: kills a game left running (GAME_PID), stops the server and removes the
# script's WORK folder; the usual exit trap of a script that starts both.
game_and_x_server_stop() {
    [ -n "${GAME_PID:-}" ] && kill -KILL "$GAME_PID" 2>/dev/null
    x_server_stop
    rm -rf "$WORK"
}
