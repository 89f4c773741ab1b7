#!/usr/bin/env bash
# What no play script can say of the driver: that a run repeats, and that a bad one fails. Takes the program.
set -euo pipefail
driver=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

drive() {
    local name=$1 script=$2
    shift 2
    mkdir -p "$scratch/$name"
    printf "$script" |
        "$driver" --content tests/content --size 640x360 --shots "$scratch/$name" "$@" >"$scratch/$name/answers"
}

wander='include steps/home.play\nmonkey 20\nshot end\nprint prefs\nprint calls\n'
drive first "$wander" --seed 7
drive second "$wander" --seed 7
drive other "$wander" --seed 8
diff -r "$scratch/first" "$scratch/second"
if diff -rq "$scratch/first" "$scratch/other" >/dev/null; then
    echo "The seed makes no difference"
    exit 1
fi

# Particles, waving letters and a typewriter in the midst of their motion.
scenes='scene samples/Drawing\nwait 1.3\nshot drawing\nrestart\nwait 0\nprint prefs\n'
widgets='scene samples/Widgets\ntap "Open"\nwait 0.4\nshot letter\nprint prefs\n'
drive drawing "$scenes" --seed 7
drive drawing_again "$scenes" --seed 7
drive widgets "$widgets" --seed 7
drive widgets_again "$widgets" --seed 7
diff -r "$scratch/drawing" "$scratch/drawing_again"
diff -r "$scratch/widgets" "$scratch/widgets_again"

must_fail() {
    if drive failing "scene driver/Scene\n$1" 2>"$scratch/log" || ! grep -q "$2" "$scratch/log"; then
        echo "Expected '$1' to fail with '$2':"
        cat "$scratch/log"
        exit 1
    fi
}

must_fail 'tap Covered' 'is covered by .*Cover$'
must_fail 'expect uncovered Covered' 'partly covered by .*Cover$'
test -s "$scratch/failing/failure.png"
must_fail 'wait 1\ntap Away' 'FAILED input:3'
must_fail 'expect pref Missing = 1' 'it is not set'
must_fail 'wait soon' 'expected seconds'
must_fail 'dance' 'no such command'
# A survey that finds nothing to look at has shown nothing.
must_fail 'survey spots' 'nothing to survey'
must_fail 'survey neighbours' 'nothing to survey'
must_fail 'survey each find' 'no find to survey'

# A program at the other end of standard input asks without ending the run, and finds its mark after the answers.
drive asking 'scene driver/Scene\nask pref Missing = 1\nask not pref Missing = 1\nsay @@1\n' 2>/dev/null
printf 'no: it is not set\nyes\n@@1\n' | diff - "$scratch/asking/answers"
# It hears where a touch would reach something now, and nothing when that is covered or off the screen.
drive pointing 'scene driver/Scene\nprint point Covered\nprint point Cover\nprint point Away\n' 2>/dev/null
printf '\n420,180\n\n' | diff - "$scratch/pointing/answers"
