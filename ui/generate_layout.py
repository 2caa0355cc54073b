#!/usr/bin/env python3
"""Turns a Qt Designer form of the calculator's own controls into a C++ header of constexpr data
(the types of common/layout.h), so that every toolkit layer builds the window from the one stored
layout.

Usage: generate_layout.py FORM.ui OUTPUT.h

It knows the widget classes TForm, TLabel, TEdit and TButton, and for each only the properties
and value forms the layers honour. Anything else (another widget, property, value form, a layout,
a connection, a tab stop that names no control) stops it with an error that names the widget and
the property, and exit status 1, so that an edit in Designer cannot be dropped silently.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree


class LayoutError(Exception):
    """What the generator refuses, said in the form's own terms."""


CONTROL_KINDS = {"TLabel": "Label", "TEdit": "Edit", "TButton": "Button"}

# The properties each class may carry, with the value form each must have.
COMMON_CONTROL = {"geometry": "rect", "font": "font", "fontPixelSize": "number"}
PROPERTIES = {
    "TForm": {
        # Designer's canvas for the form, which it always writes: kept at the outer size.
        "geometry": "rect",
        "outerGeometry": "rect",
        "windowTitle": "string",
        "color": "color",
        "font": "font",
        "fontPixelSize": "number",
    },
    "TLabel": dict(COMMON_CONTROL, text="string", color="color", fontColor="color",
                   buddy="cstring"),
    "TEdit": dict(COMMON_CONTROL, text="string"),
    "TButton": dict(COMMON_CONTROL, text="string", hint="string", pointer="cursor"),
}
REQUIRED = {
    "TForm": ["outerGeometry", "windowTitle", "color", "font", "fontPixelSize"],
    "TLabel": ["geometry"],
    "TEdit": ["geometry"],
    "TButton": ["geometry"],
}
# A cursor is a string naming one of these, since Designer keeps no enumeration of its own.
CURSORS = {"crDefault", "crDrag", "crCross"}
# Designer's translation notes on a string change nothing shown.
STRING_ATTRIBUTES = {"notr", "comment", "extracomment"}
TOP_LEVEL = {"class", "widget", "customwidgets", "tabstops", "resources", "connections"}
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*\Z")
INTEGER = re.compile(r"-?[0-9]+\Z")


def where(widget, name=None):
    place = f'widget "{widget.get("name")}" ({widget.get("class")})'
    return f'{place}, property "{name}"' if name else place


def only_children(element, names, context):
    found = {}
    for child in element:
        if child.tag not in names:
            raise LayoutError(f"{context}: unknown element <{child.tag}>")
        if child.tag in found:
            raise LayoutError(f"{context}: <{child.tag}> given twice")
        found[child.tag] = child
    missing = [name for name in names if name not in found]
    if missing:
        raise LayoutError(f"{context}: missing <{missing[0]}>")
    return found


def integer(element, context, low=None, high=None):
    text = (element.text or "").strip()
    if not INTEGER.match(text):
        raise LayoutError(f"{context}: <{element.tag}> is not a whole number: {text!r}")
    number = int(text)
    if (low is not None and number < low) or (high is not None and number > high):
        raise LayoutError(f"{context}: <{element.tag}> {number} is outside {low}..{high}")
    return number


def no_attributes(element, context, allowed=()):
    for attribute in element.attrib:
        if attribute not in allowed:
            raise LayoutError(f'{context}: unknown attribute "{attribute}" on <{element.tag}>')


def read_value(value, form, context):
    """The value of one property, whose single child element must be of form `form`."""
    tag = "string" if form == "cursor" else form
    if value.tag != tag:
        raise LayoutError(f"{context}: expected a <{tag}> value, found <{value.tag}>")
    if form == "rect":
        no_attributes(value, context)
        parts = only_children(value, ["x", "y", "width", "height"], context)
        return (integer(parts["x"], context), integer(parts["y"], context),
                integer(parts["width"], context, 0), integer(parts["height"], context, 0))
    if form == "color":
        # Designer writes alpha="255" for an opaque colour; a layout has no other.
        no_attributes(value, context, ("alpha",))
        if value.get("alpha", "255") != "255":
            raise LayoutError(f"{context}: a colour must be opaque (alpha 255)")
        parts = only_children(value, ["red", "green", "blue"], context)
        return tuple(integer(parts[name], context, 0, 255) for name in ("red", "green", "blue"))
    if form == "font":
        no_attributes(value, context)
        parts = only_children(value, ["family"], context)
        family = (parts["family"].text or "").strip()
        if not family:
            raise LayoutError(f"{context}: the font has no family")
        return family
    if form == "number":
        no_attributes(value, context)
        if len(value):
            raise LayoutError(f"{context}: <number> holds elements")
        return integer(value, context, 1, 1000)
    if form == "string":
        no_attributes(value, context, STRING_ATTRIBUTES)
        if len(value):
            raise LayoutError(f"{context}: <string> holds elements")
        return value.text or ""
    if form == "cstring":
        no_attributes(value, context)
        text = (value.text or "").strip()
        if not IDENTIFIER.match(text):
            raise LayoutError(f"{context}: {text!r} is not a control's name")
        return text
    if form == "cursor":
        text = read_value(value, "string", context).strip()
        if text not in CURSORS:
            raise LayoutError(f"{context}: unknown cursor {text!r}, known: "
                              + ", ".join(sorted(CURSORS)))
        return text
    raise AssertionError(form)


