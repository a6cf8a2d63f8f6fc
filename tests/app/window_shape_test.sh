#!/usr/bin/env bash
# Opens the real program on a 4:3 virtual display: the first time at the display's shape, then as the player left it.
set -euo pipefail
game=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# open_game: starts the game and sets $running and $window.
open_game() {
    timeout --preserve-status 60 "$game" &
    running=$!
    window=$(timeout 50 xdotool search --sync --onlyvisible --name '^Emberline$') || fail "No window opened"
    sleep 1
}

# close_game: closes it as the close button does, and waits until it has ended.
close_game() {
    # SDL reports this signal as it reports the close button.
    kill -TERM $running
    wait $running || fail "Closing the window ended the game with code $?"
}

size_of_window() {
    xdotool getwindowgeometry "$window" | awk '/Geometry:/ { print $2 }'
}

open_game
[[ $(size_of_window) == 960x720 ]] || fail "On a 1024x768 display the window opened at $(size_of_window)"
xdotool windowsize --sync "$window" 900 640
sleep 1
close_game

open_game
[[ $(size_of_window) == 900x640 ]] || fail "The window left at 900x640 opened again at $(size_of_window)"
close_game
