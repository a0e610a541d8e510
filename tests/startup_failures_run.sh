#!/usr/bin/env bash
# The real game started where it cannot run: without a display it prints its reason and exits 1
# at once; with a missing, empty or truncated pack it names the pack and files, exits 1, and
# writes nothing to the data folder but its log (and the lock).
set -u
GAME="$1"
BUILD="$2"
WORK=$(mktemp -d /tmp/velmora_startup_XXXXXX)
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
    echo "FAILED: $*"
    exit 1
}

[ -f "$BUILD/data02.dat" ] || { echo "no packs in $BUILD: skipped"; exit 0; }

# 1. No display and no driver asked for.
start=$(date +%s%N)
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$WORK/nodisplay" "$GAME" 2>&1)
code=$?
ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ $code -eq 1 ] || fail "no display: exit code $code, expected 1"
grep -q '^velmora: cannot open a window: .*DISPLAY is not set' <<<"$out" || fail "no display: no reason on stderr: $out"
grep -q 'cannot open a window' "$WORK/nodisplay/Velmora/raport.txt" || fail "no display: the reason is not in the log"
[ $ms -lt 5000 ] || fail "no display: took $ms ms"

# 1b. A display named that nothing serves: the reason says so and carries SDL's own words.
n=917
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
out=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$n" XDG_DATA_HOME="$WORK/deaddisplay" "$GAME" 2>&1)
[ $? -eq 1 ] || fail "dead display: exit code not 1"
grep -q "^velmora: cannot open a window: .*nothing answers at DISPLAY=:$n (SDL: [^)]" <<<"$out" || fail "dead display: no reason with SDL's error: $out"

# 2. Packs that are missing, empty or cut in half, each in a game folder of its own.
damage() { # pack, how -> prints the folder
    local dir="$WORK/game_$1_$2"
    mkdir -p "$dir"
    cp "$GAME" "$BUILD"/data0?.dat "$dir"/
    cp -r "$BUILD/lang" "$dir"/ 2>/dev/null
    for d in hs1 hs2; do [ -d "$BUILD/$d" ] && cp -r "$BUILD/$d" "$dir"/; done
    case $2 in
        missing) rm "$dir/$1" ;;
        empty) : > "$dir/$1" ;;
        truncated) head -c $(( $(stat -c %s "$BUILD/$1") / 2 )) "$BUILD/$1" > "$dir/$1" ;;
    esac
    echo "$dir"
}
for c in "data02.dat truncated" "data00.dat missing" "data03.dat empty" "data01.dat truncated"; do
    set -- $c
    dir=$(damage "$1" "$2")
    out=$(cd "$dir" && XDG_DATA_HOME="$dir/home" SDL_VIDEODRIVER=offscreen timeout 120 "./$(basename "$GAME")" 2>&1)
    code=$?
    [ $code -eq 1 ] || fail "$1 $2: exit code $code, expected 1"
    grep -q "^velmora: $1 is missing or damaged: \"" <<<"$out" || fail "$1 $2: no message naming the pack: $out"
    grep -q "$1 is missing or damaged" "$dir/home/Velmora/raport.txt" || fail "$1 $2: not in the log"
    extra=$(ls "$dir/home/Velmora" | grep -v -e '^raport.txt$' -e '^raport.old.txt$' -e '^velmora.lock$')
    [ -z "$extra" ] || fail "$1 $2: wrote to the data folder: $extra"
    if [ "$2" = truncated ]; then
        grep -q "pack: $1" "$dir/home/Velmora/raport.txt" || fail "$1 $2: the pack loader did not log where it ended"
    fi
done
echo "startup failures: all stopped with a reason"
