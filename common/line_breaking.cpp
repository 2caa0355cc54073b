#include "line_breaking.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace common {

namespace {

constexpr auto none = std::u16string_view::npos;

bool isLineBreak(char16_t character)
{
    return character == u'\r' || character == u'\n';
}

bool isHighSurrogate(char16_t character)
{
    return character >= 0xD800 && character < 0xDC00;
}

bool isLowSurrogate(char16_t character)
{
    return character >= 0xDC00 && character < 0xE000;
}

// One breaking of one message, with what it has measured so far.
class Breaker {
public:
    Breaker(std::u16string_view message, double width, TextMeasure& measure)
        : text_(message)
        , width_(width)
        , measure_(measure)
        , characterWidths_(0x10000, -1.0)
    {
    }

    BrokenLines Run()
    {
        BrokenLines broken;
        std::size_t start = 0;
        for (;;) {
            const auto [end, overflows] = estimatedEnd(start);
            double drawn = 0;
            const std::size_t taken = fittingEnd(start, end, drawn);
            broken.lines.push_back({ start, taken - start });
            broken.widest = std::max(broken.widest, drawn);
            broken.brokenInsideAWord = broken.brokenInsideAWord || endsInsideAWord(taken);
            if (taken < end || overflows) {
                start = taken;
            } else if (end < text_.size()) {
                const bool crLf
                    = text_[end] == u'\r' && end + 1 < text_.size() && text_[end + 1] == u'\n';
                start = end + (crLf ? 2 : 1);
            } else {
                return broken;
            }
        }
    }

private:
    // Where the line from `start` would end by the widths of its characters, and whether it ends
    // there because the next character would not fit (rather than at a line break or the end).
    std::pair<std::size_t, bool> estimatedEnd(std::size_t start)
    {
        double lineWidth = 0;
        std::size_t afterSpace = none;
        std::size_t at = start;
        while (at < text_.size() && !isLineBreak(text_[at])) {
            const char16_t character = text_[at];
            const std::size_t size = characterSize(at);
            const double advance = characterWidth(at, size);
            if (lineWidth + advance > width_ && at > start && character != u' '
                && !measure_.IsMark(character))
                return { afterSpace != none ? afterSpace : at, true };
            lineWidth += advance;
            at += size;
            if (character == u' ')
                afterSpace = at;
        }
        return { at, false };
    }

    // The end, at or before `end`, of the longest line from `start` that is no wider than the
    // width when measured whole, and that width in `drawn`; a line of one character is taken
    // however wide it is.
    std::size_t fittingEnd(std::size_t start, std::size_t end, double& drawn)
    {
        for (;;) {
            const std::size_t shown = withoutEndSpaces(start, end);
            drawn = shown > start ? runWidth(start, shown) : 0;
            if (drawn <= width_)
                return end;
            const std::size_t earlier = earlierEnd(start, shown);
            if (earlier == none)
                return end;
            end = earlier;
        }
    }

    // The last place before `shown` where a line from `start` may end: after a space, else
    // before the last character, or none when the line is one character.
    std::size_t earlierEnd(std::size_t start, std::size_t shown)
    {
        for (std::size_t at = shown - 1; at > start; --at)
            if (text_[at - 1] == u' ')
                return at;
        std::size_t at = shown - 1;
        while (at > start && (isLowSurrogate(text_[at]) || measure_.IsMark(text_[at])))
            --at;
        return at > start ? at : none;
    }

    bool endsInsideAWord(std::size_t end) const
    {
        return end < text_.size() && !isLineBreak(text_[end]) && text_[end - 1] != u' ';
    }

    std::size_t withoutEndSpaces(std::size_t start, std::size_t end) const
    {
        while (end > start && text_[end - 1] == u' ')
            --end;
        return end;
    }

    std::size_t characterSize(std::size_t at) const
    {
        const bool pair
            = isHighSurrogate(text_[at]) && at + 1 < text_.size() && isLowSurrogate(text_[at + 1]);
        return pair ? 2 : 1;
    }

    double characterWidth(std::size_t at, std::size_t size)
    {
        if (size == 1) {
            double& width = characterWidths_[text_[at]];
            if (width < 0)
                width = measure_.Width(text_.substr(at, 1));
            return width;
        }
        const char32_t pair = (char32_t(text_[at]) << 16) | text_[at + 1];
        const auto known = pairWidths_.find(pair);
        if (known != pairWidths_.end())
            return known->second;
        return pairWidths_[pair] = measure_.Width(text_.substr(at, 2));
    }

    // A line that repeats one already measured, as in a long run of one digit, is measured once.
    double runWidth(std::size_t start, std::size_t end)
    {
        const std::u16string_view run = text_.substr(start, end - start);
        const auto known = runWidths_.find(run);
        if (known != runWidths_.end())
            return known->second;
        return runWidths_[run] = measure_.Width(run);
    }

    std::u16string_view text_;
    double width_;
    TextMeasure& measure_;
    std::vector<double> characterWidths_; // of each UTF-16 unit, negative until measured
    std::unordered_map<char32_t, double> pairWidths_;
    std::unordered_map<std::u16string_view, double> runWidths_;
};

} // namespace

BrokenLines BreakIntoLines(std::u16string_view message, double width, TextMeasure& measure)
{
    return Breaker(message, width, measure).Run();
}

} // namespace common
