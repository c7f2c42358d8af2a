#!/usr/bin/python3
"""Walks the running program's accessibility tree as a screen reader does and drives it by
keys: what it is told of N, the table, the plane, the button and the boxes, and what it hears
when N is stepped, when a solve is reported and after a cell that is no integer.
Usage: accessibility_test.py EVENTS_LOG (what accessibility_events.py writes)."""
import subprocess
import sys
import time

import pyatspi

events_log = sys.argv[1]
TITLE = "Задача о красно-синих точках"
failures = []


def check(condition, what):
    print(("ok: " if condition else "FAILED: ") + what)
    if not condition:
        failures.append(what)


def wait_for(find, what, tries=300):
    """Polls for up to thirty seconds, as the program on a busy machine may be slow."""
    for _ in range(tries):
        try:
            found = find()
        except Exception:
            found = None
        if found:
            return found
        time.sleep(0.1)
    print("FAILED: " + what)
    sys.exit(1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Redblue":
            return app
    return None


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRoleName() == role and
        (name is None or a.name == name))


def heard(prefix):
    with open(events_log, encoding="utf-8") as log:
        return [line.rstrip("\n") for line in log if line.startswith(prefix)]


def value_events_of(name):
    return [line.split("|")[3] for line in heard("object:property-change:accessible-value")
            if line.split("|")[1:3] == ["spin button", name]]


app = wait_for(program, "the program is not on the accessibility bus")
window = wait_for(lambda: find(app, "frame", TITLE) or find(app, "filler", TITLE) or
                  find(app, "window", TITLE), "no window named " + TITLE)

# N: a spin button with its value and range, and named arrows.
n = wait_for(lambda: find(window, "spin button", "N"), "N is no spin button named N")
value = n.queryValue()
check((value.currentValue, value.minimumValue, value.maximumValue) == (3, 1, 100),
      "N is 3 of 1 to 100 (%s of %s to %s)" %
      (value.currentValue, value.minimumValue, value.maximumValue))
wait_for(lambda: n.getState().contains(pyatspi.STATE_FOCUSED), "N has no focus at start")
for arrow in ("Больше", "Меньше"):
    check(find(window, "push button", arrow) is not None, "an arrow named " + arrow)

# The table: headings as column headers, rows numbered as row headers, the cells' texts.
table_object = find(window, "table")
check(table_object is not None, "the point table is a table")
table = table_object.queryTable()
headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
check(headers == ["крX", "крY", "синX", "синY"], "column headers %s" % headers)
check(table.getRowHeader(0).name == "1", "row 1 has the header 1")
first_row = [table.getAccessibleAt(0, c).name for c in range(table.nColumns)]
check(first_row == ["-60", "40", "40", "20"], "row 1 holds %s" % first_row)

# The plane: a picture with a name; nothing drawn on it yet.
plane = find(window, "image", "Координатная плоскость")
check(plane is not None, "the plane is an image named Координатная плоскость")
check(plane is not None and plane.description == "", "the plane's description is empty at start")
check(find(window, "push button", "Ввести") is not None, "the button Ввести")

# N stepped from 3 to 10 by Up: each value told.
keys(*["Up"] * 7)
wait_for(lambda: "10" in value_events_of("N"), "stepping N to 10 was not told (heard %s)" %
         value_events_of("N"))
check(value_events_of("N")[-7:] == [str(v) for v in range(4, 11)],
      "each step told: %s" % value_events_of("N")[-7:])
keys(*["Down"] * 7)
wait_for(lambda: n.queryValue().currentValue == 3, "N back at 3")

# A solve: the result box is an alert with the focus on OK, and the plane tells what it shows.
keys("Tab", "Tab", "space")
alert = wait_for(lambda: find(app, "alert", "Redblue"), "the result box is no alert named Redblue")
check(alert.description == "отрезки для минимальной суммы 1-3;2-1;3-2;",
      "the alert tells the answer (%r)" % alert.description)
ok = wait_for(lambda: find(alert, "push button", "OK"), "the alert has no OK button")
wait_for(lambda: ok.getState().contains(pyatspi.STATE_FOCUSED), "OK has no focus in the alert")
wait_for(lambda: "1-3: 120.0" in plane.description,
         "the plane's description has no segments (%r)" % plane.description)
check(plane.description.split("\n")[:2] == ["красная 1: (-60, 40)", "синяя 1: (40, 20)"],
      "the plane's description begins with the dots (%r)" % plane.description[:60])
keys("Return")
wait_for(lambda: find(app, "alert") is None, "Enter did not close the alert")

# A cell that is no integer: once its error box has closed, the reader hears that cell.
keys("shift+Tab")  # back from the button to the table
wait_for(lambda: table_object.getState().contains(pyatspi.STATE_FOCUSED) or any(
    table.getAccessibleAt(r, c).getState().contains(pyatspi.STATE_FOCUSED)
    for r in range(3) for c in range(4)), "Shift+Tab did not reach the table")
keys("ctrl+Home", "Down", "Right", "a", "b", "c", "Return", "Tab", "space")
error = wait_for(lambda: find(app, "alert", "Redblue"), "no error box for the cell 'abc'")
check(error.description == "'abc' is not a valid integer value.",
      "the error box tells the failure (%r)" % error.description)
before = len(heard("object:state-changed:focused"))
keys("Return")


def last_focus():
    focused = heard("object:state-changed:focused")[before:]
    return focused[-1] if focused else ""


wait_for(lambda: last_focus().split("|")[1:3] == ["table cell", "abc"],
         "after the error box the reader was not told last of the cell 'abc' (heard %s)" %
         heard("object:state-changed:focused")[before:])
told = last_focus()
# Data row 2, крY: the second row and column of the table's cells.
check(told.split("|")[4] == "row 1 column 1", "the cell told with its place (%s)" % told)

if failures:
    print("%d of the checks failed" % len(failures))
    sys.exit(1)
print("PASSED: a screen reader is told N, the table, the plane, the boxes and the bad cell")
