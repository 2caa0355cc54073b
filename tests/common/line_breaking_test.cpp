// The error box's line breaking, with widths of its own making: where lines end, that they cover
// the message in its own offsets, and that none draws wider than the box when the widths of a
// run do not add up, as under some font renderers.

#include "common/line_breaking.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr char16_t acute = 0x0301; // a combining mark
const std::u16string smile = u"\U0001F600"; // a surrogate pair

// Every character 10 pixels wide ("W" 20), and `between` more between two characters of a run,
// which a toolkit's width of a single character does not show.
class FixedWidths final : public common::TextMeasure {
public:
    explicit FixedWidths(double between = 0)
        : between_(between)
    {
    }

    double Width(std::u16string_view run) override
    {
        ++calls;
        double width = 0;
        int characters = 0;
        for (std::size_t at = 0; at < run.size(); ++at) {
            if (run[at] >= 0xDC00 && run[at] < 0xE000)
                continue;
            width += run[at] == u'W' ? 20 : 10;
            ++characters;
        }
        return characters > 1 ? width + between_ * (characters - 1) : width;
    }

    bool IsMark(char16_t character) override { return character == acute; }

    int calls = 0;

private:
    double between_;
};

std::vector<std::u16string> linesOf(std::u16string_view message, const common::BrokenLines& broken)
{
    std::vector<std::u16string> lines;
    for (const common::LineSpan& line : broken.lines)
        lines.emplace_back(message.substr(line.start, line.length));
    return lines;
}

// What every breaking keeps: the lines, with the message's own breaks between them, are the
// message; each is no wider than the width unless it is one character; the widest is theirs.
void expectLinesCoverAndFit(std::u16string_view message, double width,
    const common::BrokenLines& broken, FixedWidths& widths)
{
    ASSERT_FALSE(broken.lines.empty());
    std::size_t next = 0;
    double widest = 0;
    for (const common::LineSpan& line : broken.lines) {
        if (line.start != next) {
            const std::u16string_view between = message.substr(next, line.start - next);
            ASSERT_TRUE(between == u"\r\n" || between == u"\r" || between == u"\n")
                << "a gap before the line at " << line.start;
        }
        std::u16string_view shown = message.substr(line.start, line.length);
        while (!shown.empty() && shown.back() == u' ')
            shown.remove_suffix(1);
        const double drawn = widths.Width(shown);
        widest = std::max(widest, drawn);
        if (shown.size() > 1 && shown != smile) {
            EXPECT_LE(drawn, width) << "the line at " << line.start << " is too wide";
        }
        next = line.start + line.length;
    }
    EXPECT_EQ(next, message.size());
    EXPECT_EQ(broken.widest, widest);
}

struct Case {
    const char* what;
    std::u16string message;
    double width;
    double between; // see FixedWidths
    std::vector<std::u16string> lines;
    bool brokenInsideAWord;
};

TEST(LineBreakingTest, BreaksWhereAReaderExpects)
{
    const Case cases[] = {
        { "empty", u"", 100, 0, { u"" }, false },
        { "fits", u"abc", 100, 0, { u"abc" }, false },
        { "exactly fits", u"abcde", 50, 0, { u"abcde" }, false },
        { "after the last space that fits", u"aaa bbb ccc", 70, 0, { u"aaa bbb ", u"ccc" }, false },
        { "spaces hang", u"aa     bb", 30, 0, { u"aa     ", u"bb" }, false },
        { "a run with no space", u"abcdefghij", 35, 0, { u"abc", u"def", u"ghi", u"j" }, true },
        { "a word longer than a line", u"ab cdefgh i", 40, 0, { u"ab ", u"cdef", u"gh i" }, true },
        { "the message's own breaks", u"ab\r\ncd\ref\ngh", 100, 0, { u"ab", u"cd", u"ef", u"gh" },
            false },
        { "a break at the end", u"ab\n", 100, 0, { u"ab", u"" }, false },
        { "breaks alone", u"\n\r\n", 100, 0, { u"", u"", u"" }, false },
        { "own breaks and width", u"abcd\nefgh", 30, 0, { u"abc", u"d", u"efg", u"h" }, true },
        // Written out whole: MinGW's g++ 12 warns wrongly of overlapping copies where a literal is
        // added to a string here.
        { "a mark stays with its letter", u"ab\u0301c", 25, 0, { u"a", u"b\u0301", u"c" }, true },
        { "a surrogate pair stays whole", u"a\U0001F600b", 15, 0, { u"a", smile, u"b" }, true },
        { "a character wider than a line", u"WW", 15, 0, { u"W", u"W" }, true },
        // Widths that do not add up: a run is 2 pixels wider per character than its characters.
        { "measured whole, no space", u"aaaaa", 50, 2, { u"aaaa", u"a" }, true },
        { "measured whole, at a space", u"aa aaa bb", 60, 2, { u"aa ", u"aaa ", u"bb" }, false },
        { "measured whole, before a break", u"aaaaa\nb", 50, 2, { u"aaaa", u"a", u"b" }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixedWidths widths(c.between);
        const common::BrokenLines broken = common::BreakIntoLines(c.message, c.width, widths);
        EXPECT_EQ(linesOf(c.message, broken), c.lines);
        EXPECT_EQ(broken.brokenInsideAWord, c.brokenInsideAWord);
        expectLinesCoverAndFit(c.message, c.width, broken, widths);
    }
}

TEST(LineBreakingTest, GivesLinesInTheMessagesOwnOffsets)
{
    FixedWidths widths;
    const common::BrokenLines broken = common::BreakIntoLines(u"ab\r\ncd efg\nh", 50, widths);
    const std::vector<common::LineSpan> expected { { 0, 2 }, { 4, 3 }, { 7, 3 }, { 11, 1 } };
    EXPECT_EQ(broken.lines, expected);
    EXPECT_EQ(broken.widest, 30);
}

// A field of a million characters is quoted whole in the box: its lines repeat and its
// characters are few, and each is measured once, not once a line.
TEST(LineBreakingTest, MeasuresAMillionCharactersInAFewCalls)
{
    const std::u16string message
        = u"'" + std::u16string(999'999, u'1') + u"x' is not a valid floating point value.";
    FixedWidths widths(1);
    const common::BrokenLines broken = common::BreakIntoLines(message, 900, widths);
    EXPECT_LT(widths.calls, 100);
    // 81 characters draw 81 * 10 + 80 = 890 pixels, 82 draw 901: the digits fill lines of 81.
    ASSERT_GT(broken.lines.size(), 12'000u);
    for (std::size_t line = 0; line + 2 < broken.lines.size(); ++line)
        ASSERT_EQ(broken.lines[line].length, 81u) << "line " << line;
    expectLinesCoverAndFit(message, 900, broken, widths);
}

} // namespace
