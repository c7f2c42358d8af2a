#!/usr/bin/python3
"""Writes what a screen reader hears, one event a line: focus given, values and descriptions
changed, with the object's role, name and value (a table cell also with its row and column).
Usage: accessibility_events.py LOG. Runs until killed."""
import sys

import pyatspi

log = open(sys.argv[1], "w", encoding="utf-8")


def value_of(accessible):
    try:
        return str(int(accessible.queryValue().currentValue))
    except Exception:
        return ""


def place_of(accessible):
    """A cell's row and column among the table's cells, counted from 0."""
    try:
        table = accessible.parent.queryTable()
        index = accessible.getIndexInParent()
        return "row %d column %d" % (table.getRowAtIndex(index), table.getColumnAtIndex(index))
    except Exception:
        return ""


def heard(event):
    if event.type.startswith("object:state-changed:focused") and not event.detail1:
        return
    source = event.source
    try:
        line = "|".join([event.type, source.getRoleName(), source.name, value_of(source),
                         place_of(source), source.description.replace("\n", "\\n")])
    except Exception as error:  # the object went away meanwhile
        line = "%s|gone|%s" % (event.type, error)
    log.write(line + "\n")
    log.flush()


pyatspi.Registry.registerEventListener(
    heard, "object:state-changed:focused", "object:property-change:accessible-value",
    "object:property-change:accessible-description", "object:property-change:accessible-name",
    "window:activate")
log.write("listening\n")
log.flush()
pyatspi.Registry.start()
