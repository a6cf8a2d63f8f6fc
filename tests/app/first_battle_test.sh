#!/usr/bin/env bash
# Clicks through the real program on a virtual display, from the splash to the first wave of a battle.
set -euo pipefail
game=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME LANGUAGE=en LC_ALL=C.UTF-8
profile=$XDG_DATA_HOME/emberline
# OpenAL Soft writes the mix to a file instead of a sound card, so that the test hears what a player would.
mix=$XDG_DATA_HOME/mix.wav
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$mix" >"$XDG_DATA_HOME/alsoft.conf"
export ALSOFT_CONF=$XDG_DATA_HOME/alsoft.conf

timeout --preserve-status 240 "$game" &
running=$!
trap 'kill $running 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    echo "$1" >&2
    cat "$profile/game.log" >&2
    exit 1
}

source "$(dirname "$0")/drive.sh"

window=$(timeout 50 xdotool search --sync --onlyvisible --name '^Emberline$') || fail "No window opened"
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1280 720 windowfocus "$window"

click_until 230 348 '"LevelScene"'   # Start game
click_until 792 640 '"LoadScene"'    # Play
click_until 1224 672 'Level 01 Waves' # The wave button

# SDL reports this signal as it reports the close button.
kill -TERM $running
wait $running || fail "Closing the window ended the game with code $?"
! grep 'error:' "$profile/game.log" || fail "Errors were logged"
! grep 'There is no sound' "$profile/game.log" || fail "A sound, or the sound device, is missing"
loudness=$(sox "$mix" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
awk -v rms="${loudness:-0}" 'BEGIN { exit !(rms > 0.005) }' || fail "The game was silent (RMS ${loudness:-none})"
