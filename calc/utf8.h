#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace calc {

// One character of a UTF-8 text: its code point and the bytes it takes.
struct Utf8Character {
    char32_t codePoint;
    std::size_t length;
};

// The character that starts at `text[at]` (`at` within `text`), or none where no well-formed
// UTF-8 character starts there: a stray continuation byte, a sequence cut short, an overlong form,
// a surrogate or a code point beyond U+10FFFF. Never throws.
std::optional<Utf8Character> decodeUtf8(std::string_view text, std::size_t at) noexcept;

} // namespace calc
