#!/bin/bash
# CPU of the real executable resting on the main menu (run it inside xvfb-run, with
# ALSOFT_DRIVERS=null for a playing sound device): the game's user and system time, all
# threads, over SECONDS (default 10) once the menu has settled, as a share of one core.
# Runs RUNS times (default 3).
# Usage: measure.sh EXE [SECONDS] [RUNS]
set -u
exe=$1
seconds=${2:-10}
runs=${3:-3}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ticks=$(getconf CLK_TCK)
# utime + stime of the whole process, in clock ticks.
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
source "$(dirname "$0")/../end_game.sh"
for _ in $(seq "$runs"); do
  mkdir -p "$tmp/home"
  XDG_DATA_HOME="$tmp/home" "$exe" 2>"$tmp/err" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  # Loading takes under two seconds and the menu's intro under one.
  sleep 6
  before=$(cpu "$pid")
  sleep "$seconds"
  after=$(cpu "$pid")
  end_game rest "$pid" "$pid" "$wid"
  echo "resting on the menu: $(awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" \
    'BEGIN {printf "%.1f", 100 * d / t / s}') % of one core over $seconds s"
  rm -rf "$tmp/home"
done
