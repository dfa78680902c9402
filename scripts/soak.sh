#!/bin/bash
# Soak: scripted random play of the real executable (the sanitizer build) for ten minutes on an
# X server of its own with a window manager: random keys held and tapped, clicks, drags, focus
# lost to a second window, minimising, full screen toggles, window sizes down to 1 x 1. The RSS
# is sampled every 10 s. It fails on a sanitizer report, a crash, an exit status other than 0,
# a game that F4 does not end, or an RSS that grew by more than 5 % from the baseline (taken
# after loading and one scripted round of play, full screen, the largest window and
# minimising) to the last sample. Choosing Quit on the main menu is a fair end: the game is started
# again (same save folder) and the soak goes on; each run is checked on its own.
# Usage: scripts/soak.sh [EXE] [BUILD_DIR]   (default build-test/driftmoor and its folder)
# SOAK_SECONDS (600) sets the length, SOAK_SEED (1501) the random actions, so a failing run can
# be repeated. RSS samples, actions and the summary go to BUILD_DIR/soak.log.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "${1:-$here/build-test/driftmoor}")
build=$(realpath "${2:-$(dirname "$exe")}")
seconds=${SOAK_SECONDS:-600}
seed=${SOAK_SEED:-1501}
log=$build/soak.log
tmp=$(mktemp -d)
xpid= wmpid= clockpid= pid= samplerpid=

for tool in Xvfb xdotool xprop openbox xclock xwd convert; do
  command -v $tool >/dev/null || { echo "soak: $tool is missing (scripts/setup.sh --soak installs it)" >&2; exit 2; }
done
[ -x "$exe" ] || { echo "soak: no executable at $exe" >&2; exit 2; }

cleanup() {
  [ -n "$samplerpid" ] && kill "$samplerpid" 2>/dev/null
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$clockpid" ] && kill "$clockpid" 2>/dev/null
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
: > "$log"
: > "$build/soak-stderr.log"
say() { echo "$*" | tee -a "$log"; }
fail() {
  say "FAIL: $*"
  [ -s "$tmp/err" ] && { echo "--- stderr of the game:"; tail -n 60 "$tmp/err"; } | tee -a "$log"
  exit 1
}

# The X server, on the first free display, and a window manager (it minimises and activates).
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 2>"$tmp/xerr" &
xpid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$tmp/display")"
[ "$DISPLAY" != ":" ] || fail "Xvfb did not start: $(cat "$tmp/xerr")"
openbox --sm-disable >"$tmp/wm" 2>&1 &
wmpid=$!
for _ in $(seq 100); do xdotool getactivewindow >/dev/null 2>&1 && break; xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
# The second window that takes the focus away now and then, unmapped until then.
xclock -geometry 120x120+1100+40 >/dev/null 2>&1 &
clockpid=$!
clockwid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$clockpid" | head -n 1)
[ -n "$clockwid" ] || fail "the second window did not appear"
xdotool windowunmap --sync "$clockwid"

export ALSOFT_DRIVERS=null XDG_DATA_HOME=$tmp/data
# AddressSanitizer keeps freed blocks in a quarantine of up to 256 MB, which the OpenGL driver's
# and Xlib's allocations per frame fill over minutes: a smaller one lets the RSS settle early.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
mkdir -p "$XDG_DATA_HOME"

declare -A count=()
run=0 wid= started=0 baseline=

Rss() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null; }

# One run of the game: start it, wait for its window, sample its RSS every 10 s in the background.
StartGame() {
  run=$((run + 1))
  "$exe" 2>"$tmp/err" &
  pid=$!
  started=$SECONDS
  wid=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
  [ -n "$wid" ] || fail "run $run: no window appeared"
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  say "run $run: pid $pid, window $wid, RSS at start $(Rss "$pid") kB"
  (
    t=0
    while kill -0 "$pid" 2>/dev/null; do
      sleep 10
      t=$((t + 10))
      r=$(Rss "$pid")
      [ -n "$r" ] && echo "sample run $run t ${t}s rss ${r} kB" >> "$log"
    done
  ) &
  samplerpid=$!
  # Loading, then one round of what the soak does, so that memory taken once (the first level
  # played, a full screen's and the largest window's buffers) is in the baseline.
  sleep 3
  for _ in 1 2 3; do xdotool key Return; sleep 1; done   # Start Game, the level, play
  sleep 2
  xdotool key F11; sleep 2; xdotool key F11; sleep 2
  xdotool windowsize "$wid" 1280 1024; sleep 2; xdotool windowsize "$wid" 640 480; sleep 2
  xdotool windowminimize --sync "$wid" >/dev/null 2>&1; sleep 1
  xdotool windowmap --sync "$wid" windowactivate --sync "$wid" >/dev/null 2>&1; sleep 2
  baseline=$(Rss "$pid")
  say "run $run: RSS after loading and one round of play, full screen, the largest window and minimising $baseline kB"
}

