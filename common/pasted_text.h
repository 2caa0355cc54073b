#pragma once

#include <iterator>
#include <string_view>

namespace common {

// What a single-line field keeps of a pasted or dropped `text`: all of it up to its first line
// break, "\n" or "\r", and nothing after it. In the characters the toolkit holds its text in.
template <typename Char>
constexpr std::basic_string_view<Char> firstLine(std::basic_string_view<Char> text) noexcept
{
    constexpr Char lineBreaks[] = { Char('\n'), Char('\r') };
    return text.substr(0, text.find_first_of(lineBreaks, 0, std::size(lineBreaks)));
}

} // namespace common
