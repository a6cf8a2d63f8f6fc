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

# A profile whose path is longer than SQLite takes by itself, about 500 characters, opens all the same.
segment=$(printf 'd%.0s' {1..200})
deep=$XDG_DATA_HOME/$segment/$segment/$segment
mkdir -p "$deep"
XDG_DATA_HOME=$deep timeout --preserve-status 60 "$game" &
running=$!
timeout 50 xdotool search --sync --onlyvisible --name '^Emberline$' >/dev/null || fail "No window opened on a long path"
kill -TERM $running
wait $running || fail "On a long path, closing the window ended the game with code $?"
[[ -s $deep/emberline/store.db ]] || fail "No store was made on a path of ${#deep} characters"

# On a path of nearly 4,000, with a store that is no database, the message box comes up, no wider than the screen.
while ((${#deep} < 3700)); do deep=$deep/$segment; done
mkdir -p "$deep/emberline"
echo 'not a database' >"$deep/emberline/store.db"
XDG_DATA_HOME=$deep timeout --preserve-status 60 "$game" 2>"$XDG_DATA_HOME/complaint" &
running=$!
# The box is no window that xdotool finds by its name.
box=
for _ in $(seq 300); do
    box=$(xwininfo -root -tree | grep -m 1 '"Emberline"') && break
    sleep 0.1
done
[[ -n $box ]] || fail "No message box came up on a path of ${#deep} characters: $(<"$XDG_DATA_HOME/complaint")"
width=$(sed -n 's/.*) *\([0-9]*\)x[0-9]*+.*/\1/p' <<<"$box")
kill $running
wait $running || true
((width <= 1280)) || fail "The message box is $width pixels wide"
! grep -q 'X Error' "$XDG_DATA_HOME/complaint" || fail "The message box failed: $(<"$XDG_DATA_HOME/complaint")"
