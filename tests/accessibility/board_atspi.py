#!/usr/bin/python3
"""The board through AT-SPI, as a screen reader meets it.

Run on a private D-Bus session under Xvfb (see CMakeLists.txt beside this file): starts lumvar,
finds the board's table (30 x 30, cells named), builds a circuit from the keyboard alone while
reading the cells and the focus events, measures it (Alt+P) and reads the ammeter's reading
from its cell. Every wait has a deadline; a failure says what was awaited.
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

DEADLINE = 30.0  # seconds for any one thing to appear
focused = []  # names of what took the focus, in order


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, find, seconds=DEADLINE):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under us while the program starts
            found = None
        if found:
            return found
        pump(0.1)
    fail("no " + what + " within %d s" % seconds)


def on_focus(event):
    if event.detail1:
        focused.append(event.source.name or "")


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find_board(app):
    return pyatspi.findDescendant(
        app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Plansza")


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=10)
        pump(0.15)


def cell_name(table, row, column):
    return table.getAccessibleAt(row, column).name


def place(table, palette_tabs, index, row, column):
    """Board focused: the current cell to (row, column), Tab to a palette, its cell `index`
    (three to a row), Enter, and back to the board."""
    key("ctrl+Home", *(["Down"] * row), *(["Right"] * column))
    key(*(["Tab"] * palette_tabs))
    key("Up", "Up", "Up", "Left", "Left", *(["Right"] * (index % 3)), *(["Down"] * (index // 3)))
    key("Return")
    key(*(["shift+Tab"] * palette_tabs))


def main():
    program = sys.argv[1]
    env = dict(os.environ)
    env.update({
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
        "QT_QPA_PLATFORM": "xcb",
        "XDG_CONFIG_HOME": tempfile.mkdtemp(prefix="lumvar-atspi-"),
        # The program is killed at the end: its recovery copy must not meet the next run.
        "XDG_STATE_HOME": tempfile.mkdtemp(prefix="lumvar-atspi-state-"),
        "LANGUAGE": "pl",
    })
    lumvar = subprocess.Popen([program], env=env)
    try:
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        app = wait_for("lumvar on the accessibility bus", lambda: find_application(lumvar.pid))
        board = wait_for("the board's table", lambda: find_board(app))
        table = board.queryTable()
        if (table.nRows, table.nColumns) != (30, 30):
            fail("the board is %d x %d" % (table.nRows, table.nColumns))
        if cell_name(table, 4, 5) != "puste, wiersz 5, kolumna 6":
            fail("cell (4, 5) says %r" % cell_name(table, 4, 5))

        # The splash goes 800 ms after the window shows; then the window takes the keys.
        wait_for("the splash to go", lambda: not pyatspi.findDescendant(
            app, lambda a: a.name == "splash", breadth_first=True) or None, 15)
        pump(1.0)
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(lumvar.pid)],
            capture_output=True, text=True, timeout=DEADLINE).stdout.split()
        if not window:
            fail("no window to type into")
        for w in window:
            subprocess.run(["xdotool", "windowfocus", w], timeout=10)
        board.queryComponent().grabFocus()
        pump(0.5)
        # The board has the focus first; moving the current cell moves the focus event.
        key("ctrl+Home", "Down", "Right")
        wait_for("a focus event for cell (1, 1)",
                 lambda: "puste, wiersz 2, kolumna 2" in focused, 10)

        # ┌ E A ┐
        # └ R ─ ┘
        wires, elements = 2, 1  # Tabs from the board to each palette
        for palette, index, row, column in [
            (wires, 0, 0, 0), (elements, 1, 0, 1), (elements, 3, 0, 2), (wires, 1, 0, 3),
            (wires, 3, 1, 0), (elements, 0, 1, 1), (wires, 2, 1, 2), (wires, 4, 1, 3),
        ]:
            place(table, palette, index, row, column)
        names = [cell_name(table, r, c) for r in (0, 1) for c in range(4)]
        expected_start = ["narożnik prawo-dół", "Źródło-1, ", "Amperomierz-1, zakres ",
                          "narożnik lewo-dół", "narożnik góra-prawo", "Opornik-1, ",
                          "przewód poziomy", "narożnik lewo-góra"]
        for name, start in zip(names, expected_start):
            if not name.startswith(start):
                fail("the board reads %r" % names)
        description = board.description
        if "w szeregu z" not in description:
            fail("the board's description is %r" % description)

        key("alt+p")  # measurement mode
        reading = wait_for("the ammeter's reading in its cell",
                           lambda: "odczyt" in cell_name(table, 0, 2) and cell_name(table, 0, 2), 10)
        # Back onto the ammeter: the focus event tells the reading too.
        focused.clear()
        board_focus = pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
        board_focus.queryComponent().grabFocus()
        key("ctrl+Home", "Right", "Right")
        wait_for("a focus event with the reading", lambda: reading in focused, 10)
        print("PASS:", reading, "|", description)
    finally:
        lumvar.terminate()
        try:
            lumvar.wait(10)
        except subprocess.TimeoutExpired:
            lumvar.kill()


if __name__ == "__main__":
    main()
