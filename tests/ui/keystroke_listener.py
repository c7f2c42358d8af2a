#!/usr/bin/python3
"""Listens to every key as a screen reader does (synchronous and able to consume it), so that
the program's keys wait on an assistive tool's answer; it consumes none. Runs until killed."""
import pyatspi


def heard(event):
    return False  # not consumed: the key goes on to the program


pyatspi.Registry.registerKeystrokeListener(
    heard, mask=pyatspi.allModifiers(), synchronous=True, preemptive=True)
pyatspi.Registry.start()
