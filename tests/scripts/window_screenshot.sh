#!/bin/bash
# The real executable under Xvfb: its 640 x 480 window opens centred, titled Driftmoor, a
# screenshot shows what it drew (once loading has run, the main menu's curtains frame the whole
# window in place of the loading picture), and F4 ends it with status 0.
# Usage: bash window_screenshot.sh EXE BUILD_DIR
set -u
exe=$1
build=$2
fail() { echo "FAIL: $*"; [ -f "$tmp/err" ] && cat "$tmp/err"; exit 1; }

tmp=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

XDG_DATA_HOME=$tmp "$exe" 2>"$tmp/err" &
pid=$!
# The game gives its window a place while it is hidden, then shows it: only a shown window is
# where it will stay.
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$wid" ] || fail "no window was shown"
name=$(xdotool getwindowname "$wid")
[ "$name" = "Driftmoor" ] || fail "window title is '$name'"
read -r screenW screenH < <(xdotool getdisplaygeometry)
geometry=$(xdotool getwindowgeometry "$wid")
echo "$geometry" | grep -q "Geometry: 640x480" || fail "window size: $geometry"
x=$(( (screenW - 640) / 2 ))
y=$(( (screenH - 480) / 2 ))
echo "$geometry" | grep -q "Position: $x,$y " || fail "window not centred at $x,$y: $geometry"

# Drawn edge to edge once loading is over: neither the loading picture's backdrop, 180 160 120,
# nor an undrawn black. Screenshots until both corners show that (60 s at most, a safety net).
drawn() {
  xwd -root -silent | convert xwd:- "$tmp/shot.png" || return 1
  for corner in "+$((x + 2))+$((y + 2))" "+$((x + 637))+$((y + 477))"; do
    pixel=$(convert "$tmp/shot.png" -crop "1x1$corner" +repage -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:)
    [ "$pixel" != "180 160 120" ] && [ "$pixel" != "0 0 0" ] || return 1
  done
}
ok=
for _ in $(seq 300); do drawn && ok=1 && break; sleep 0.2; done
[ -f "$tmp/shot.png" ] && cp "$tmp/shot.png" "$build/screenshot-window.png"   # kept for a look by hand
[ -n "$ok" ] || fail "the window corners still show the loading backdrop or black: $pixel"
kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"

xdotool key --window "$wid" F4
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "F4 did not end the game"
# The game may end on the press, before the window takes the release: let go on the display,
# which would hold the key down for the next game.
xdotool keyup F4
wait "$pid"
status=$?
pid=
[ "$status" = "0" ] || fail "F4 ended the game with status $status"
echo "ok"
