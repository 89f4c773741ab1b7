#!/usr/bin/env bash
# On a disk that is full, and in a data folder that cannot be written, the game says once that it cannot save,
# and its question whether to leave says what leaving would lose, never that all is saved; nor is a choice to
# opt out of sharing data called saved, or the game closed to apply it. A kill loses only
# what was not yet written, and once space returns the game writes it by itself. Needs root, to mount a small
# disk of its own and a folder that cannot be written. Takes the driver and the folder for the pictures.
set -euo pipefail
driver=$1
shots=${2:-build/shots/apps/unsaved}
scratch=$(mktemp -d)
mkdir -p "$shots"

if [ "$(id -u)" != 0 ]; then
    echo "Only root can mount a small disk and a read-only folder; nothing was tried"
    exit 1
fi
disk=$scratch/disk
data=$disk/trovelle
coins=Inventory_Currency:Inventory_Currency_soft_currency01
mounts=()
player=
finish() {
    exec 4>&- 2>/dev/null || true
    [ -z "$player" ] || kill "$player" 2>/dev/null || true
    for ((each = ${#mounts[@]} - 1; each >= 0; each--)); do
        umount "${mounts[each]}"
    done
    rm -rf "$scratch"
}
trap finish EXIT
mkdir "$disk"
mount -t tmpfs -o size=4m tmpfs "$disk"
mounts+=("$disk")

play() {
    if ! "$driver" --data "$data" --shots "$shots" "$@" >"$scratch/answers" 2>"$scratch/log"; then
        cat "$scratch/log"
        exit 1
    fi
}

# A save made while there was room, and the folder of a fresh player who has made no privacy choice yet.
printf 'include steps/home.play\nset var %s 11111\n' "$coins" >"$scratch/home.play"
play "$scratch/home.play"
printf 'scene samples/Privacy\nuntil visible "- -"\n' >"$scratch/fresh.play"
data=$disk/fresh play --content tests/content "$scratch/fresh.play"
# The disk is filled to its last page.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true

# At each size: the notice comes once, and the question says what leaving loses.
for size in 1280x720 2340x1080 1024x768; do
    cat >"$scratch/full.play" <<EOF
until ready
until visible "Not saved"
wait 1
shot notice-$size
tap Panel/Content/Answers/Accept
until reachable Hud/Settings
set var $coins 22222
wait 6
expect hidden "Not saved"
back
expect visible "*If you leave now, all you did since it last saved will be lost*"
expect hidden "Everything is saved*"
wait 1
shot leaving-$size
tap Panel/Content/Answers/Cancel
# Opting out of sharing data is called saved, and ends the game, only once the choice is on the disk.
tap Hud/Settings
tap Tabs/More
tap "Codes"
tap Codes_Popup/Code
type gdpr
tap Redeem
tap "Opt out"
until visible "Your choice is not saved yet*"
expect hidden "Your choice is saved*"
wait 1
shot opt-out-$size
tap "OK"
wait 1
expect hidden "Your choice is not saved yet*"
expect visible Codes_Popup
EOF
    play --size "$size" "$scratch/full.play"
done

# Nor does the player's opt-out of the sale of their data end the game, which would lose it.
cat >"$scratch/privacy.play" <<EOF
scene samples/Privacy
until visible "- -"
drag Handle 1200,460
tap Age/Ok
tap DoNotSell
tap "Opt Out"
until visible "Your privacy choice is not saved yet*"
expect hidden "In order to apply*"
wait 1
shot privacy-opt-out
tap "Ok"
wait 1
expect hidden "Your privacy choice is not saved yet*"
expect visible DoNotSell
EOF
data=$disk/fresh play --content tests/content "$scratch/privacy.play"

# A kill loses what the disk refused, and nothing that was written; once space returns, all is written.
mkfifo "$scratch/commands"
"$driver" --data "$data" --size 1024x768 <"$scratch/commands" >"$scratch/answers" 2>"$scratch/log" &
player=$!
exec 4>"$scratch/commands"
# Waits for the line that a `say` wrote, or for the run to end.
heard() {
    for _ in $(seq 600); do
        grep -qx "$1" "$scratch/answers" && return 0
        kill -0 "$player" 2>/dev/null || break
        sleep 0.1
    done
    echo "The run did not say $1"
    cat "$scratch/log"
    exit 1
}
cat >&4 <<EOF
until ready
until visible "Not saved"
tap Panel/Content/Answers/Accept
until reachable Hud/Settings
set var $coins 33333
wait 6
kill
until ready
until visible "Not saved"
tap Panel/Content/Answers/Accept
until reachable Hud/Settings
expect var $coins = 11111
set var $coins 44444
say full
EOF
heard full
rm "$disk/filler"
cat >&4 <<EOF
wait 3
back
expect visible "Everything is saved*"
tap Panel/Content/Answers/Cancel
kill
include steps/loaded.play
expect var $coins = 44444
say written
EOF
heard written
# A disk that fills during play: the question writes what waits before it answers.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
cat >&4 <<EOF
set var $coins 66666
back
expect visible "*If you leave now, all you did since it last saved will be lost*"
tap Panel/Content/Answers/Cancel
wait 5
expect hidden "Not saved"
say asked
EOF
heard asked
exec 4>&-
wait "$player" && status=0 || status=$?
player=
if [ "$status" != 0 ]; then
    cat "$scratch/log"
    exit 1
fi

# A folder that cannot be written, though its files can be: the game starts, and cannot save. The folder is
# mounted read-only, and the save writable over it, as root would otherwise write anywhere.
cp -a "$data" "$scratch/writable"
readonly=$scratch/readonly
mkdir "$readonly"
mount --bind "$scratch/writable" "$readonly"
mounts+=("$readonly")
mount -o remount,bind,ro "$readonly"
mount --bind "$scratch/writable/preferences.db" "$readonly/preferences.db"
mounts+=("$readonly/preferences.db")
cat >"$scratch/readonly.play" <<EOF
until ready
until visible "Not saved"
tap Panel/Content/Answers/Accept
until reachable Hud/Settings
set var $coins 55555
wait 6
back
expect visible "*If you leave now, all you did since it last saved will be lost*"
EOF
data=$readonly
play "$scratch/readonly.play"
