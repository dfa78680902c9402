#!/bin/bash
# Start-up time and peak memory of the real executable under Xvfb (run it inside xvfb-run with
# ALSOFT_DRIVERS=null): the time from launch to the first frame that shows more than the clear
# (the frame ends at the next frame's start, so its swap is included), and the peak resident
# memory and heap a few seconds in, on the menu. Runs RUNS times (default 5).
# Usage: measure.sh EXE [RUNS]
set -u
exe=$1
runs=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cc -shared -fPIC -O2 -o "$tmp/firstframe.so" "$here/FirstFrame.c" -ldl || exit 1
source "$(dirname "$0")/../end_game.sh"
for _ in $(seq "$runs"); do
  mkdir -p "$tmp/home"
  START_NS=$(date +%s%N) LD_PRELOAD="$tmp/firstframe.so" XDG_DATA_HOME="$tmp/home" \
    /usr/bin/time -v "$exe" 2>"$tmp/err" &
  timer=$!
  pid=
  for _ in $(seq 100); do   # the game, once time has started it
    pid=$(pgrep -P "$timer" | head -n 1)
    [ -n "$pid" ] && break
    sleep 0.05
  done
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  sleep 3
  heap=$(awk '/\[heap\]/ {h = 1} h && /^Rss/ {print $2; exit}' "/proc/$pid/smaps")
  end_game startup "$pid" "$timer" "$wid"
  first=$(sed -n 's/first frame with content: //p' "$tmp/err")
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$tmp/err")
  echo "first frame with content: $first; peak memory: $((peak / 1024)) MB; heap on the menu: $((heap / 1024)) MB"
done
