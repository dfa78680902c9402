# Sourced by the measure scripts: ends the game they started in the background.
# end_game WHO PID JOB WID: F4 to window WID, then JOB (the game, or the process that started
# it) reaped; a game still running 10 s later has PID killed first, so the wait is bounded.
# Only the shell that started JOB can watch it this way (its own job table: no pid reuse to fear).
running() { jobs -rp | grep -qx "$1"; }
end_game() {
  # The game may end on the press, its window gone before the release (xdotool then reports a
  # BadWindow): the key is let go on the display once the game has ended, or the X server, which
  # make bench keeps from resetting, would hold F4 down and end the next game at its start.
  xdotool key --window "$4" F4 2>/dev/null
  for _ in $(seq 100); do
    running "$3" || break
    sleep 0.1
  done
  if running "$3"; then
    echo "$1: the game had not ended 10 s after F4; killed" >&2
    kill -KILL "$2"
  fi
  wait "$3"
  xdotool keyup F4
}
