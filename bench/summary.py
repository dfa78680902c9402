#!/usr/bin/env python3
"""The figures of make bench in one table, each named as the README's table names it, with
which way is better. A range spans the runs or repetitions measured.

Usage: bench/summary.py FIGURES_DIR CALLGRIND_SUMMARY
FIGURES_DIR holds render.json (bench_render, JSON out), startup.txt and rest.txt (the output
of bench/startup/measure.sh and bench/rest/measure.sh); CALLGRIND_SUMMARY is the summary.txt
that scripts/callgrind.sh writes."""
import json
import re
import sys
from pathlib import Path

LOWER = "lower is better"
NOT_MEASURED = "not measured (see the output above)"


def span(values, form):
    """'a-b' over the values, or one value when they all print alike; None without values."""
    if not values:
        return None
    low, high = form.format(min(values)), form.format(max(values))
    return low if low == high else f"{low}-{high}"


def matches(path, pattern):
    """Every first group of the pattern in the file, as numbers."""
    text = path.read_text() if path.exists() else ""
    return [float(m) for m in re.findall(pattern, text)]


def ratios(render, name):
    """The replay-to-reference ratio of each repetition of one benchmark, and its level."""
    runs = [b for b in render.get("benchmarks", [])
            if b.get("run_type") == "iteration" and b["name"].split("/")[0] == name and "ratio" in b]
    return [b["ratio"] for b in runs], (int(runs[0]["level"]) if runs and "level" in runs[0] else None)


def update_figure(path):
    """scripts/callgrind.sh's busiest level: instructions, µs, draw commands, allocations."""
    text = path.read_text() if path.exists() else ""
    m = re.search(r"busiest: level (\d+), (\d+) instructions, ([\d.]+) µs, ([\d.]+) draw commands, "
                  r"(\d+) allocations", text)
    if not m:
        return None, None
    level, instructions, micros, commands, allocations = m.groups()
    allocated = "no allocation" if int(allocations) == 0 else f"{allocations} allocations"
    return level, (f"{int(instructions):,} instructions, {float(micros):.2f} µs, "
                   f"{float(commands):.0f} draw commands, {allocated}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    figures, callgrind = Path(sys.argv[1]), Path(sys.argv[2])
    render_json = figures / "render.json"
    render = json.loads(render_json.read_text()) if render_json.exists() else {}
    play, play_level = ratios(render, "PlayFrameAgainstReference")
    mixed, _ = ratios(render, "Replay4999AgainstReference")
    update_level, update = update_figure(callgrind)
    startup, rest = figures / "startup.txt", figures / "rest.txt"

    def value(text, unit):
        return f"{text} {unit}" if text else NOT_MEASURED

    rows = [
        (f"one update of play on the busiest level ({update_level or '?'}), update and recording",
         update or NOT_MEASURED, LOWER),
        (f"replay of a real frame of play (level {play_level or '?'}), against one draw call per texture run",
         value(span(play, "{:.2f}"), "x"), LOWER + " (below 1 beats the reference)"),
        ("replay of 4999 mixed commands, same reference", value(span(mixed, "{:.2f}"), "x"),
         LOWER + " (below 1 beats the reference)"),
        ("start to the first frame with content",
         value(span(matches(startup, r"first frame with content: (\d+) ms"), "{:.0f}"), "ms"), LOWER),
        ("CPU of the game resting on the main menu, all threads, over 10 s (`bench/rest/measure.sh`)",
         value(span(matches(rest, r"resting on the menu: ([\d.]+) %"), "{:.1f}"), "% of one core"), LOWER),
        ("peak memory of the game (`/usr/bin/time -v`)",
         value(span(matches(startup, r"peak memory: (\d+) MB"), "{:.0f}"), "MB"), LOWER),
    ]
    print("Figures (Release build; a range spans the runs):")
    print("| figure | value | which way |")
    print("|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