# The game's stderr holds no sanitizer report, crash or abort (kept in BUILD_DIR/soak-stderr.log).
CheckReport() {
  { echo "--- run $run"; cat "$tmp/err"; } >> "$build/soak-stderr.log"
  if grep -q -E "Sanitizer|runtime error|terminate called|Segmentation fault|Aborted" "$tmp/err"; then
    fail "run $run: sanitizer report or crash"
  fi
}

# The RSS of one run against the baseline: the last sample (for the run that F4 ends, the one
# taken back in the 640 x 480 window, since a full screen's buffers weigh some 10 MB; for a run
# that Quit ends, the lowest of its last minute, which a leak raises and a window size does not).
CheckMemory() {
  local samples loaded last peak n growth
  samples=$(awk -v r="$run" '$1 == "sample" && $3 == r {print $7}' "$log")
  [ -n "$samples" ] || { say "run $run: no RSS sample (ran under 10 s)"; return; }
  loaded=$(echo "$samples" | head -n 1)
  last=${1:-$(echo "$samples" | tail -n 6 | sort -n | head -n 1)}
  peak=$(echo "$samples" | sort -n | tail -n 1)
  n=$(echo "$samples" | wc -l)
  growth=$(awk -v a="$baseline" -v b="$last" 'BEGIN {printf "%.2f", 100 * (b - a) / a}')
  say "run $run: $n RSS samples; at 10 s $loaded kB, baseline $baseline kB, last $last kB ($growth %), peak $peak kB"
  if [ "$n" -ge 3 ] && awk -v g="$growth" 'BEGIN {exit !(g > 5)}'; then
    fail "run $run: RSS grew by $growth % (over 5 %)"
  fi
}

# The game ended by itself: only the main menu's Quit may do that, with status 0.
EndedByItself() {
  wait "$pid"
  local status=$?
  kill "$samplerpid" 2>/dev/null
  wait "$samplerpid" 2>/dev/null
  samplerpid=
  pid=
  CheckReport
  [ "$status" -eq 0 ] || fail "run $run ended with status $status after $((SECONDS - started)) s"
  count[quit]=$((${count[quit]:-0} + 1))
  say "run $run: ended with status 0 after $((SECONDS - started)) s (Quit on the main menu)"
  CheckMemory
  StartGame
}

Alive() { kill -0 "$pid" 2>/dev/null; }

Rand() { r=$((RANDOM % $1)); }   # into r, in this shell so that the seeded sequence holds
Pause() { Rand "$1"; sleep "$(printf '0.%03d' $(( (r + $2) % 1000 )))"; sleep $(( (r + $2) / 1000 )); }

# Keys a player uses (walk and jump most), plus menu, pause and hot keys (not F4 or F11).
keys=(Right Right Right Right Left Left Up Down z z z space x c Return Escape BackSpace w a s d
      j k l v b n KP_6 KP_4 KP_8 KP_2 Shift_L Control_L Tab grave F1 F2 Delete)

WindowSize() {
  eval "$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null)"
  ww=${WIDTH:-1} wh=${HEIGHT:-1}
}