def read_properties(widget):
    kind = widget.get("class")
    known = PROPERTIES[kind]
    properties = {}
    for element in widget:
        if element.tag == "widget":
            continue
        if element.tag != "property":
            raise LayoutError(f"{where(widget)}: unknown element <{element.tag}>")
        name = element.get("name")
        context = where(widget, name)
        no_attributes(element, context, ("name", "stdset"))
        if name not in known:
            raise LayoutError(f"{context}: unknown property, known: " + ", ".join(sorted(known)))
        if name in properties:
            raise LayoutError(f"{context}: given twice")
        if len(element) != 1:
            raise LayoutError(f"{context}: a property holds exactly one value")
        properties[name] = read_value(element[0], known[name], context)
    for name in REQUIRED[kind]:
        if name not in properties:
            raise LayoutError(f"{where(widget, name)}: missing")
    return properties


def check_widget_head(widget, kinds):
    kind = widget.get("class")
    name = widget.get("name") or ""
    if kind not in kinds:
        raise LayoutError(f'widget "{name}": unknown class "{kind}", known: '
                          + ", ".join(sorted(kinds)))
    if not IDENTIFIER.match(name):
        raise LayoutError(f'widget "{name}" ({kind}): the name is not a C++ identifier')
    no_attributes(widget, where(widget), ("class", "name"))


def read_form(path):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise LayoutError(f"not well-formed XML: {error}") from None
    if root.tag != "ui":
        raise LayoutError(f"the root element is <{root.tag}>, not <ui>")
    for element in root:
        if element.tag not in TOP_LEVEL:
            raise LayoutError(f"unknown element <{element.tag}> in <ui>")
        if element.tag in ("resources", "connections") and len(element):
            raise LayoutError(f"<{element.tag}> must be empty: the layers know none")
    widgets = root.findall("widget")
    if len(widgets) != 1:
        raise LayoutError("the form must have exactly one top-level widget")
    top = widgets[0]
    check_widget_head(top, {"TForm"})
    form = read_properties(top)
    canvas = form.get("geometry")
    outer = form["outerGeometry"]
    if canvas and canvas != (0, 0) + outer[2:]:
        raise LayoutError(f'{where(top, "geometry")}: Designer\'s canvas {canvas[2]}x{canvas[3]} '
                          f"at {canvas[0]},{canvas[1]} must stand at 0,0 with the window's outer "
                          f"size {outer[2]}x{outer[3]} (outerGeometry): set both")

    controls = []
    names = set()
    for widget in top.findall("widget"):
        check_widget_head(widget, CONTROL_KINDS)
        if widget.find("widget") is not None:
            raise LayoutError(f"{where(widget)}: a control holds no other widget")
        name = widget.get("name")
        if name in names or name == top.get("name"):
            raise LayoutError(f"{where(widget)}: the name is used twice")
        names.add(name)
        controls.append((widget, read_properties(widget)))

    for customwidget in root.iterfind("customwidgets/customwidget"):
        kind = customwidget.findtext("class")
        if kind not in PROPERTIES:
            raise LayoutError(f'custom widget "{kind}": unknown class')

    tab_order = [(stop.text or "").strip() for stop in root.iterfind("tabstops/tabstop")]
    reached = {widget.get("name") for widget, _ in controls
               if widget.get("class") in ("TEdit", "TButton")}
    for name in tab_order:
        if name not in reached:
            raise LayoutError(f'tab stop "{name}": names no field or button of the form')
    if len(set(tab_order)) != len(tab_order):
        raise LayoutError("a tab stop is given twice")
    for widget, _ in controls:
        if widget.get("name") in reached and widget.get("name") not in tab_order:
            raise LayoutError(f"{where(widget)}: missing from the tab stops")

    for widget, properties in controls:
        buddy = properties.get("buddy")
        if buddy is not None and buddy not in names:
            raise LayoutError(f'{where(widget, "buddy")}: names no control of the form')
    return top, form, controls, tab_order


