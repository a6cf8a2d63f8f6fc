#!/usr/bin/env bash
# Starts the real program on a virtual display, as a player would, and on profiles that it cannot use.
set -euo pipefail
game=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
profile=$XDG_DATA_HOME/emberline
cd /

fail() {
    echo "$1" >&2
    exit 1
}

timeout --preserve-status 60 "$game" &
running=$!
timeout 50 xdotool search --sync --onlyvisible --name '^Emberline$' >/dev/null || fail "No window opened"
sleep 2
# SDL reports this signal as it reports the close button.
kill -TERM $running
wait $running || fail "Closing the window ended the game with code $?"
grep -q 'Drawing with' "$profile/game.log" || fail "The log does not name the graphics device"
! grep 'error:' "$profile/game.log" || fail "Errors were logged"

# Without a display there is no message box to wait for.
echo 'not a database' >"$profile/store.db"
rm -f "$profile"/store.db-*
! complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$game" 2>&1) || fail "The game ran on a broken store"
[[ $complaint == *"$profile/store.db"* ]] || fail "The error does not name the store: $complaint"
[[ $(<"$profile/store.db") == 'not a database' ]] || fail "The broken store was overwritten"

# A profile in which the log cannot be written, as its place is taken by a folder.
rm -rf "$profile"
mkdir -p "$profile/game.log"
! complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$game" 2>&1) || fail "The game ran without its log"
[[ $complaint == *"$profile/game.log"* ]] || fail "The error does not name the log: $complaint"

# A profile that another copy of the game holds: the lock is the one that a running copy takes.
rm -rf "$profile"
mkdir -p "$profile"
flock --no-fork "$profile/running.lock" sleep 60 &
holder=$!
trap 'kill $holder 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT
sleep 0.2
! complaint=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$game" 2>&1) || fail "A second copy ran on the profile"
[[ $complaint == *"already running"* ]] || fail "The second copy does not say that the game is running: $complaint"
[[ ! -e $profile/store.db && ! -e $profile/game.log ]] || fail "The second copy touched the profile"
# The lock of a copy that has ended, however it ended, keeps nobody out.
kill $holder
wait $holder || true
timeout --preserve-status 60 "$game" &
running=$!
timeout 50 xdotool search --sync --onlyvisible --name '^Emberline$' >/dev/null || fail "No window opened after the lock"
kill -TERM $running
wait $running || fail "Closing the window ended the game with code $?"
