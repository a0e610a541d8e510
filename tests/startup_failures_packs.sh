# Sourced by the start-up failure tests: a copy of the game with its packs in a folder of its
# own, and the ways to damage it.

# game_copy GAME BUILD DIR: the program, the packs with their checksum table, the languages and
# the default high scores in DIR.
game_copy() {
    mkdir -p "$3"
    cp "$1" "$2"/data0?.dat "$2"/data_sums.txt "$3"/
    cp -r "$2/lang" "$3"/ 2>/dev/null
    for d in hs1 hs2; do [ -d "$2/$d" ] && cp -r "$2/$d" "$3"/; done
    return 0
}

# contents_offset DIR PACK FILE: where FILE's contents begin inside PACK. The checksum table
# lists a pack's files in their order in the pack, each entry being a 4-byte name length, the
# name with its zero, a 4-byte size and the contents.
contents_offset() {
    awk -v pack="$2" -v file="$3" '
        $1 == pack { off += 4 + length($4) + 1 + 4; if ($4 == file) { print off; found = 1; exit } off += $2 }
        END { if (!found) exit 1 }' "$1/data_sums.txt"
}

# flip_byte DIR PACK FILE: one byte in the middle of FILE's contents changes; the pack's
# headers and size stay as they were.
flip_byte() {
    local off size at old
    off=$(contents_offset "$1" "$2" "$3") || return 1
    size=$(awk -v pack="$2" -v file="$3" '$1 == pack && $4 == file { print $2; exit }' "$1/data_sums.txt")
    at=$((off + size / 2))
    old=$(od -An -tu1 -j "$at" -N1 "$1/$2" | tr -d ' ')
    printf "$(printf '\\%03o' $(( old ^ 0x24 )))" | dd of="$1/$2" bs=1 seek="$at" conv=notrunc status=none
}
