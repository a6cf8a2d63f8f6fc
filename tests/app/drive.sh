# Sourced by the scripts that drive the real program, which set $profile and $window and define fail.

# click_until X Y TEXT: clicks there, as an impatient player would, until the analytics log tells of TEXT.
click_until() {
    for _ in $(seq 100); do
        ! grep -qs "$3" "$profile/analytics.jsonl" || return 0
        xdotool mousemove --window "$window" "$1" "$2" click 1
        sleep 0.5
    done
    fail "The game never got to $3"
}
