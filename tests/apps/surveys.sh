#!/usr/bin/env bash
# What no play script can say of the surveys that judge the view as the game leaves it: that they judge it where
# it comes to rest, not on its way there. A view let go a little below the home's room is drawn up onto it for a
# second; one who stands in the bottom row's buttons once it rests fails, though she stood above them as it was
# let go, and one whom the Photo button covered as it was let go, but not once it rests, passes. Takes the program.
set -euo pipefail
driver=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Varra set down on a cell of the home's room, then the view let go where the room's pull reaches.
carried() {
    printf 'include steps/home.play\ninclude steps/stories_told.play\nfavour Varra Varra_AtEase\n'
    printf 'until hidden Varra/Bubble\nwait 2\npress Varra\nwait 0.8\ncarry %s\nwait 0.4\nrelease\nwait 1\n' "$1"
    printf 'tap Varra/Overhead/Canvas/MoveMenu/Done\nwait 3\nview -4 1.0\n'
}

drive() {
    "$driver" --size 1024x768 --shots "$scratch/$1" >"$scratch/answers" 2>"$scratch/log"
}

if { carried '1 1'; printf 'survey bottom row\n'; } | drive low || ! grep -q "Varra.* stands in the HUD's bottom row" "$scratch/log"; then
    echo "Expected the survey to find Varra among the bottom row's buttons where the view rests:"
    tail -20 "$scratch/log"
    exit 1
fi
if ! { carried '1 7'; printf 'survey view\nsurvey bottom row\nexpect camera y = 1.80\n'; } | drive high; then
    echo "Expected Varra to be judged clear of the Photo button where the view rests:"
    tail -20 "$scratch/log"
    exit 1
fi
