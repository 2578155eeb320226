#!/usr/bin/env bash
# first_level.sh BUILD_FOLDER: installs the game, starts it on the current X display, plays it with
# the mouse from the first start into the first level, and quits it.
set -euo pipefail

width=640
height=360
# The installed game is large, so it goes beside the build rather than into a small /tmp.
folder=$(mktemp -d "$1/installed-game.XXXXXX")
log=$folder/data/files/data/debugger.log
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$folder"' EXIT

# What the game did last, and where its disk stood, tell a failure on another machine apart.
fail() {
    echo "$1" >&2
    cat "$folder/errors" >&2
    echo "The game's log ended with:" >&2
    grep --invert-match '^\s*$' "$log" 2>/dev/null | tail -n 12 >&2 || true
    df -h "$folder" >&2
    exit 1
}

# Points are in hundredths of the window, from its top left. A busy machine gives the game few
# frames, so the mouse rests a while at each point: a Verozero follows a finger in the game's time.
point() { xdotool mousemove --window "$window" $(($1 * width / 100)) $(($2 * height / 100)) sleep 0.2; }
tap() { point "$1" "$2"; xdotool mousedown 1 sleep 0.2 mouseup 1 sleep 0.1; }

# How fast the game runs here is not known, so a step is made again until it has worked, and each
# step has a patience of its own.
repeat_until() {
    local line=$1 step=$2 since=$SECONDS
    until grep --quiet --no-messages --fixed-strings "$line" "$log"; do
        kill -0 "$game" || fail "The game ended before \"$line\""
        ((SECONDS - since < 240)) || fail "The game never logged \"$line\""
        "$step"
    done
}

pick_language() { tap 14 29; tap 50 87; }
press_play() { tap 50 72; }
open_cage() { tap 50 55; sleep 1; }
# Freeing the Verozero earns a card a moment later, which takes every touch till a tap sends it
# away, and cuts short a drag begun before it came. So the cage is opened first, the card is sent
# away, and only then is the Verozero dragged.
send_card_away() { for _ in 1 2 3; do tap 50 15; sleep 1.5; done; }
escape() {
    point 50 79
    xdotool mousedown 1 sleep 0.3
    for x in 54 58 62 66 70; do point $x 71; done
    xdotool sleep 3 mouseup 1 sleep 0.5
}
# The pipe stands anywhere in the forest.
search_for_pipe() { for x in 9 14 19 24 29 34; do for y in 46 57 68; do tap $x $y; done; done; }
escape_and_enter_pipe() { escape; search_for_pipe; }

# D-Bus leaks at exit, and so does the graphics driver, which is unloaded by then and so cannot be
# named in known_leaks.txt. The headless tests look for our own leaks.
export LSAN_OPTIONS=detect_leaks=0

cmake --install "$1" --prefix "$folder/installed" >/dev/null
HOME=$folder XDG_DATA_HOME=$folder XDG_CONFIG_HOME=$folder ALSOFT_DRIVERS=null LP_NUM_THREADS=2 \
    "$folder/installed/bin/tumo" --data-dir "$folder/data" --size ${width}x$height 2>"$folder/errors" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tumo$') || fail "No window opened"

repeat_until "to: Ready Slide" pick_language
repeat_until "Loading scene MainMenu_Escape" press_play
# The curtain opens on the glade first.
sleep 3
repeat_until "Achievement Unlocked" open_cage
sleep 2
send_card_away
repeat_until "Loading scene First Bite" escape_and_enter_pipe
sleep 3

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "The game ended with status $status"
! grep --extended-regexp '^\[[^]]*\] (Error|Exception|Assert)' "$log" || fail "Errors were logged"
