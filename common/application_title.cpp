/*
 * Cuts the file name out of a path and rebuilds it character by character: each is decoded,
 * lowered through a table of capital ranges unless it stands first, and encoded again. The table
 * is fixed, so the result does not depend on the locale.
 */
#include "common/application_title.h"

#include "calc/utf8.h"

#include <array>
#include <cstddef>
#include <optional>

namespace common {

namespace {

// A run of capitals whose small letters lie `offset` code points away. With a step of 2 only
// every other code point from `first` is a capital, the next being its small letter.
struct CaseRange {
    char32_t first;
    char32_t last;
    int offset;
    char32_t step;
};

// An alternating run must end where the capitals switch between even and odd code points: 0x0132
// to 0x0136 takes the even ones, 0x0139 to 0x0147 the odd ones.
constexpr std::array<CaseRange, 38> caseRanges { {
    // Basic Latin, Latin-1
    { 0x0041, 0x005A, 32, 1 },
    { 0x00C0, 0x00D6, 32, 1 },
    { 0x00D8, 0x00DE, 32, 1 },
    // Latin Extended-A and -B
    { 0x0100, 0x012E, 1, 2 },
    { 0x0130, 0x0130, 0x0069 - 0x0130, 1 },
    { 0x0132, 0x0136, 1, 2 },
    { 0x0139, 0x0147, 1, 2 },
    { 0x014A, 0x0176, 1, 2 },
    { 0x0178, 0x0178, 0x00FF - 0x0178, 1 },
    { 0x0179, 0x017D, 1, 2 },
    { 0x01CD, 0x01DB, 1, 2 },
    { 0x01DE, 0x01EE, 1, 2 },
    { 0x01F8, 0x021E, 1, 2 },
    { 0x0222, 0x0232, 1, 2 },
    // Greek
    { 0x0386, 0x0386, 38, 1 },
    { 0x0388, 0x038A, 37, 1 },
    { 0x038C, 0x038C, 64, 1 },
    { 0x038E, 0x038F, 63, 1 },
    { 0x0391, 0x03A1, 32, 1 },
    { 0x03A3, 0x03AB, 32, 1 },
    { 0x03D8, 0x03EE, 1, 2 },
    // Cyrillic
    { 0x0400, 0x040F, 80, 1 },
    { 0x0410, 0x042F, 32, 1 },
    { 0x0460, 0x0480, 1, 2 },
    { 0x048A, 0x04BE, 1, 2 },
    { 0x04C0, 0x04C0, 15, 1 },
    { 0x04C1, 0x04CD, 1, 2 },
    { 0x04D0, 0x052E, 1, 2 },
    // Armenian, Georgian
    { 0x0531, 0x0556, 48, 1 },
    { 0x10A0, 0x10C5, 0x2D00 - 0x10A0, 1 },
    { 0x10C7, 0x10C7, 0x2D00 - 0x10A0, 1 },
    { 0x10CD, 0x10CD, 0x2D00 - 0x10A0, 1 },
    // Latin Extended Additional, Glagolitic, fullwidth Latin, Deseret
    { 0x1E00, 0x1E94, 1, 2 },
    { 0x1E9E, 0x1E9E, 0x00DF - 0x1E9E, 1 },
    { 0x1EA0, 0x1EFE, 1, 2 },
    { 0x2C00, 0x2C2F, 48, 1 },
    { 0xFF21, 0xFF3A, 32, 1 },
    { 0x10400, 0x10427, 40, 1 },
} };

char32_t toLower(char32_t character)
{
    for (const CaseRange& range : caseRanges) {
        // With a step of 2, 0x0101 lies 1 past 0x0100 and is left alone, while 0x0102 lies 2 past
        // it and becomes 0x0103.
        if (character >= range.first && character <= range.last
            && (character - range.first) % range.step == 0)
            return static_cast<char32_t>(static_cast<int>(character) + range.offset);
    }
    return character;
}

// Expects a valid code point, as it checks neither for surrogates nor the upper limit. The byte
// count can differ from the source's: 0x0130 takes two bytes, its small letter 0x0069 one.
void appendUtf8(std::string& text, char32_t character)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (character < 0x80) {
        text += byte(character);
    } else if (character < 0x800) {
        text += byte(0xC0 | (character >> 6));
        text += byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        text += byte(0xE0 | (character >> 12));
        text += byte(0x80 | ((character >> 6) & 0x3F));
        text += byte(0x80 | (character & 0x3F));
    } else {
        text += byte(0xF0 | (character >> 18));
        text += byte(0x80 | ((character >> 12) & 0x3F));
        text += byte(0x80 | ((character >> 6) & 0x3F));
        text += byte(0x80 | (character & 0x3F));
    }
}

} // namespace

std::string applicationTitle(std::string_view executablePath, std::string_view folderSeparators)
{
    // A path that ends in a separator leaves an empty name, and so an empty title.
    const std::size_t folderEnd = executablePath.find_last_of(folderSeparators);
    std::string_view name = folderEnd == std::string_view::npos
        ? executablePath
        : executablePath.substr(folderEnd + 1);
    // With no dot, find gives npos and substr keeps the whole name; a leading dot leaves nothing.
    name = name.substr(0, name.find('.'));

    std::string title;
    title.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<calc::Utf8Character> decoded = calc::decodeUtf8(name, at);
        // Moving on by a single byte lets decoding resume at the next one. After a bad first byte,
        // the following letter is no longer at 0 and is lowered.
        if (!decoded) {
            title += name[at++];
            continue;
        }
        // The first character keeps its case.
        appendUtf8(title, at == 0 ? decoded->codePoint : toLower(decoded->codePoint));
        // Advances by the length read, not the length written.
        at += decoded->length;
    }
    return title;
}

} // namespace common
