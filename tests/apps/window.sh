#!/usr/bin/env bash
# The widget scene in a real window, on a virtual display, answers a real mouse and keyboard.
# Takes the driver, and the folder for the display's pictures.
set -euo pipefail
source "$(dirname "$0")/display.sh"
driver=$1
shots=${2:-build/shots/apps/window}
width=1280
height=720
scratch=$(mktemp -d)
mkdir -p "$shots"

server=
player=
finish() {
    [ -z "$player" ] || kill "$player" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT

# Where each target lies, from a run without a window. The display counts y from the top.
printf 'scene samples/Widgets\nwait 1\nlook\n' |
    "$driver" --content tests/content --size "${width}x$height" --shots "$scratch" >"$scratch/look"
at() {
    awk -v path="Canvas/Safe/$1" -v height=$height \
        '/^touchable:/ { reachable = 1 } reachable && $2 == path { split($1, xy, ","); print xy[1], height - xy[2]; found = 1; exit }
         END { if (!found) { print "nothing reachable at " path > "/dev/stderr"; exit 1 } }' "$scratch/look"
}

start_display "${width}x${height}"

# Each step waits for what the last real input should have done; a wait that runs out fails the run.
cat >"$scratch/window.play" <<'EOF'
scene samples/Widgets
until visible "Later it is"
until visible Sun
until hidden Meter/Fill
until visible "Zoe"
until visible "Français"
until hidden "Français"
until visible "A letter for you"
EOF
SDL_VIDEODRIVER=x11 "$driver" --window --content tests/content --size "${width}x$height" --shots "$shots" "$scratch/window.play" \
    >"$scratch/answers" 2>"$scratch/log" &
player=$!

window=$(timeout 30 xdotool search --sync --name '^Driver$' | head -1)
xdotool windowfocus --sync "$window"
settle() { sleep 0.5; }
click() {
    xdotool mousemove --window "$window" $(at "$1") click 1
    settle
}

click Controls/Buttons/Later
click Controls/Values/Switch
# A real drag: the button is held while the mouse crosses from the slider to the switch.
read -r fromX fromY < <(at Controls/Values/Slider)
read -r toX _ < <(at Controls/Values/Switch)
xdotool mousemove --window "$window" "$fromX" "$fromY" mousedown 1
for step in 1 2 3 4 5 6; do
    xdotool mousemove --window "$window" $((fromX + (toX - fromX) * step / 6)) "$fromY"
    sleep 0.05
done
xdotool mouseup 1
settle
click Controls/Typing/Name
xdotool type --delay 50 Zoe
settle
click Controls/Choosing/Language
import -window root "$shots/dropdown.png"
xdotool key Escape
settle
import -window root "$shots/window.png"
# The window may change its shape, and the scene follows.
xdotool windowsize --sync "$window" 960 720
sleep 1
import -window root "$shots/resized.png"
xdotool windowsize --sync "$window" "$width" "$height"
settle
click Controls/Buttons/Open

if ! wait "$player"; then
    player=
    cat "$scratch/log"
    exit 1
fi
player=
