#!/usr/bin/env bash
# first_maps.sh BUILD_FOLDER [STARTS] [AT_ONCE]: plays STARTS first starts (20 unless given) as a new
# family would, each in a window of its own under Xvfb on the real clock, AT_ONCE of them at a time
# (4 unless given), which loads the machine as they run beside each other. In each the child picks UK
# English, taps the lock, sends the card away and drags the Verozero into the straw; once the map has
# shown, its scene tree is looked at twice, ten seconds apart, for the island's picture, and a
# screenshot is kept. It prints one line a start and a count, and fails if any map lacked its island
# or any start could not be played.
# FIRST_DISPLAY (200 unless given) and the numbers after it are the X displays that it takes.
set -euo pipefail

drive=$1/bin/tumo-drive
starts=${2:-20}
at_once=${3:-4}
folder=$(mktemp -d "${TMPDIR:-/tmp}/first-maps.XXXXXX")
[[ -x $drive ]] || { echo "No $drive: build the target tumo-drive first" >&2; exit 2; }

# A busy machine gives the game few frames, and loads the scenes on the real clock, so each step
# waits for what it touches.
commands="until UK_English 120
wait 2
tap UK_English
wait 0.5
tap Confirm
until \"Ready Slide\" 120
wait 3
tap Play
until Cage 120
wait 2.5
tap Cage
wait 3
tap 0.5,0.3
wait 1.5
tap 0.5,0.3
wait 1.5
tap 0.5,0.3
wait 1
drag \"Caged Verozero\" Straw 1
wait 5
tree
shot $folder/START.png
wait 10
tree"

# The island lies in the map's picture, which shows the ground of the forest.
whole() { [[ $(grep -cE '^ +Forest: UiRect, Image, MapFX$' "$1") == 2 ]]; }

one() {
    local start=$1
    # Each its own display, so that two servers that start at once do not pick the same one.
    sed "s/START/$start/" <<<"$commands" |
        ALSOFT_DRIVERS=null LP_NUM_THREADS=2 xvfb-run -n $((${FIRST_DISPLAY:-200} + start)) \
            -s "-screen 0 1280x720x24" "$drive" --real-clock --size 1280x720 \
            >"$folder/$start.tree" 2>"$folder/$start.errors" || echo failed >"$folder/$start.failed"
}

for ((start = 1; start <= starts; start++)); do
    one "$start" &
    ((start % at_once)) || wait
done
wait

islands=0 without=0 failed=0
for ((start = 1; start <= starts; start++)); do
    if [[ -e $folder/$start.failed ]]; then
        failed=$((failed + 1))
        echo "start $start: the drive failed: $(tail -n 1 "$folder/$start.errors")"
    elif whole "$folder/$start.tree"; then
        islands=$((islands + 1))
        echo "start $start: the island is whole ($folder/$start.png)"
    else
        without=$((without + 1))
        echo "start $start: the map has no island ($folder/$start.png)"
    fi
done
echo "$islands whole, $without without the island, $failed failed; load $(cut -d' ' -f1-3 /proc/loadavg)"
((without == 0 && failed == 0))
