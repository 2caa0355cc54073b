#pragma once

#include <string>
#include <string_view>

namespace layer {

// UTF-8 as the calculator keeps its text, to UTF-16 as Windows' W functions take it. A malformed
// sequence becomes U+FFFD.
std::wstring wideText(std::string_view utf8);

// UTF-16 from Windows to UTF-8. A lone surrogate becomes U+FFFD.
std::string utf8Text(std::wstring_view wide);

} // namespace layer
