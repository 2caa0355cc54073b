#!/usr/bin/python3
"""An assistive technology on the accessibility bus (AT-SPI), asking what a screen reader asks.

It registers for every object, focus and window event, as Orca does, and for each one reads its
source: name, role, states and, where the source has text, its length, the whole text, the caret,
the line at the caret and every selection. What it hears goes to the file named by its argument, a
line each, flushed at once so that the walk driving the window can wait for it:

    notification WORDS     a notification showed (an answer spoken)
    alert TITLE LENGTH     an alert showed, and its message, LENGTH characters, was read whole

Prints "listening" once registered. On SIGTERM it stops, prints how many events it read and how
many sources were gone before it could ask, and exits 0; a question the program answers wrongly
(a caret or a selection outside its text) makes it exit 1.

    tests/qt/assistive_client.py HEARD-FILE
"""
import signal
import sys

import pyatspi
from gi.repository import GLib

heard = open(sys.argv[1], "w", encoding="utf-8")
counts = {"events": 0, "gone": 0}
faults = []


def ask_text(source):
    """Reads the text of `source` as a screen reader does; records offsets out of range."""
    try:
        text = source.queryText()
    except NotImplementedError:
        return None
    length = text.characterCount
    whole = text.getText(0, -1)
    caret = text.caretOffset
    selections = [text.getSelection(index) for index in range(text.getNSelections())]
    # A field may change between two questions, as typing goes on: offsets are held against the
    # longer of its lengths before and after.
    length = max(length, text.characterCount)
    if not 0 <= caret <= length:
        faults.append(f"{source.getRoleName()}: caret {caret} outside 0..{length}")
    else:
        text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)
    for start, end in selections:
        if not 0 <= start <= end <= length:
            faults.append(f"{source.getRoleName()}: selection {start}..{end} outside 0..{length}")
    return whole


def message_of(box):
    """The message of an alert as a screen reader reads it: the text of its label."""
    label = pyatspi.findDescendant(box, lambda part: part.getRole() == pyatspi.ROLE_LABEL)
    if label is None:
        return ""
    whole = ask_text(label)
    return label.name if whole is None else whole


def on_event(event):
    counts["events"] += 1
    try:
        source = event.source
        name = source.name
        role = source.getRole()
        source.getState().getStates()
        ask_text(source)
        if event.type == "object:state-changed:showing" and event.detail1:
            if role == pyatspi.ROLE_NOTIFICATION:
                print(f"notification {name}", file=heard, flush=True)
            elif role == pyatspi.ROLE_ALERT:
                print(f"alert {name} {len(message_of(source))}", file=heard, flush=True)
    except Exception:  # the source went before the question reached it
        counts["gone"] += 1


def stop():
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


for kind in ["object:", "focus:", "window:"]:
    pyatspi.Registry.registerEventListener(on_event, kind)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
print("listening", flush=True)
pyatspi.Registry.start()
print(f"read {counts['events']} events; {counts['gone']} sources gone before asked")
for fault in faults:
    print(f"fault: {fault}", file=sys.stderr)
sys.exit(1 if faults else 0)
