/*
 * Turns escaped text into raw bytes and back. Decoding runs within one buffer, with a read and a
 * write position; unescape applies it to a copy of its own and cuts that to length. Encoding
 * happens in appendEscaped, which escape calls on a fresh string.
 */
#include "tools/escapes.h"

#include <array>
#include <cstring>

namespace tools {
namespace {

// Gives -1 for anything but a hex digit, so callers test the sign before combining digits.
int hexValue(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::string> unescape(std::string_view field)
{
    std::string bytes(field);
    const auto decoded = unescapeInPlace(bytes);
    if (!decoded)
        return std::nullopt;
    bytes.resize(decoded->size());
    return bytes;
}

// The result points into `field`. After a failure the field may be partly overwritten, since
// escapes before the bad one are already decoded.
std::optional<std::string_view> unescapeInPlace(std::span<char> field) noexcept
{
    const std::size_t size = field.size();
    char* const bytes = field.data();
    // Most fields hold no escape, and are left as they are.
    const void* const firstEscape = std::memchr(bytes, '\\', size);
    if (firstEscape == nullptr)
        return std::string_view(bytes, size);
    // From here `out` never passes `i`: an escape takes at least two bytes and yields one, so no
    // unread byte is lost.
    std::size_t out = static_cast<std::size_t>(static_cast<const char*>(firstEscape) - bytes);
    for (std::size_t i = out; i < size; ++i) {
        if (bytes[i] != '\\') {
            bytes[out++] = bytes[i];
            continue;
        }
        if (++i == size)
            return std::nullopt;
        switch (bytes[i]) {
        case 't':
            bytes[out++] = '\t';
            break;
        case 'n':
            bytes[out++] = '\n';
            break;
        case 'r':
            bytes[out++] = '\r';
            break;
        case '\\':
            bytes[out++] = '\\';
            break;
        case 'x': {
            // `i` is below `size` here, so the subtraction cannot wrap. A field ending in \x4 has
            // 2 bytes left and is refused.
            if (size - i < 3) // "x" and two hex digits
                return std::nullopt;
            const int high = hexValue(bytes[i + 1]);
            const int low = hexValue(bytes[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            // For \x4A this is 4 * 16 + 10 = 74, the letter J.
            bytes[out++] = static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::string_view(bytes, out);
}

std::string escape(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    appendEscaped(line, text);
    return line;
}

void appendEscaped(std::string& line, std::string_view text)
{
    static constexpr std::array<char, 16> hexDigits
        = { '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F' };
    const auto standsForItself = [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up would compare as negative without this
        // cast and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        return c != '\\' && byte >= 0x20 && byte != 0x7F;
    };
    // Bytes that stand for themselves, nearly all of them, are appended a run at a time.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && standsForItself(text[end]))
            ++end;
        line.append(text, start, end - start);
        if (end == text.size())
            break;
        const auto byte = static_cast<unsigned char>(text[end]);
        switch (byte) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            // Byte 0x1F splits into 1 and 15, giving \x1F.
            line += "\\x";
            line += hexDigits[byte >> 4];
            line += hexDigits[byte & 0xF];
        }
        start = end + 1;
    }
}

} // namespace tools
