#!/usr/bin/python3
"""An assistive technology on the accessibility bus (AT-SPI), asking what a screen reader asks.

It registers for every object, focus and window event, as Orca does, and for each one reads its
source: name, role, states and, where the source has text, its length, the whole text, the caret,
the line at the caret and every selection. What it hears goes to the file named by its argument, a
line each, flushed at once so that the walk driving the window can wait for it:

    notification WORDS         a notification showed (an answer spoken)
    alert TITLE LENGTH TEXT    an alert showed, and its message was read whole: LENGTH characters,
                               TEXT with backslash, line feed and carriage return written \\, \n
                               and \r; "alert TITLE unread" where it has no text to read

Prints "listening" once registered. On SIGTERM it stops, prints how many events it read and how
many sources were gone before it could ask, and exits 0. Only an error that says the object or
its program has left the bus counts as a source gone; any other unanswered question (an error
reply, a window that does not answer in time, an answer of the wrong type, a fault of this client)
is a fault, as is a wrong answer (a caret or a selection outside its text, a text whose length is
not the length given): a fault makes it exit 1, naming each.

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
    given = text.characterCount
    whole = text.getText(0, -1)
    caret = text.caretOffset
    selections = [text.getSelection(index) for index in range(text.getNSelections())]
    # A field may change between two questions, as typing goes on: the text read is held to the
    # length given only when the length stayed, and offsets against the longer of the two.
    after = text.characterCount
    if given == after and len(whole) != given:
        faults.append(f"{source.getRoleName()}: a text of {given} characters read as {len(whole)}")
    length = max(given, after)
    if not 0 <= caret <= length:
        faults.append(f"{source.getRoleName()}: caret {caret} outside 0..{length}")
    else:
        text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)
    for start, end in selections:
        if not 0 <= start <= end <= length:
            faults.append(f"{source.getRoleName()}: selection {start}..{end} outside 0..{length}")
    return whole


def message_of(box):
    """The message of an alert as a screen reader reads it, the text of its label; None where it
    has no label to read, a fault."""
    label = pyatspi.findDescendant(box, lambda part: part.getRole() == pyatspi.ROLE_LABEL)
    if label is None:
        faults.append(f"alert {box.name}: no label holds its message")
        return None
    whole = ask_text(label)
    return label.name if whole is None else whole


def written(text):
    """`text` on one line: backslash, line feed and carriage return escaped."""
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r")


# What an error says when the object asked about, or its whole program, has left the bus (the
# object was destroyed, or the window closed, before the question reached it): the AT-SPI
# library's own word for a program gone, and the messages of the D-Bus errors UnknownObject,
# UnknownMethod for an object path no longer served, ServiceUnknown, NameHasNoOwner, and NoReply
# where the program left the bus before it answered.
GONE = ("The application no longer exists", "No such object path", "No such interface",
        "was not provided by any .service files", "Could not get owner of name",
        "is not activatable", "disconnected from message bus without replying")


# The AT-SPI library's word for a question that got no reply, whether the program is busy or it
# left the bus while the question was on its way (D-Bus's NoReply in both cases).
NO_REPLY = "The process appears to be hung"


def program_ended(source):
    """Whether the program that serves `source` has left the bus: D-Bus knows no process for it."""
    try:
        source.get_process_id()  # asked of the bus each time
    except GLib.Error:
        return True
    return False


def gone(error, source):
    """Whether `error`, raised by a question about `source`, says that its object is gone."""
    if not isinstance(error, GLib.Error):
        return False
    if NO_REPLY in error.message:
        return source is not None and program_ended(source)
    return any(mark in error.message for mark in GONE)


def on_event(event):
    counts["events"] += 1
    source = None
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
                message = message_of(source)
                read = "unread" if message is None else f"{len(message)} {written(message)}"
                print(f"alert {name} {read}", file=heard, flush=True)
    except Exception as error:  # pylint: disable=broad-except: each is judged here
        if gone(error, source):
            counts["gone"] += 1
        else:
            faults.append(f"{event.type}: unanswered: {type(error).__name__}: {error}")


def stop():
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


# A question waits as long as D-Bus itself waits for a reply (25 s), not the AT-SPI library's
# 0.8 s, after which it calls a program hung: a window slowed down by the sanitizers on a loaded
# machine is slow, not hung. A window that never answers still fails, by the test's own timeout.
pyatspi.setTimeout(25000, 25000)
for kind in ["object:", "focus:", "window:"]:
    pyatspi.Registry.registerEventListener(on_event, kind)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
print("listening", flush=True)
pyatspi.Registry.start()
print(f"read {counts['events']} events; {counts['gone']} sources gone before asked")
for fault in faults:
    print(f"fault: {fault}", file=sys.stderr)
sys.exit(1 if faults else 0)
