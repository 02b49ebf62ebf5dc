#!/usr/bin/env python3
"""Click benchmark: how soon after a key's release the readout is drawn again,
and how much CPU a click costs, for the calculator with numbers of several
lengths already typed, the bare Qt floor (whose keys write a count into its
label) and xcalc. Clicks are the X server's own input (XTest); drawing is
seen through the Damage extension.

Runs its own Xvfb and session bus, gives every launch a fresh HOME, and
interleaves the programs round by round after a warm-up of each launch.
Prints figures; it judges nothing.

  bench/click.py [--build DIR] [--rounds N] [--clicks N] [--lengths N,N,...]
                 [--also NAME=PATH ...] [--env NAME=VALUE ...] [--places PATH]

The long numbers are typed by bench_click_calculator through the window's
own "1" key before the window is shown (see bench/click_calculator.cpp);
every timed click is real input, on the "1" and "2" keys in turn, so the
number grows by one digit a click and its shown end changes every time.
The rows marked "a11y" run with accessibility switched on as a screen reader
switches it, so that every key also builds its spoken answer.
Where those keys and the readout are, in the calculator and the floor alike,
comes from the tests' key list through its printer, window_key_places.
xcalc's display holds only a few digits, so xcalc is measured with a short
number and cleared with its AC key, untimed, every few clicks. Its layout
follows its font, and which fonts the X server finds differs from machine to
machine, so it is given the one font every X server has built in ("fixed")
and its key places are measured in that layout.

Every row rests on the same number of clicks unless a click's readout was
never seen drawn; the report then says so under the table.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import startup  # noqa: E402  (its Xvfb, session and environment helpers)

# Places in xcalc's window, in pixels, in its "fixed" font layout: the keys
# clicked ("1" and "2" in turn), the display watched and the key that clears.
XCALC_KEYS = ["--key", "69,346", "--key", "113,346", "--readout", "29,9,186,17",
              "--reset-key", "201,76", "--reset-every", "8"]
# Its application defaults name fonts by more specific resources for three
# keys, so those need their own line to be outranked.
XCALC_FONTS = [option for resource in ["XCalc*Font", "XCalc*ti.button3.font", "XCalc*ti.button21.font",
                                       "XCalc*ti.button35.font"] for option in ["-xrm", f"{resource}: fixed"]]


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="CMake build directory")
    parser.add_argument("--rounds", type=int, default=5, help="launches of each program, interleaved")
    parser.add_argument("--clicks", type=int, default=40, help="timed clicks a launch, after 10 untimed")
    parser.add_argument("--lengths", default="1,1000,10000,100000",
                        help="digits typed into the calculator before timing, comma-separated")
    parser.add_argument("--accessible-lengths", default="1,100000",
                        help="the same, with accessibility on as a screen reader switches it, comma-separated")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PATH",
                        help="click another build of bench_click_calculator too, at the first length")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="extra environment for the launched programs, e.g. QT_LOGGING_RULES")
    parser.add_argument("--places", help="the key places printer (default: DIR/tests/window/window_key_places)")
    parser.add_argument("--show-output", action="store_true", help="print what the programs write")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    return parser.parse_args()


def qt_places(args):
    """The probe's places in the calculator's and the floor's window: the
    centres of the "1" and "2" keys, so that the end of a long readout
    changes at each click, and the readout's rectangle."""
    printer = args.places or os.path.join(args.build, "tests", "window", "window_key_places")
    if not os.access(printer, os.X_OK):
        sys.exit(f"{printer} is missing: build the window_key_places target")
    places = {}
    for line in subprocess.run([printer], check=True, capture_output=True, text=True).stdout.splitlines():
        name, *rect = line.split()[:5]
        places[name] = [int(n) for n in rect]
    keys = []
    for caption in ["1", "2"]:
        left, top, width, height = places[caption]
        keys += ["--key", f"{left + width // 2},{top + height // 2}"]
    return keys + ["--readout", ",".join(str(n) for n in places["readout"])]


def launches(args):
    """(name, probe arguments, command) for every program to click."""
    qt_keys = qt_places(args)
    calculator = os.path.join(args.build, "bench", "bench_click_calculator")
    floor = os.path.join(args.build, "bench", "floor", "bench_floor")
    xcalc = shutil.which("xcalc") or "/usr/bin/xcalc"
    lengths = [int(n) for n in args.lengths.split(",") if n]
    found = []
    if os.access(calculator, os.X_OK):
        found += [(f"calculator {n:,}", qt_keys, [calculator, "--typed", str(n)]) for n in lengths]
        found += [(f"calculator {n:,} a11y", qt_keys, [calculator, "--typed", str(n), "--accessible"])
                  for n in (int(n) for n in args.accessible_lengths.split(",") if n)]
    else:
        print(f"note: {calculator} is not built and is left out", file=sys.stderr)
    for item in args.also:
        name, path = item.split("=", 1)
        found.append((name, qt_keys, [path, "--typed", str(lengths[0])]))
    for name, path, keys, options in [("floor", floor, qt_keys, []), ("xcalc", xcalc, XCALC_KEYS, XCALC_FONTS)]:
        if os.access(path, os.X_OK):
            found.append((name, keys, [path, *options]))
        else:
            print(f"note: {name} ({path}) is not built or installed and is left out", file=sys.stderr)
    return found


