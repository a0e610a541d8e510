#!/bin/sh
# Checks that no source file includes a header from a layer above its own. Layers, lowest first:
#   platform < engine < data, audio, ui, gameplay < menus, story < game
# and that the save-game container (data/savegame*) includes no other subsystem.
# tools/, tests/ and fuzz/ sit outside the game: they may include any layer, and no layer may
# include them (the game links none of their code).
# Prints every offending include and exits 1 if there is one. Usage: check_include_direction.sh [SOURCE_DIR]
cd "${1:-$(dirname "$0")/..}" || exit 2
rank() {
  case "$1" in
    platform) echo 0 ;;
    engine) echo 1 ;;
    data|audio|ui|gameplay) echo 2 ;;
    menus|story) echo 3 ;;
    game) echo 4 ;;
    tools|tests|fuzz) echo 9 ;;
    *) echo -1 ;;
  esac
}
status=0
for dir in platform engine data audio ui gameplay menus story game; do
  [ -d "$dir" ] || continue
  own=$(rank "$dir")
  for file in $(find "$dir" -name '*.cpp' -o -name '*.h' | sort); do
    for target in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)\/.*/\1/p' "$file" | sort -u); do
      other=$(rank "$target")
      [ "$other" -gt "$own" ] || continue
      grep -n "#[[:space:]]*include[[:space:]]*\"$target/" "$file" | sed "s|^|$file:|"
      status=1
    done
  done
done
# The save-game container knows no module it saves: the game hands it the blocks at start, so
# its files include no other subsystem (gameplay/, ui/, audio/), though subsystems may include
# one another elsewhere.
for file in $(find data -name 'savegame*.cpp' -o -name 'savegame*.h' | sort); do
  for target in gameplay ui audio; do
    grep -n "#[[:space:]]*include[[:space:]]*\"$target/" "$file" | sed "s|^|$file:|" | grep . && status=1
  done
done
[ $status -eq 0 ] && echo "include direction: every include points down or across"
exit $status
