#!/usr/bin/env bash
# Makes the store screenshot of the AppStream metainfo (dist/screenshots/velmora-level.png) with
# the replay driver: level 30 played by the driver's simple player, seed 5, 60 frames a second.
# Run it again after the look of a level changed, then commit the picture.
#   scripts/make_screenshot.sh [BUILD_DIR]
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
OUT="$ROOT/dist/screenshots/velmora-level.png"
tmp=$(mktemp -d /tmp/velmora_screenshot_XXXXXX)
trap 'rm -rf "$tmp"' EXIT
printf 'at 1500 autoplay on\nat 3200 shot %s/shot.png\n' "$tmp" > "$tmp/script.txt"
"$BUILD/velmora-replay" --seed 5 --level 30 "$tmp/script.txt" >/dev/null
mkdir -p "$(dirname "$OUT")"
cp "$tmp/shot.png" "$OUT"
echo "wrote $OUT"
