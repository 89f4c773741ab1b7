#!/usr/bin/env bash
# Commands typed into a run in a real window come seconds apart, and the game plays on meanwhile as on a
# device: a reward taken just before a pause is on the disk by the time a failing command ends the run.
# Takes the driver.
set -euo pipefail
source "$(dirname "$0")/display.sh"
driver=$1
coins=Inventory_Currency:Inventory_Currency_soft_currency01
scratch=$(mktemp -d)

server=
player=
finish() {
    [ -z "$player" ] || kill "$player" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

start_display 1280x720

# Held open for writing, so that the driver waits for the next line rather than reading the end.
mkfifo "$scratch/commands"
exec 4<>"$scratch/commands"
SDL_VIDEODRIVER=x11 "$driver" --window --data "$scratch/data" <"$scratch/commands" >"$scratch/answers" \
    2>"$scratch/log" &
player=$!
cat >&4 <<EOF2
include steps/favours.play
include steps/answer_survey.play
until reachable UnlockItemsMirelGiftBFP/Accept
tap UnlockItemsMirelGiftBFP/Accept
until var $coins = 25
say taken
EOF2
for _ in $(seq 600); do
    grep -qx taken "$scratch/answers" && break
    kill -0 "$player" 2>/dev/null || break
    sleep 0.2
done
if ! grep -qx taken "$scratch/answers"; then
    cat "$scratch/log"
    echo "the reward was not taken"
    exit 1
fi
# Longer than the game holds a change before it is on the disk, 3 s of its own time, even where a machine
# busy with other work draws the window's frames slowly: 6 s had not been enough beside a full test run.
sleep 15
echo "print var no:such" >&4
if wait "$player"; then
    player=
    echo "the run did not fail on a command that names no variable"
    exit 1
fi
player=
exec 4>&-

printf 'wait 1\nprint var %s\n' "$coins" | "$driver" --data "$scratch/data" >"$scratch/relaunched" 2>"$scratch/log2"
kept=$(tail -1 "$scratch/relaunched")
if [ "$kept" != 25 ]; then
    echo "after the relaunch the purse holds \"$kept\" coins, not the 25 of the reward taken before the pause"
    exit 1
fi
