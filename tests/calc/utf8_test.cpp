/*
 * Runs a table of byte strings through calc::decodeUtf8, each read from a given offset, and
 * compares the code point and byte length that come back. Malformed input has to give an empty
 * result, not a replacement character.
 */
#include "calc/utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Utf8Test, DecodesOneWellFormedCharacterAndRefusesTheRest)
{
    struct Case {
        const char* what;
        std::string text;
        std::size_t at;
        char32_t codePoint; // 0 where nothing decodes
        // Bytes the character takes; 0 marks a row that must not decode, and the loop tests
        // has_value() against it.
        std::size_t length;
    };
    // An overlong row spells a character in more bytes than it needs: C1 81 carries 1 * 64 + 1 =
    // 65, the "A" that one byte already writes.
    const Case cases[] = {
        { "ASCII", "a,", 1, U',', 1 },
        { "two bytes", "\xD9\xAB", 0, U'\u066B', 2 },
        { "three bytes", "x\xE2\x82\xAC", 1, U'\u20AC', 3 },
        { "four bytes", "\xF0\x9D\x90\x80", 0, U'\U0001D400', 4 },
        { "the last code point", "\xF4\x8F\xBF\xBF", 0, U'\U0010FFFF', 4 },
        { "a stray continuation byte", "\xAB", 0, 0, 0 },
        { "a sequence cut short by the end", "\xE2\x82", 0, 0, 0 },
        { "a sequence cut short by a character", "\xE2\x61\x82", 0, 0, 0 },
        { "an overlong form of two bytes", "\xC1\x81", 0, 0, 0 },
        { "an overlong form of three bytes", "\xE0\x80\xAC", 0, 0, 0 },
        { "an overlong form of four bytes", "\xF0\x82\x82\xAC", 0, 0, 0 },
        { "a surrogate", "\xED\xA0\x80", 0, 0, 0 },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0, 0 },
        { "a lead byte that never starts one", "\xF5\x80\x80\x80", 0, 0, 0 },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const auto decoded = calc::decodeUtf8(row.text, row.at);
        ASSERT_EQ(decoded.has_value(), row.length != 0);
        if (decoded) {
            EXPECT_EQ(decoded->codePoint, row.codePoint);
            EXPECT_EQ(decoded->length, row.length);
        }
    }
}

} // namespace