def launch(probe, keys, command, clicks, env, show_output):
    """One launch under the probe; returns its clicks' figures and how many
    timed clicks it could not measure."""
    process = subprocess.Popen([probe, *keys, "--warm-up", "10", "--clicks", str(clicks), "--", *command],
                               env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    try:
        out, err = process.communicate(timeout=600)
    except subprocess.TimeoutExpired:
        startup.stop(process)
        out, err = process.communicate()
    if show_output and err.strip():
        print(err.rstrip(), file=sys.stderr)
    rows = []
    for line in out.splitlines():
        fields = dict(field.split("=", 1) for field in line.split() if "=" in field)
        if "error" in fields or "missed" in fields:
            print(f"  {os.path.basename(command[0])}: {line}\n{err.rstrip()}", file=sys.stderr)
        if "readout_ms" in fields:
            row = {key: float(value) for key, value in fields.items()}
            # How long the new readout trails the released key on screen:
            # near nothing when both come in one frame.
            row["lag_ms"] = row["readout_ms"] - row["key_ms"] if row["key_ms"] >= 0 else 0.0
            rows.append(row)
    # A launch that failed measured none of its clicks.
    return rows, clicks - len(rows)


def inner(args):
    probe = os.path.join(args.build, "bench", "bench_click_probe")
    if not os.access(probe, os.X_OK):
        sys.exit(f"{probe} is missing: build the bench_click_probe target")
    programs = launches(args)
    if not programs:
        sys.exit("nothing to click")

    runtime = tempfile.mkdtemp(prefix="click-runtime-")
    base_env = startup.launch_environment(runtime, args.env)

    results = {name: [] for name, _, _ in programs}
    unmeasured = {name: 0 for name, _, _ in programs}
    try:
        for round_number in range(args.rounds):
            shift = round_number % len(programs)
            for name, keys, command in programs[shift:] + programs[:shift]:
                home = tempfile.mkdtemp(prefix="click-home-")
                try:
                    rows, missed = launch(probe, keys, command, args.clicks, dict(base_env, HOME=home),
                                          args.show_output)
                    results[name] += rows
                    unmeasured[name] += missed
                finally:
                    shutil.rmtree(home, ignore_errors=True)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    report(results, unmeasured, args)
    return 0


def p95(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(0.95 * (len(ordered) - 1))))]


def report(results, unmeasured, args):
    print(f"Clicks under Xvfb: {args.rounds} launches of each program, {args.clicks} timed clicks a launch after "
          "10 untimed; times from the button's release. Ratios are of medians in this run; \"/1 char\" "
          "compares with the calculator's shortest readout.")
    medians = {}
    for name, rows in results.items():
        if rows:
            medians[name] = {key: statistics.median(row[key] for row in rows) for key in rows[0]}
    floor, xcalc = medians.get("floor"), medians.get("xcalc")
    first = next((m for name, m in medians.items() if name.startswith("calculator")), None)

    def ratio(value, base, key):
        return f"{value / base[key]:.2f}x" if base and base[key] > 0 else "-"

    print()
    print(f"  {'':20}{'readout drawn (ms)':>39}{'key drawn':>10}{'after key':>10}{'flushes':>8}"
          f"{'CPU a click (ms)':>32}{'clicks':>8}")
    print("  " + f"{'':20}{'median':>8}{'p95':>7}{'/floor':>8}{'/xcalc':>8}{'/1 char':>8}{'median':>10}"
          f"{'median':>10}{'median':>8}{'median':>8}{'/floor':>8}{'/xcalc':>8}{'/1 char':>8}")
    for name, rows in results.items():
        if not rows:
            print(f"  {name:20}{'-':>8}")
            continue
        m = medians[name]
        readout = [row["readout_ms"] for row in rows]
        calculator = name.startswith("calculator")
        print(f"  {name:20}{m['readout_ms']:8.2f}{p95(readout):7.2f}"
              f"{ratio(m['readout_ms'], floor, 'readout_ms'):>8}{ratio(m['readout_ms'], xcalc, 'readout_ms'):>8}"
              f"{ratio(m['readout_ms'], first, 'readout_ms') if calculator else '':>8}"
              f"{m['key_ms']:10.2f}{m['lag_ms']:10.3f}{m['flushes']:8.0f}{m['cpu_ms']:8.3f}"
              f"{ratio(m['cpu_ms'], floor, 'cpu_ms'):>8}{ratio(m['cpu_ms'], xcalc, 'cpu_ms'):>8}"
              f"{ratio(m['cpu_ms'], first, 'cpu_ms') if calculator else '':>8}{len(rows):8}")
    wanted = args.rounds * args.clicks
    for name, missed in unmeasured.items():
        if missed:
            print(f"  note: {name} rests on {wanted - missed} of its {wanted} clicks: for {missed} the probe saw no "
                  "drawing where the readout is watched, or the program failed (the reason is above); its key "
                  "or readout places may not fit the window it drew.")


def main():
    args = parse_args()
    return inner(args) if args.inner else startup.run_in_session(__file__)


if __name__ == "__main__":
    sys.exit(main())
