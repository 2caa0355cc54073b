#!/usr/bin/python3
"""A screen reader's stand-in for bench/error_box.sh, on the accessibility bus (AT-SPI).

When an alert or a dialog shows, it reads it as a screen reader announces one: the name, role
and description of the box and of everything inside it, and the whole text of each part that has
text. Then it presses the box's button, so that the benchmark knows the box has been read. Prints
"listening" once it is registered for the events, and one line per box read.
"""
import sys

import pyatspi

BOX_ROLES = {pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG}


def parts(accessible):
    """The accessible and all its descendants, depth first."""
    yield accessible
    for child in accessible:
        if child is not None:
            yield from parts(child)


def read_and_answer(box):
    """Reads every text of `box` whole, presses its first push button; the characters read."""
    characters = 0
    button = None
    for part in parts(box):
        characters += len(part.name) + len(part.description) + len(part.getRoleName())
        try:
            text = part.queryText()
            characters += len(text.getText(0, -1))
        except NotImplementedError:
            pass
        if button is None and part.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            button = part
    if button is not None:
        button.queryAction().doAction(0)
    return characters


def on_showing(event):
    if not event.detail1:
        return
    try:
        if event.source.getRole() not in BOX_ROLES:
            return
        print(f"read {read_and_answer(event.source)} characters", flush=True)
    except Exception as failure:  # the box may close while it is read
        print(f"could not read the box: {failure}", file=sys.stderr, flush=True)


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
print("listening", flush=True)
pyatspi.Registry.start()
