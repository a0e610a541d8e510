#!/usr/bin/env bash
# The real game started where it cannot run: without a display it prints its reason and exits 1
# at once; with a missing, empty or truncated pack, a file inside a pack changed, or its checksum
# table missing or cut, it names what to reinstall and the files, exits 1, and writes nothing to
# the data folder but its log (and the lock).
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

[ -f "$BUILD/data_sums.txt" ] || { echo "no packs in $BUILD: skipped"; exit 0; }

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

# 2. Packs that are missing, empty or cut in half, each in a game folder of its own; the box and
# the first line on stderr say which pack to reinstall, the next line names its files.
source "$(dirname "$0")/startup_failures_packs.sh"
damage() { # pack, how -> prints the folder
    local dir="$WORK/game_$1_$2"
    game_copy "$GAME" "$BUILD" "$dir"
    case $2 in
        missing) rm "$dir/$1" ;;
        empty) : > "$dir/$1" ;;
        truncated) head -c $(( $(stat -c %s "$BUILD/$1") / 2 )) "$BUILD/$1" > "$dir/$1" ;;
    esac
    echo "$dir"
}
# run_damaged DIR: the game started in DIR; its stderr, and the exit code in $code.
run_damaged() {
    out=$(cd "$1" && XDG_DATA_HOME="$1/home" SDL_VIDEODRIVER=offscreen timeout 120 "./$(basename "$GAME")" 2>&1)
    code=$?
}
expect_stop() { # dir, what to reinstall, case
    [ $code -eq 1 ] || fail "$3: exit code $code, expected 1"
    grep -qx "velmora: $2 is damaged or missing. Please reinstall Velmora." <<<"$out" || fail "$3: no short message naming $2: $out"
    grep -q "$2 is damaged or missing" "$1/home/Velmora/raport.txt" || fail "$3: not in the log"
    extra=$(ls "$1/home/Velmora" | grep -v -e '^raport.txt$' -e '^raport.old.txt$' -e '^velmora.lock$')
    [ -z "$extra" ] || fail "$3: wrote to the data folder: $extra"
}
for c in "data02.dat truncated" "data00.dat missing" "data03.dat empty" "data01.dat truncated"; do
    set -- $c
    dir=$(damage "$1" "$2")
    run_damaged "$dir"
    expect_stop "$dir" "$1" "$1 $2"
    grep -q "^velmora: $1 is missing or damaged: \"" <<<"$out" || fail "$1 $2: no line naming the files: $out"
    if [ "$2" = truncated ]; then
        grep -q "pack: $1" "$dir/home/Velmora/raport.txt" || fail "$1 $2: the pack loader did not log where it ended"
    fi
done

# 3. One byte changed inside files whose pack headers stay sound: a picture of data03 (read in
# slices and kept), a music and an animation frame of data02 (read on demand while the modules
# are made). The checksum table catches each, and the game stops as for a missing file.
picture=$(awk '$1 == "data03.dat" && $4 ~ /\.(bmp|jpg)$/ { print $4; exit }' "$BUILD/data_sums.txt")
for c in "data03.dat $picture" "data02.dat play_oasis_part3.ogg fire_sprite_07.bmp"; do
    set -- $c
    pack=$1
    shift
    dir="$WORK/flipped_$pack"
    game_copy "$GAME" "$BUILD" "$dir"
    for file in "$@"; do flip_byte "$dir" "$pack" "$file" || fail "$pack has no $file"; done
    run_damaged "$dir"
    expect_stop "$dir" "$pack" "$pack with a byte changed in $*"
    for file in "$@"; do
        grep -q "\"$file\"" <<<"$out" || fail "$pack: $file is not named on stderr: $out"
        grep -A2 "is damaged (its checksum does not match)" "$dir/home/Velmora/raport.txt" | grep -q "file: $file" \
            || fail "$pack: the log does not say $file is damaged"
    done
done

# 4. The checksum table itself missing or cut: nothing of the packs can be trusted.
for how in missing truncated; do
    dir="$WORK/sums_$how"
    game_copy "$GAME" "$BUILD" "$dir"
    if [ $how = missing ]; then rm "$dir/data_sums.txt"; else head -c 5000 "$BUILD/data_sums.txt" > "$dir/data_sums.txt"; fi
    run_damaged "$dir"
    expect_stop "$dir" data_sums.txt "data_sums.txt $how"
done
echo "startup failures: all stopped with a reason"
