#!/usr/bin/env python3
"""Reads through AT-SPI where the running calculator says each of its
controls is on the screen, and compares it with where the X server and the
screen show them, in the display's own pixels.

    screen_extents.py PID SCALE PLACES SCREENSHOTS

PLACES is what key_places prints: each control's place in the window's own
pixels. SCALE is the display pixels to one of those. The window must be
mapped and the program's accessibility on. Each check prints a line; any
mismatch makes the exit status 1. The "5" key's drawn rectangle is found
in two screenshots, before and while it is held down with the X server's
own pointer, left in SCREENSHOTS; the key that takes the focus by that
press must be told to be there too, as a magnifier that follows the focus
reads it.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid, scale, places_file, screenshots = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3], sys.argv[4]
failures = 0


def check(what, told, drawn, slack=1):
    """A rectangle told against the one drawn; rounding at a scale such as
    150 % may put an edge a pixel either way."""
    global failures
    same = all(abs(a - b) <= slack for a, b in zip(told, drawn))
    print(f"{'ok  ' if same else 'FAIL'} {what}: told {fmt(told)}, drawn {fmt(drawn)}")
    failures += not same


def fmt(rect):
    x, y, w, h = rect
    return f"{w}x{h}+{x}+{y}"


def extents(node):
    r = node.get_extents(Atspi.CoordType.SCREEN)
    return (r.x, r.y, r.width, r.height)


def application():
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"FAIL: no accessible application with process {pid} on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def x_geometry(window_id):
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window_id)],
                         capture_output=True, text=True, check=True).stdout
    fields = dict(line.split("=", 1) for line in out.split())
    return tuple(int(fields[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def drawn_difference(before, during):
    """The bounding box of every pixel that differs between two screenshots."""
    box = subprocess.run(["convert", before, during, "-compose", "difference", "-composite",
                          "-colorspace", "gray", "-threshold", "0", "-format", "%@", "info:"],
                         capture_output=True, text=True, check=True).stdout
    size, x, y = box.replace("+", " ").split()
    w, h = size.split("x")
    return (int(x), int(y), int(w), int(h))


places = {}
for line in open(places_file):
    fields = line.split()
    places[fields[0]] = {"place": tuple(int(v) for v in fields[1:5]), "name": " ".join(fields[6:])}

Atspi.init()
app = application()
nodes = list(walk(app))
frames = [n for n in nodes if n.get_role() == Atspi.Role.FRAME]
if len(frames) != 1:
    sys.exit(f"FAIL: {len(frames)} windows, not one")
window = frames[0]

window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True, check=True).stdout.split()[0]
wx, wy, ww, wh = x_geometry(window_id)
check("window", extents(window), (wx, wy, ww, wh), slack=0)


def on_screen(place):
    left, top, width, height = place
    return (wx + round(left * scale), wy + round(top * scale), round(width * scale), round(height * scale))


readouts = [n for n in nodes if n.get_role() == Atspi.Role.STATUS_BAR]
check("readout", extents(readouts[0]), on_screen(places["readout"]["place"]))

keys = {n.get_name(): n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON}
for caption, control in places.items():
    if caption in ("window", "readout"):
        continue
    key = keys.get(control["name"])
    if key is None:
        print(f"FAIL key {caption}: no push button named \"{control['name']}\"")
        failures += 1
        continue
    check(f"key {caption}", extents(key), on_screen(control["place"]))

# The keypad's panel, which the key list does not place, holds each of the
# keys that are its children, inside the window.
panels = [n for n in nodes if n.get_role() == Atspi.Role.PANEL]
px, py, pw, ph = extents(panels[0])
inside = px >= wx and py >= wy and px + pw <= wx + ww and py + ph <= wy + wh
own = [extents(k) for k in walk(panels[0]) if k.get_role() == Atspi.Role.PUSH_BUTTON]
holds = bool(own) and all(px <= kx and py <= ky and kx + kw <= px + pw and ky + kh <= py + ph
                          for kx, ky, kw, kh in own)
print(f"{'ok  ' if inside and holds else 'FAIL'} panel: told {fmt((px, py, pw, ph))}, "
      f"{'inside' if inside else 'not inside'} the window, "
      f"{'holding' if holds else 'not holding'} its {len(own)} keys")
failures += not (inside and holds)

# What a magnifier that follows the focus is told: the source of the focus
# event, read when the event comes.
focused = []


def on_focus(event):
    if event.detail1 == 1:
        focused.append((event.source.get_name(), extents(event.source)))


listener = Atspi.EventListener.new(on_focus)
listener.register("object:state-changed:focused")


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


five = on_screen(places["5"]["place"])
centre = (five[0] + five[2] // 2, five[1] + five[3] // 2)
before, during = f"{screenshots}/five-before.png", f"{screenshots}/five-held.png"
subprocess.run(["xdotool", "mousemove", str(centre[0]), str(centre[1])], check=True)
pump(0.5)
subprocess.run(["import", "-window", "root", before], check=True)
subprocess.run(["xdotool", "mousedown", "1"], check=True)
pump(0.8)
subprocess.run(["import", "-window", "root", during], check=True)
subprocess.run(["xdotool", "mouseup", "1"], check=True)
pump(0.3)
drawn = drawn_difference(before, during)
check("key 5 drawn held down", extents(keys[places["5"]["name"]]), drawn, slack=round(2 * scale))
if focused:
    name, told = focused[-1]
    check(f"focus event on \"{name}\"", told, drawn, slack=round(2 * scale))
else:
    print("FAIL focus: no focus event came when the key was pressed")
    failures += 1
sys.exit(1 if failures else 0)
