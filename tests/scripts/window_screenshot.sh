#!/bin/bash
# The real executable under Xvfb: its 640 x 480 window opens centred, titled Driftmoor, and a
# screenshot of the screen shows the window filled with the game's clear colour (black).
# Usage: bash window_screenshot.sh EXE BUILD_DIR
set -u
exe=$1
build=$2
fail() { echo "FAIL: $*"; [ -f "$tmp/err" ] && cat "$tmp/err"; exit 1; }

tmp=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
mkdir -p "$build/data"   # made by the data target; an empty one is enough here

XDG_DATA_HOME=$tmp "$exe" 2>"$tmp/err" &
pid=$!
wid=$(timeout 20 xdotool search --sync --pid "$pid" | head -n 1)
[ -n "$wid" ] || fail "no window appeared"
sleep 1   # a few renders

name=$(xdotool getwindowname "$wid")
[ "$name" = "Driftmoor" ] || fail "window title is '$name'"
read -r screenW screenH < <(xdotool getdisplaygeometry)
geometry=$(xdotool getwindowgeometry "$wid")
echo "$geometry" | grep -q "Geometry: 640x480" || fail "window size: $geometry"
x=$(( (screenW - 640) / 2 ))
y=$(( (screenH - 480) / 2 ))
echo "$geometry" | grep -q "Position: $x,$y " || fail "window not centred at $x,$y: $geometry"

xwd -root -silent | convert xwd:- "$tmp/shot.png" || fail "no screenshot"
# Every pixel of the window is the clear colour: the brightest channel anywhere in it is 0.
brightest=$(convert "$tmp/shot.png" -crop "640x480+$x+$y" +repage -format "%[fx:maxima.r+maxima.g+maxima.b]" info:)
[ "$brightest" = "0" ] || fail "window is not the black clear colour (brightest $brightest)"
kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
echo "ok"
