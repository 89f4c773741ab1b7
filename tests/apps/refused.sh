#!/usr/bin/env bash
# A game that cannot use its data folder says why and what to do, in a window of its own where the system has
# no message box: beside a second copy, in a read-only folder, and on a real display. Takes the game, the
# driver and the folder for the pictures.
set -euo pipefail
source "$(dirname "$0")/display.sh"
game=$1
driver=$2
shots=${3:-build/shots/apps/refused}
scratch=$(mktemp -d)
mkdir -p "$shots"

mounted=
server=
refused=
finish() {
    exec 4>&- 2>/dev/null || true
    [ -z "$refused" ] || kill "$refused" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    [ -z "$mounted" ] || umount "$mounted"
    rm -rf "$scratch"
}
trap finish EXIT

# Plays the error window at each size, in English and in Spanish, and closes it with its button.
says() {
    local name=$1 data=$2
    local -A message=([en]=$3 [es]=$4)
    for language in en es; do
        for size in 1280x720 2340x1080 1024x768; do
            if ! printf 'set pref Verbalis.SelectedLanguage %s\nexpect visible "%s"\nshot %s-%s-%s\ntap %s\nexpect call quit\n' \
                "$language" "${message[$language]}" "$name" "$language" "$size" Panel/Content/Close |
                "$driver" --data "$data" --size "$size" --shots "$shots" >"$scratch/answers" 2>"$scratch/log"; then
                cat "$scratch/log"
                exit 1
            fi
        done
    done
}

# The first copy holds the data folder for as long as its input stays open.
data=$scratch/trovelle
mkfifo "$scratch/first"
"$driver" --data "$data" <"$scratch/first" >/dev/null 2>&1 &
exec 4>"$scratch/first"
# Asking with a lock of our own could take it from under the first copy, so the system's list of locks is read.
held() {
    [ -e "$data" ] && grep -q ":$(stat -c %i "$data") " /proc/locks
}
for _ in $(seq 100); do
    held && break
    sleep 0.1
done
# A lock file that someone deleted while the first copy played would let a second in: the folder is held itself.
rm -f "$data"/*.lock
says second "$data" "The game is already running. Close the other copy and try again." \
    "El juego ya está abierto. Cierra la otra copia y vuelve a intentarlo."

if [ "$(id -u)" = 0 ]; then
    mounted=$scratch/readonly
    mkdir "$mounted"
    mount -t tmpfs -o size=1m tmpfs "$mounted"
    mkdir "$mounted/trovelle"
    mount -o remount,ro "$mounted"
    says readonly "$mounted/trovelle" \
        "The game cannot write its saved game in * (Read-only file system). Make that folder writable and start the game again." \
        "El juego no puede escribir su partida guardada en * (Read-only file system). Permite escribir en esa carpeta y vuelve a abrir el juego."
    says unmade "$mounted/elsewhere" "The game cannot make its data folder * (Read-only file system)*" \
        "El juego no puede crear su carpeta de datos * (Read-only file system)*"
else
    echo "Only root can mount a read-only folder; that part is left out"
fi

# The real game, as a second copy on a display where the system's message box cannot open.
width=1280
height=720
IFS=, read -r x y < <(printf 'expect visible "Close"\nprint point Panel/Content/Close\n' |
    "$driver" --data "$data" --size "${width}x$height" 2>/dev/null | tail -1)
start_display "${width}x${height}"
XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 "$game" 2>"$scratch/log" &
refused=$!
window=$(timeout 30 xdotool search --sync --name '^Trovelle$' | head -1)
sleep 1
import -window root "$shots/display.png"
xdotool mousemove --window "$window" "$x" $((height - y)) click 1
status=0
timeout 10 tail --pid="$refused" -f /dev/null || status=$?
if [ "$status" != 0 ]; then
    echo "The error window did not close"
    exit 1
fi
wait "$refused" && status=0 || status=$?
refused=
if [ "$status" != 1 ]; then
    echo "The refused game ended with status $status"
    cat "$scratch/log"
    exit 1
fi
# The driver keeps no id of the device there, and the refused copy must have written none either.
if [ -e "$data/device-id" ]; then
    echo "The refused game wrote in the folder that the other copy holds"
    exit 1
fi
