#include "calc/decimal_separator.h"

#include <algorithm>
#include <stdexcept>

namespace calc {
namespace {

// Length of the UTF-8 sequence that `lead` starts, or 0 when it starts none.
std::size_t sequenceLength(unsigned char lead) noexcept
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isOneCharacter(std::string_view utf8) noexcept
{
    if (utf8.empty() || sequenceLength(static_cast<unsigned char>(utf8[0])) != utf8.size())
        return false;
    return std::all_of(utf8.begin() + 1, utf8.end(),
        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
}

DecimalSeparator processSeparator;

} // namespace

DecimalSeparator::DecimalSeparator(std::string_view utf8)
{
    if (!isOneCharacter(utf8))
        throw std::invalid_argument("a decimal separator is one UTF-8 character");
    if (utf8.size() == 1
        && std::string_view("0123456789+-Ee ").find(utf8[0]) != std::string_view::npos)
        throw std::invalid_argument("a decimal separator cannot be a digit, sign, E or space");
    std::copy(utf8.begin(), utf8.end(), bytes_);
    size_ = utf8.size();
}

DecimalSeparator currentDecimalSeparator() noexcept
{
    return processSeparator;
}

void setCurrentDecimalSeparator(DecimalSeparator separator) noexcept
{
    processSeparator = separator;
}

} // namespace calc
