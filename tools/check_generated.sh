#!/usr/bin/env bash
# Re-runs every resource generator into the tree and fails when resources/ then differs from what is
# checked in, or when a generator's second run differs from its first (output must be reproducible).
# The map previews are drawn by the built program, so build first.
#
#   tools/check_generated.sh [path/to/ombric]    # default: build/ombric; also exported as OMBRIC_EXE
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/ombric}
[ -x "$exe" ] || { echo "check_generated: no program at $exe; build it first" >&2; exit 1; }
exe=$(realpath "$exe")
export OMBRIC_EXE="$exe"

if [ -n "$(git status --porcelain -- resources/)" ]; then
    echo "check_generated: resources/ has uncommitted changes; commit or stash them first:" >&2
    git status --porcelain -- resources/ >&2
    exit 1
fi

# Art before the previews, which draw with it; the maps before their previews.
generators=(
    "python3 tools/make_art.py"
    "python3 tools/make_humanoid_art.py"
    "python3 tools/make_animal_art.py"
    "python3 tools/make_exotic_art.py"
    "python3 tools/make_weapon_art.py"
    "python3 tools/make_plant_art.py"
    "python3 tools/make_backdrop.py"
    "python3 tools/make_ui_art.py"
    "python3 tools/make_ui_toolbar.py --ombric $(printf %q "$exe")"
    "python3 tools/make_ui_shell.py"
    "python3 tools/make_ui_dialogs.py"
    "python3 tools/make_maps.py"
    "python3 tools/make_humanoids.py"
    "python3 tools/make_weapons.py"
    "tools/make_map_previews.sh $(printf %q "$exe")"
)

log=$(mktemp)
trap 'rm -f "$log" "$log".*' EXIT
fingerprint() { find resources -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum; }

status=0
for g in "${generators[@]}"; do
    name=${g#python3 }; name=${name%% *}
    for run in 1 2; do
        if ! eval "$g" > "$log" 2>&1; then
            echo "check_generated: $name failed:" >&2
            cat "$log" >&2
            exit 1
        fi
        fingerprint > "$log.$run"
    done
    if ! cmp -s "$log.1" "$log.2"; then
        echo "check_generated: $name gives different output on a second run:" >&2
        diff "$log.1" "$log.2" | sed -n 's/^> [0-9a-f]*  /  /p' >&2 || true
        status=1
    fi
done

changed=$(git status --porcelain -- resources/)
if [ -n "$changed" ]; then
    echo "check_generated: generated resources differ from the checked-in ones; run the generators and commit:" >&2
    echo "$changed" >&2
    status=1
fi
[ "$status" = 0 ] && echo "check_generated: ${#generators[@]} generators reproduce the checked-in resources"
exit "$status"
