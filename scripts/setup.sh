#!/usr/bin/env bash
# Installs the Debian packages the build, the asset generator and the tests need.
# Quiet when everything is already there; uses sudo only when not root.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config make
  libsdl2-dev libopenal-dev libvorbis-dev libjpeg62-turbo-dev zlib1g-dev
  libcairo2-dev libfreetype-dev libfluidsynth-dev fluid-soundfont-gm fonts-dejavu-core
  libgtest-dev libbenchmark-dev xvfb xauth x11-utils xdotool openbox ccache
  clang libclang-rt-14-dev
  desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
