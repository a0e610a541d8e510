#!/usr/bin/env bash
# Judges a change to the drawing by its pictures: the same replays run in two builds (seed 7,
# frames of 0.05 s, no sound device) and their screenshots compared. The scenes: adventure levels
# 1, 30 and 60 and survival level 5 played by the simple player (shots at frames 1305, 1500, 2000
# and 2500), and a first start by keys from the title through the name entry, the main menu, the
# story and the game type screen to the adventure map (a shot every 50 frames).
#
#   tools/replay/compare_builds.sh BEFORE_BUILD AFTER_BUILD [OUT_FOLDER]
#
# Prints each shot's PSNR ("identical" when equal) and fails (exit 1) when a state dump differs
# (the game played differently) or a shot is below MIN_DB (default 40) dB. The pictures stay in
# OUT_FOLDER (default a new temporary folder) to be looked at side by side.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BEFORE_BUILD AFTER_BUILD [OUT_FOLDER]" >&2; exit 2; }
BEFORE=$(readlink -f "$1"); AFTER=$(readlink -f "$2")
OUT=${3:-$(mktemp -d /tmp/velmora_compare_XXXXXX)}
mkdir -p "$OUT"; OUT=$(readlink -f "$OUT")
MIN_DB=${MIN_DB:-40}
COMPARE="$AFTER/velmora-picture-compare"
# A build made only in part draws "Text not found" where its texts go: both must be whole.
for b in "$BEFORE" "$AFTER"; do
    [ -x "$b/velmora-replay" ] && [ -d "$b/lang" ] && [ -f "$b/data03.dat" ] ||
        { echo "$b is not a whole build (velmora-replay, lang/ and the packs): build it all first" >&2; exit 2; }
done
[ -x "$COMPARE" ] || { echo "no velmora-picture-compare in $AFTER" >&2; exit 2; }

level_script() { # FOLDER
    for f in 1305 1500 2000 2500; do echo "at $f shot $1/f$f.png"; echo "at $f dump $1/d$f.json"; done
    echo "at 1310 autoplay on"; echo "at 2501 quit"
}
first_start_script() { # FOLDER
    local f
    for f in 1360 1500 1600 1700 1850 2200; do echo "at $f key 13 down"; echo "at $((f + 1)) key 13 up"; done
    echo "at 1420 text Ann"
    for f in $(seq 1300 50 2900); do echo "at $f shot $1/f$f.png"; echo "at $f dump $1/d$f.json"; done
    echo "at 2900 quit"
}

# run BUILD SIDE SCENE SCRIPT_FUNCTION [driver options]
run() {
    local build=$1 side=$2 scene=$3 make=$4; shift 4
    local dir="$OUT/$side/$scene" home
    home=$(mktemp -d); mkdir -p "$dir"
    "$make" "$dir" > "$home/script.txt"
    (cd "$home" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
        "$build/velmora-replay" --seed 7 --dt 0.05 --data "$home/data" "$@" script.txt > "$dir/stdout.txt" 2>&1) ||
        echo "$side $scene: the driver ended with $?"
    rm -rf "$home"
}

SCENES=("adventure1:level_script:--level 1" "adventure30:level_script:--level 30" "adventure60:level_script:--level 60"
        "survival5:level_script:--survival --level 5" "first_start:first_start_script:")
status=0
for entry in "${SCENES[@]}"; do
    IFS=: read -r scene make options <<< "$entry"
    # shellcheck disable=SC2086 # the options are words
    run "$BEFORE" before "$scene" "$make" $options
    # shellcheck disable=SC2086
    run "$AFTER" after "$scene" "$make" $options
    for dump in "$OUT/before/$scene"/d*.json; do
        cmp -s "$dump" "$OUT/after/$scene/$(basename "$dump")" ||
            { echo "$scene $(basename "$dump"): the game played differently"; status=1; }
    done
    for shot in "$OUT/before/$scene"/f*.png; do
        name=$(basename "$shot" .png)
        result=$("$COMPARE" "$shot" "$OUT/after/$scene/$name.png") || { echo "$scene $name: no picture"; status=1; continue; }
        echo "$scene $name: $result"
        db=${result%% dB*}
        [ "$result" = identical ] || awk -v d="$db" -v m="$MIN_DB" 'BEGIN{exit !(d >= m)}' ||
            { echo "$scene $name: below $MIN_DB dB"; status=1; }
    done
done
echo "pictures in $OUT (before/ and after/)"
exit $status
