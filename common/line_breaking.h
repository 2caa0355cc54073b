#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace common {

// How a toolkit draws a message: the widths it measures in the font it draws with, and which
// characters it draws over the one before.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;

    // The width, in pixels, of `run` drawn alone on one line: one UTF-16 unit, a surrogate pair or
    // a whole line of the message. A run's width need not be the sum of its characters' widths.
    virtual double Width(std::u16string_view run) = 0;

    // Whether `character` is a mark drawn with the character before it, never first on a line.
    virtual bool IsMark(char16_t character) = 0;
};

// One line of a broken message: where it starts in the message and how many UTF-16 units it
// shows, without the line break of the message's own that may end it.
struct LineSpan {
    std::size_t start = 0;
    std::size_t length = 0;

    friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// A message broken into lines, in its own order; at least one line, empty for an empty message.
struct BrokenLines {
    std::vector<LineSpan> lines;
    double widest = 0; // the widest line as drawn, less the spaces at its end
    bool brokenInsideAWord = false; // whether a line ends inside a run with no space
};

// Breaks `message` into lines no wider than `width` pixels as `measure` measures them: at the
// message's own line breaks ("\r\n", "\r" or "\n"), after the last space that fits, or, in a run
// with no space, before the character that would not fit; never inside a surrogate pair or before
// a mark, and never before a line's first character, which stands alone if it is wider than
// `width`. Spaces at a line's end hang past it. Each line is measured whole before it is taken,
// so that a toolkit whose widths do not add up draws no line wider than `width`; each distinct
// character is measured once, so that a message of a million characters breaks in tens of
// milliseconds. Throws std::bad_alloc when there is no memory for the lines.
BrokenLines BreakIntoLines(std::u16string_view message, double width, TextMeasure& measure);

} // namespace common
