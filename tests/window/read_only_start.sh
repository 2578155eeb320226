#!/usr/bin/env bash
# read_only_start.sh BUILD_FOLDER: starts the game on the current X display with a data folder that
# cannot be written, and expects a window that says so, which closes with a click, and then an exit
# that is not 0.
set -euo pipefail

folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; umount "$folder/disk" 2>/dev/null || true; rm -rf "$folder"' EXIT
mkdir "$folder/disk"
# As root a folder without write permission is still written, so a read-only disk is mounted.
if ((EUID == 0)); then
    mount -t tmpfs -o ro,size=1m tmpfs "$folder/disk"
else
    chmod a-w "$folder/disk"
fi

# A search by name misses a message box's window, so every window's name is read.
find_box() {
    for id in $(xdotool search --class '.*' 2>/dev/null); do
        [[ $(xdotool getwindowname "$id" 2>/dev/null) == "Tumo cannot start" ]] && echo "$id" && return
    done
    return 1
}
# Now and then, on a busy machine, the display refuses the box, and the game says so on the
# terminal. It is started again then, up to three times in all.
for start in 1 2 3; do
    "$1/bin/tumo" --data-dir "$folder/disk/data" 2>"$folder/errors" &
    game=$!
    until window=$(find_box) || ! kill -0 "$game" 2>/dev/null; do
        ((SECONDS < 60)) || { echo "No window told of the folder in time" >&2; exit 1; }
        sleep 0.5
    done
    [[ -n $window ]] && break
    cat "$folder/errors" >&2
    wait "$game" || true
    game=
    grep --quiet "No window could say so" "$folder/errors" || { echo "No window told of the folder" >&2; exit 1; }
done
[[ -n $window ]] || { echo "No window told of the folder in three starts" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
# Its one button is at the bottom, in the middle.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - 30)) click 1
sleep 1
kill -0 "$game" 2>/dev/null && xdotool windowfocus --sync "$window" key Return
code=0
timeout 20 tail --pid="$game" -f /dev/null || { echo "The game did not end" >&2; exit 1; }
wait "$game" || code=$?
game=
grep --quiet "Cannot create the folder" "$folder/errors" || { cat "$folder/errors" >&2; exit 1; }
((code != 0)) || { echo "The game ended with 0" >&2; exit 1; }
