#!/usr/bin/env python3
"""Start-up benchmark: how soon a program's window is mapped and first drawn,
how much CPU it has used by then, and its peak resident memory one second
after mapping, for the calculator, the bare Qt floor and xcalc.

Runs its own Xvfb and one session bus for every launch, gives each launch a
fresh HOME, and interleaves the programs round by round so that noise from
the rest of the machine falls on all of them alike. Prints figures; it
judges nothing.

  bench/startup.py [--build DIR] [--rounds N] [--only NAME ...] [--also NAME=PATH ...]
                   [--env NAME=VALUE ...]
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# (key printed by the probe, heading, unit, divisor from the probe's unit)
FIGURES = [
    ("map_ms", "window mapped", "ms", 1),
    ("draw_ms", "first drawing", "ms", 1),
    # xcalc's server-painted background counts as its first drawing, so the
    # last drawing shows when its keys are actually on screen.
    ("last_draw_ms", "last drawing within 1 s of mapping", "ms", 1),
    ("cpu_ms", "CPU time by first drawing", "ms", 1),
    ("peak_rss_kib", "peak resident memory, 1 s after mapping", "MiB", 1024),
]


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="CMake build directory")
    parser.add_argument("--rounds", type=int, default=11, help="measured rounds after the warm-up one")
    parser.add_argument("--only", action="append", choices=["calculator", "floor", "xcalc"],
                        help="launch only these programs (repeatable)")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=PATH",
                        help="launch another program too, for example a variant of the calculator")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="extra environment for the launched programs, e.g. QT_LOGGING_RULES")
    parser.add_argument("--show-output", action="store_true", help="print what the programs write")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    return parser.parse_args()


def programs(build, also):
    found = [
        ("calculator", os.path.join(build, "app", "quillomar-bravelt")),
        ("floor", os.path.join(build, "bench", "floor", "bench_floor")),
        ("xcalc", shutil.which("xcalc") or "/usr/bin/xcalc"),
    ] + [tuple(item.split("=", 1)) for item in also]
    return [(name, path) for name, path in found if os.access(path, os.X_OK)], \
           [(name, path) for name, path in found if not os.access(path, os.X_OK)]


def start_xvfb():
    """Xvfb picks a free display itself and writes its number to a pipe."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True)
    os.close(write_end)
    text = b""
    while not text.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], 10)
        chunk = os.read(read_end, 64) if ready else b""
        if not chunk:
            os.close(read_end)
            stop(xvfb)
            sys.exit("Xvfb did not start")
        text += chunk
    os.close(read_end)
    return xvfb, ":" + text.decode().strip()


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run_in_session(script):
    """Runs `script --inner` with this run's arguments on an Xvfb of its own
    and in a session bus of its own; returns its exit status."""
    xvfb, display = start_xvfb()
    # A clean environment, so nothing from the caller's desktop leaks in.
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "LANG": "C.UTF-8"}
    command = ["dbus-run-session", "--", sys.executable, os.path.abspath(script), "--inner"] + sys.argv[1:]
    session = subprocess.Popen(command, env=env)
    try:
        return session.wait()
    except KeyboardInterrupt:
        session.send_signal(signal.SIGINT)
        session.wait()
        return 130
    finally:
        stop(xvfb)


def launch_environment(runtime, extra):
    """What every launched program gets, inside run_in_session: the display
    and bus of this run, and a runtime folder of its own."""
    env = {
        "PATH": os.environ["PATH"],
        "DISPLAY": os.environ["DISPLAY"],
        "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
        "LANG": "C.UTF-8",
        "XDG_RUNTIME_DIR": runtime,
        "QT_QPA_PLATFORM": "xcb",
    }
    env.update(dict(item.split("=", 1) for item in extra))
    return env


def launch(probe, path, env, show_output):
    """One launch under the probe; returns its figures, or None."""
    process = subprocess.Popen([probe, "--settle-ms", "1000", "--timeout-ms", "10000", "--", path],
                               env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    try:
        out, err = process.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        # SIGTERM lets the probe end the program before it goes.
        stop(process)
        out, err = process.communicate()
    if show_output and err.strip():
        print(err.rstrip(), file=sys.stderr)
    figures = dict(field.split("=", 1) for field in out.split() if "=" in field)
    if "error" in figures or "map_ms" not in figures:
        print(f"  {os.path.basename(path)}: {figures.get('error', 'no figures')}\n{err.rstrip()}", file=sys.stderr)
        return None
    return {key: float(value) for key, value in figures.items()}


def inner(args):
    probe = os.path.join(args.build, "bench", "bench_startup_probe")
    if not os.access(probe, os.X_OK):
        sys.exit(f"{probe} is missing: build the bench_startup_probe target")
    present, missing = programs(args.build, args.also)
    if args.only:
        chosen = set(args.only) | {item.split("=", 1)[0] for item in args.also}
        present = [(name, path) for name, path in present if name in chosen]
    for name, path in missing:
        print(f"note: {name} ({path}) is not built or installed and is left out", file=sys.stderr)
    if not present:
        sys.exit("nothing to launch")

    runtime = tempfile.mkdtemp(prefix="startup-runtime-")
    base_env = launch_environment(runtime, args.env)

    results = {name: [] for name, _ in present}
    try:
        for round_number in range(args.rounds + 1):
            # Each round starts with a different program, so none always
            # runs right after the same other one.
            shift = round_number % len(present)
            for name, path in present[shift:] + present[:shift]:
                home = tempfile.mkdtemp(prefix="startup-home-")
                try:
                    figures = launch(probe, path, dict(base_env, HOME=home), args.show_output)
                finally:
                    shutil.rmtree(home, ignore_errors=True)
                if figures and round_number > 0:
                    results[name].append(figures)
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    report(results, args.rounds)
    return 0


def report(results, rounds):
    print(f"Start-up under Xvfb, {rounds} rounds after a warm-up; medians are compared with the floor's.")
    floor = results.get("floor") or []
    for key, heading, unit, divisor in FIGURES:
        print(f"\n{heading} ({unit})")
        print(f"  {'':16}{'median':>9}{'min':>9}{'max':>9}{'vs floor':>10}  launches")
        floor_median = statistics.median(f[key] for f in floor) / divisor if floor else None
        for name, runs in results.items():
            values = [run[key] / divisor for run in runs if run.get(key, -1) >= 0]
            if not values:
                print(f"  {name:16}{'-':>9}")
                continue
            median = statistics.median(values)
            ratio = f"{median / floor_median:9.2f}x" if floor_median else f"{'-':>10}"
            print(f"  {name:16}{median:9.1f}{min(values):9.1f}{max(values):9.1f}{ratio}  {len(values)}")


def main():
    args = parse_args()
    return inner(args) if args.inner else run_in_session(__file__)


if __name__ == "__main__":
    sys.exit(main())
