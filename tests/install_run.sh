#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the AppStream
# metainfo, and starts the installed program from another folder (headless) until its staged
# loading has finished, which the log shows by the frame-pacing line.
set -u
BUILD="$1"
tmp=$(mktemp -d /tmp/velmora_install_XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "INSTALL FAILED: $*"; exit 1; }

cmake --install "$BUILD" --prefix "$tmp/prefix" >/dev/null || fail "cmake --install"
P="$tmp/prefix"
for f in bin/velmora share/velmora/data00.dat share/velmora/data01.dat share/velmora/data02.dat \
         share/velmora/data03.dat share/velmora/data_sums.txt share/velmora/lang share/velmora/hs1 share/velmora/hs2 \
         share/velmora/velmora_icon.bmp share/velmora/velmora_icon_alpha.bmp \
         share/applications/velmora.desktop share/metainfo/io.github.velmora.Velmora.metainfo.xml \
         share/icons/hicolor/scalable/apps/velmora.svg; do
  [ -e "$P/$f" ] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$P/share/icons/hicolor/${size}x${size}/apps/velmora.png"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  [ "$(od --endian=big -An -tu4 -j16 -N8 "$png" 2>/dev/null | tr -s ' ')" = " $size $size" ] \
    || fail "the ${size}px icon is missing or not ${size}x${size}"
done
# The desktop entry's icon name is the installed icon.
grep -qx "Icon=velmora" "$P/share/applications/velmora.desktop" || fail "the desktop entry names another icon"
desktop-file-validate "$P/share/applications/velmora.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$P/share/metainfo/io.github.velmora.Velmora.metainfo.xml" >/dev/null \
  || fail "appstreamcli validate"
"$P/bin/velmora" --version | grep -q '^velmora ' || fail "--version"

mkdir -p "$tmp/home" "$tmp/elsewhere"
cd "$tmp/elsewhere"
HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
  "$P/bin/velmora" >/dev/null 2>&1 &
pid=$!
log="$tmp/home/data/Velmora/raport.txt"
for _ in $(seq 1 120); do
  grep -q "frames paced by" "$log" 2>/dev/null && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.5
done
kill -TERM $pid 2>/dev/null
wait $pid 2>/dev/null
grep -q "frames paced by" "$log" 2>/dev/null || { cat "$log" 2>/dev/null; fail "the installed game did not finish loading"; }
! grep -q "no window icon" "$log" || fail "the installed game did not find its window icon"
! grep -q "checksum" "$log" || fail "the installed packs do not match their checksum table"
echo "installed game loaded from $P"