ActKey() {
  Rand ${#keys[@]}
  local key=${keys[$r]}
  xdotool keydown "$key"
  Pause 900 20
  xdotool keyup "$key"
  count[key]=$((${count[key]:-0} + 1))
}

ActWalkAndJump() {
  Rand 2
  local dir=Right
  [ "$r" -eq 1 ] && Rand 3 && [ "$r" -eq 0 ] && dir=Left
  xdotool keydown "$dir"
  Rand 6
  local jumps=$r
  for _ in $(seq "$jumps"); do
    Pause 300 50
    xdotool keydown z; Pause 250 30; xdotool keyup z
  done
  Pause 800 100
  xdotool keyup "$dir"
  count[walk]=$((${count[walk]:-0} + 1))
}

ActClick() {
  WindowSize
  Rand "$ww"; local x=$r
  Rand "$wh"; local y=$r
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  count[click]=$((${count[click]:-0} + 1))
}

ActDrag() {
  WindowSize
  Rand "$ww"; local x=$r
  Rand "$wh"; local y=$r
  xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
  Rand 8
  for _ in $(seq $((r + 2))); do
    Rand 161; x=$((x + r - 80)); x=$((x < 0 ? 0 : x >= ww ? ww - 1 : x))
    Rand 161; y=$((y + r - 80)); y=$((y < 0 ? 0 : y >= wh ? wh - 1 : y))
    xdotool mousemove --window "$wid" "$x" "$y"
    Pause 120 20
  done
  xdotool mouseup 1
  count[drag]=$((${count[drag]:-0} + 1))
}

ActFocusLoss() {
  xdotool windowmap --sync "$clockwid" windowactivate --sync "$clockwid" >/dev/null 2>&1
  Rand ${#keys[@]}
  xdotool key "${keys[$r]}"   # goes to the other window
  Pause 2500 300
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  xdotool windowunmap "$clockwid"
  count[focus]=$((${count[focus]:-0} + 1))
}

ActMinimise() {
  xdotool windowminimize --sync "$wid" >/dev/null 2>&1
  Pause 2500 300
  xdotool windowmap --sync "$wid" >/dev/null 2>&1
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1
  count[minimise]=$((${count[minimise]:-0} + 1))
}

ActFullScreen() {
  xdotool key F11
  Pause 1500 300
  count[fullscreen]=$((${count[fullscreen]:-0} + 1))
}

sizes=("1 1" "1 1" "2 2" "1 480" "640 1" "3 200" "160 120" "320 240" "640 480" "640 480" "800 600"
       "1024 768" "1280 1024" "300 900" "900 300" "17 13")
ActResize() {
  Rand ${#sizes[@]}
  xdotool windowsize "$wid" ${sizes[$r]} >/dev/null 2>&1
  Pause 1200 100
  count[resize]=$((${count[resize]:-0} + 1))
}

ActIdle() {
  Pause 2000 200
  count[idle]=$((${count[idle]:-0} + 1))
}

say "soak: $exe for $seconds s, seed $seed, display $DISPLAY"
RANDOM=$seed
StartGame
end=$((SECONDS + seconds))
shot=0
while [ "$SECONDS" -lt "$end" ]; do
  Alive || EndedByItself
  # A look at the screen every two minutes, kept in the build folder.
  if [ $((SECONDS / 120)) -gt "$shot" ]; then
    shot=$((SECONDS / 120))
    xwd -root -silent 2>/dev/null | convert xwd:- "$build/soak-$shot.png" 2>/dev/null
  fi
  Rand 100
  if   [ "$r" -lt 30 ]; then ActKey
  elif [ "$r" -lt 45 ]; then ActWalkAndJump
  elif [ "$r" -lt 60 ]; then ActClick
  elif [ "$r" -lt 68 ]; then ActDrag
  elif [ "$r" -lt 76 ]; then ActIdle
  elif [ "$r" -lt 82 ]; then ActFocusLoss
  elif [ "$r" -lt 87 ]; then ActMinimise
  elif [ "$r" -lt 92 ]; then ActFullScreen
  else ActResize
  fi
done
Alive || EndedByItself

# The end: the window back to its first size with the focus, then F4.
xdotool windowmap --sync "$wid" windowactivate --sync "$wid" >/dev/null 2>&1
xprop -id "$wid" _NET_WM_STATE 2>/dev/null | grep -q FULLSCREEN && xdotool key F11 && sleep 1
xdotool windowmap --sync "$wid" >/dev/null 2>&1
xdotool windowsize "$wid" 640 480 windowactivate --sync "$wid" >/dev/null 2>&1
sleep 2
xwd -root -silent 2>/dev/null | convert xwd:- "$build/soak-end.png" 2>/dev/null
Alive || EndedByItself
final=$(Rss "$pid")
xdotool key F4
for _ in $(seq 600); do Alive || break; sleep 0.1; done
Alive && fail "run $run: F4 did not end the game within 60 s (hung?)"
wait "$pid"
status=$?
pid=
kill "$samplerpid" 2>/dev/null
wait "$samplerpid" 2>/dev/null
samplerpid=
say "run $run: RSS before F4 $final kB"
CheckReport
[ "$status" -eq 0 ] || fail "run $run: F4 ended the game with status $status"
CheckMemory "$final"
actions=
total=0
for k in key walk click drag idle focus minimise fullscreen resize quit; do
  actions="$actions $k ${count[$k]:-0},"
  [ "$k" != quit ] && total=$((total + ${count[$k]:-0}))
done
say "actions ($total):${actions%,}"
say "soak passed: $run run(s), F4 status 0, no sanitizer report"
