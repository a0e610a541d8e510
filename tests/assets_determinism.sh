#!/usr/bin/env bash
# Generates every asset a second time into a scratch folder and compares the packs byte for byte
# with the ones the build made: the generator must not depend on time, threads or leftovers.
#   assets_determinism.sh GENERATOR BUILD_DIR SOURCE_DIR
set -euo pipefail
gen=$1 build=$2 src=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
common=(--stage "$tmp/stage" --source "$src" --fonts "$build/generated/fonts")
mkdir -p "$tmp/stage"
"$gen" "${common[@]}" pictures &
pictures=$!
"$gen" "${common[@]}" sounds
"$gen" "${common[@]}" music
wait "$pictures"
"$gen" "${common[@]}" packs --out "$tmp"
status=0
for i in 00 01 02 03; do
  if ! cmp -s "$build/data$i.dat" "$tmp/data$i.dat"; then
    echo "data$i.dat differs between two generator runs"
    status=1
  fi
done
cmp -s "$build/assets_manifest.txt" "$tmp/assets_manifest.txt" || { echo "assets_manifest.txt differs"; status=1; }
cmp -s "$build/data_sums.txt" "$tmp/data_sums.txt" || { echo "data_sums.txt differs"; status=1; }
exit $status
