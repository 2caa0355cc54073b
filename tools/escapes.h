#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tools {

// Decodes the backslash escapes of a calc-eval field: \t \n \r \\ and \xHH (two hex digits), so
// that any byte can be passed. Every other byte stands for itself. Returns nothing when the field
// holds any other escape or ends in a lone backslash.
std::optional<std::string> unescape(std::string_view field);

// The same decoding done where the field lies, which it never lengthens: returns the decoded bytes,
// at the start of `field`, or nothing as unescape does. Holds no copy, so that a field as long
// as the memory allows is decoded in place.
std::optional<std::string_view> unescapeInPlace(std::span<char> field) noexcept;

// Encodes `text` for one output line: a backslash, a tab, a line feed and a carriage return as
// \\ \t \n \r, every other control byte as \xHH; all other bytes, UTF-8 included, as they are.
std::string escape(std::string_view text);

// Appends escape(text) to `line`.
void appendEscaped(std::string& line, std::string_view text);

} // namespace tools
