#!/usr/bin/env bash
# Measures the real program on a display, as a player starts it: how soon the splash shows, how much of the processor
# it takes while it waits in the menu (twice in a row) and in a paused battle, and how much memory it holds.
#
#   xvfb-run -a -s "-screen 0 1280x720x24" bench/desktop.sh build/emberline
#
# Prints one line per figure. Needs xdotool and ImageMagick's import.
set -euo pipefail
game=$(realpath "$1")
idle_seconds=${IDLE_SECONDS:-10}
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME LANGUAGE=en LC_ALL=C.UTF-8
profile=$XDG_DATA_HOME/emberline
ticks=$(getconf CLK_TCK)

fail() {
    echo "$1" >&2
    exit 1
}

now() { date +%s.%N; }

# The processor time that the game has used so far, in seconds, over all its threads.
cpu_seconds() { awk -v ticks="$ticks" '{ print ($14 + $15) / ticks }' "/proc/$running/stat"; }

# How much of one core the game takes over the idle seconds.
core_share() {
    local before after
    before=$(cpu_seconds)
    sleep "$idle_seconds"
    after=$(cpu_seconds)
    awk -v a="$before" -v b="$after" -v s="$idle_seconds" 'BEGIN { printf "%.1f%%", (b - a) / s * 100 }'
}

memory() { awk '/^(VmRSS|VmHWM)/ { printf "%s %d MB  ", $1, $2 / 1024 }' "/proc/$running/status"; }

# Waits until the analytics log tells of TEXT.
await() {
    for _ in $(seq 200); do
        ! grep -qs "$1" "$profile/analytics.jsonl" || return 0
        sleep 0.1
    done
    fail "The game never got to $1"
}

source "$(dirname "$0")/../tests/app/drive.sh"

started=$(now)
"$game" &
running=$!
trap 'kill $running 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

window=$(timeout 50 xdotool search --sync --onlyvisible --name '^Emberline$') || fail "No window opened"
shown=$(now)
# The splash has appeared once the window is no longer black.
until awk -v mean="$(import -window "$window" -format '%[fx:mean]' info: 2>/dev/null || echo 0)" 'BEGIN { exit !(mean > 0.05) }'; do
    sleep 0.02
done
painted=$(now)
awk -v a="$started" -v b="$shown" -v c="$painted" \
    'BEGIN { printf "window after %.2f s, splash painted after %.2f s\n", b - a, c - a }'

await '"MenuScene"'
sleep 3
echo "idle in the menu: $(core_share) of a core; $(memory)"
# By now the menu has been left alone long enough to doze.
echo "idle in the menu, the next $idle_seconds s: $(core_share) of a core"

xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1280 720 windowfocus "$window"
click_until 230 348 '"LevelScene"' # Start game
click_until 792 640 '"LoadScene"'  # Play
await '"Level 01"'
sleep 6
echo "battle before the first wave: $(memory)"
xdotool mousemove --window "$window" 42 676 click 1 # Pause
sleep 2
import -window "$window" "${PAUSED_SHOT:-/dev/null}" 2>/dev/null || true
echo "idle in a paused battle: $(core_share) of a core; $(memory)"
