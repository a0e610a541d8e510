# Sourced by the end-to-end tests that need a real X display: a private Xvfb on a display number
# it picks itself, and its stop.
# -noreset: an X server starts over whenever its last client leaves, and refuses connections
# while it does; the probe below (and every xdotool call before the game is up) is such a last
# client, so without it the game's own connection fails now and then.
# The stop waits until the server has gone, so the next test's server never meets one still
# shutting down on the same display number.
X_SERVER_PID=""

# x_server_start WORKDIR: exports DISPLAY; fails when no server answers there.
x_server_start() {
    local file="$1/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$file" 2>/dev/null &
    X_SERVER_PID=$!
    for _ in $(seq 50); do [ -s "$file" ] && break; sleep 0.1; done
    [ -s "$file" ] || return 1
    export DISPLAY=":$(head -n1 "$file")"
    # The server may take a moment to answer on a busy machine: ask until it does.
    for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

x_server_stop() {
    [ -n "$X_SERVER_PID" ] || return 0
    kill "$X_SERVER_PID" 2>/dev/null
    wait "$X_SERVER_PID" 2>/dev/null
    X_SERVER_PID=""
}
