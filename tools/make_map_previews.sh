#!/bin/sh
# Makes the preview pictures of the built-in maps, resources/MapData/Images/Map 0.png .. Map 3.png,
# with the game's own preview camera: each map is opened headless on a phone-sized screen, left to
# settle, saved into a slot of a throw-away data folder, and the slot's picture is copied.
#
#   tools/make_map_previews.sh [path/to/ombric]      # default: build/ombric
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:-"$here/../build/ombric"}
out="$here/../resources/MapData/Images"
maps=${MAPS:-"0 1 2 3"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
for n in $maps; do
    mkdir -p "$work/$n"
    cat > "$work/$n/script.txt" <<SCRIPT
wait 2
press bt_ombricdust
frames 12
loadmap $n
wait 4
save 0
SCRIPT
    "$exe" --headless --seed 1 --screen 720x1280 --data-dir "$work/$n/data" --script "$work/$n/script.txt" \
        > "$work/$n/log.txt" 2>&1 || { cat "$work/$n/log.txt" >&2; exit 1; }
    picture="$work/$n/data/UserImages/Map 0.png"
    [ -s "$picture" ] || { echo "map $n: no picture was saved" >&2; cat "$work/$n/log.txt" >&2; exit 1; }
    cp "$picture" "$out/Map $n.png"
    echo "wrote $out/Map $n.png"
done
