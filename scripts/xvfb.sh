# Sourced by the Wine scripts: start_xvfb WIDTHxHEIGHT starts an X server without a screen
# (Xvfb), exports DISPLAY and sets xvfb_pid. Xvfb picks a free display itself and names it on the
# file descriptor given, so that servers started side by side never take the same one.
start_xvfb() {
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
        [ -s "$number_file" ] && break
        sleep 0.25
    done
    DISPLAY=:$(cat "$number_file")
    export DISPLAY
    rm -f "$number_file"
}
