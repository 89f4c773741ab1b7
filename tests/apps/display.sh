# Sourced by the scripts that play in a real window: starts a virtual display of the size given (WIDTHxHEIGHT),
# keeps its process in $server for the script's own clean-up, and points DISPLAY at it. Needs $scratch.
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
    server=$!
    # The display's number is written once it listens.
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(cat "$scratch/display")
}
