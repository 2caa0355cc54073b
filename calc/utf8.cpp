/*
 * Decodes one character by taking its length from the lead byte, gathering six bits from each
 * continuation byte, then refusing values that the length or Unicode rules out.
 */
#include "calc/utf8.h"

#include <array>

namespace calc {

std::optional<Utf8Character> decodeUtf8(std::string_view text, std::size_t at) noexcept
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return Utf8Character { lead, 1 };
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || length > text.size() - at)
        return std::nullopt;
    // The mask keeps the lead's own bits: for length 3, 0x7F >> 3 is 0x0F, so 0xE2 leaves 2.
    char32_t character = lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<unsigned char>(text[at + next]);
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        character = (character << 6) | (byte & 0x3F);
    }
    // Indexed by length: the bytes C0 80 give 0, below 0x80, and are refused as overlong.
    constexpr std::array<char32_t, 5> shortest { 0, 0, 0x80, 0x800, 0x10000 };
    if (character < shortest[length] || character > 0x10FFFF
        || (character >= 0xD800 && character <= 0xDFFF))
        return std::nullopt;
    return Utf8Character { character, length };
}

} // namespace calc