def cpp_string(text):
    """A plain char literal of `text`'s UTF-8 bytes; octal escapes stay right whatever follows."""
    out = []
    for byte in text.encode("utf-8"):
        character = chr(byte)
        if character in '"\\?':
            out.append("\\" + character)
        elif 0x20 <= byte < 0x7F:
            out.append(character)
        else:
            out.append(f"\\{byte:03o}")
    literal = '"' + "".join(out) + '"'
    readable = text.isascii() or not text.isprintable() or "*/" in text
    return literal if readable else f"{literal} /* {text} */"


def cpp_rect(rect):
    return "{ %d, %d, %d, %d }" % rect


def cpp_colour(colour):
    return "common::Rgb { %d, %d, %d }" % colour if colour else "std::nullopt"


def render(path, top, form, controls, tab_order):
    unit = os.path.splitext(os.path.basename(path))[0]
    if not IDENTIFIER.match(unit):
        raise LayoutError(f'the file name "{unit}" cannot name a namespace')
    lines = [
        f"// Generated from {os.path.basename(path)} by generate_layout.py at build time; do not "
        "edit.",
        "// Texts are UTF-8 bytes in plain char literals, the same under every compiler.",
        "#pragma once",
        "",
        '#include "common/layout.h"',
        "",
        "#include <array>",
        "#include <optional>",
        "#include <string_view>",
        "",
        f"namespace ui::{unit} {{",
        "",
        "// The controls in the order the window creates them.",
        f"inline constexpr std::array<common::ControlLayout, {len(controls)}> Controls {{ {{",
    ]
    for widget, properties in controls:
        name = widget.get("name")
        kind = CONTROL_KINDS[widget.get("class")]
        tab = f"{tab_order.index(name)}" if name in tab_order else "std::nullopt"
        cursor = "TCursor::" + properties.get("pointer", "crDefault")
        lines += [
            "    {",
            f'        .name = "{name}",',
            f"        .kind = common::ControlKind::{kind},",
            f"        .rect = {cpp_rect(properties['geometry'])},",
            f"        .text = {cpp_string(properties.get('text', ''))},",
            f"        .color = {cpp_colour(properties.get('color'))},",
            f"        .fontColor = {cpp_colour(properties.get('fontColor'))},",
            f"        .fontFamily = {cpp_string(properties.get('font', form['font']))},",
            f"        .fontPixelSize = {properties.get('fontPixelSize', form['fontPixelSize'])},",
            f"        .hint = {cpp_string(properties.get('hint', ''))},",
            f"        .cursor = {cursor},",
            f"        .tabPosition = {tab},",
            f"        .buddy = \"{properties.get('buddy', '')}\",",
            "    },",
        ]
    lines += ["} };", "", "// The names of the controls Tab visits, in order."]
    lines.append(f"inline constexpr std::array<std::string_view, {len(tab_order)}> TabOrder {{")
    lines += [f'    "{name}",' for name in tab_order]
    lines += ["};", "", "// Each control by its name."]
    for index, (widget, _) in enumerate(controls):
        lines.append(f"inline constexpr const common::ControlLayout& {widget.get('name')} "
                     f"= Controls[{index}];")
    lines += [
        "",
        "// The window.",
        "inline constexpr common::FormLayout Form {",
        f'    .name = "{top.get("name")}",',
        f"    .outerRect = {cpp_rect(form['outerGeometry'])},",
        f"    .caption = {cpp_string(form['windowTitle'])},",
        f"    .color = {cpp_colour(form['color'])},",
        f"    .fontFamily = {cpp_string(form['font'])},",
        f"    .fontPixelSize = {form['fontPixelSize']},",
        "    .controls = Controls,",
        "    .tabOrder = TabOrder,",
        "};",
        "",
        f"}} // namespace ui::{unit}",
        "",
    ]
    return "\n".join(lines)


def main(arguments):
    if len(arguments) != 3:
        print(f"usage: {arguments[0]} FORM.ui OUTPUT.h", file=sys.stderr)
        return 2
    source, output = arguments[1], arguments[2]
    try:
        header = render(source, *read_form(source))
    except (LayoutError, OSError) as error:
        print(f"{source}: error: {error}", file=sys.stderr)
        return 1
    # Written whole or not at all, so that a failed run leaves no header for the build to take.
    partial = output + ".partial"
    with open(partial, "w", encoding="utf-8", newline="\n") as file:
        file.write(header)
    os.replace(partial, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
