#!/usr/bin/env bash
# Runs the exec-to-title benchmark (tests/exec_to_title_bench.cpp) on a private Xvfb, silent,
# so the game opens a real X window as on a desktop without a GPU.
#   tests/exec_to_title_bench.sh BUILD_DIR [--baseline=PATH] [benchmark flags]
# Turns of two builds: --baseline=/path/to/other/build/velmora --benchmark_repetitions=6
#   --benchmark_enable_random_interleaving=true. Say the machine's load (uptime) with the figures.
set -u
BUILD=$(cd "$1" && pwd) || exit 2
shift
WORK=$(mktemp -d /tmp/velmora_exec_to_title_XXXXXX)
. "$(dirname "$0")/private_x_server.sh"
trap 'x_server_stop; rm -rf "$WORK"' EXIT
x_server_start "$WORK" 1024x768 || { echo "no X server"; exit 1; }
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
uptime
cd "$BUILD" && tests/velmora_exec_to_title_bench --game="$BUILD/velmora" "$@"
