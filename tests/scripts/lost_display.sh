#!/bin/bash
# The display goes away under the running game (its X server is killed): the game says so in
# one line, stops its threads and exits with status 1, without an abort or a sanitizer report.
# Usage: bash lost_display.sh EXE BUILD_DIR
set -u
exe=$1
tmp=$(mktemp -d)
xpid=
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$tmp/err"; exit 1; }

# An X server of our own, on the first free display number, so that killing it harms no one.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 2>"$tmp/xerr" &
xpid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
display=":$(head -n 1 "$tmp/display")"
[ "$display" != ":" ] || fail "Xvfb did not start: $(cat "$tmp/xerr")"

DISPLAY=$display XDG_DATA_HOME=$tmp "$exe" 2>"$tmp/err" &
pid=$!
wid=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$wid" ] || fail "no window was shown"
# The display is taken away once the game has drawn (the loading picture's backdrop or the
# menu's curtains in its corner): by then it watches its connection and its threads run.
# 30 s at most, a safety net.
drawn() {
  local pixel
  pixel=$(DISPLAY=$display xwd -id "$wid" -silent | convert xwd:- -crop 1x1+4+4 +repage \
    -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:) || return 1
  [ "$pixel" = "180 160 120" ] || [ "$pixel" = "111 23 34" ]
}
shown=
for _ in $(seq 300); do drawn && shown=1 && break; sleep 0.1; done
[ -n "$shown" ] || fail "the game never drew its window"
kill "$xpid"
wait "$xpid" 2>/dev/null
xpid=
status=
for _ in $(seq 400); do
  if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; pid=; break; fi
  sleep 0.05
done
[ -n "$status" ] || fail "the game did not end within 20 s"
[ "$status" -eq 1 ] || fail "status $status, want 1"
grep -q "Sanitizer\|terminate called" "$tmp/err" && fail "abort or sanitizer report"
[ "$(grep -c "lost the connection to the display" "$tmp/err")" -eq 1 ] || fail "no line about the lost display"
echo "lost display: status $status, $(grep -c . "$tmp/err") line(s) on stderr"
