/*
 * Validates a candidate separator, falls back to the point when a regional setting yields no
 * usable one, and keeps the one value the whole process shares.
 */
#include "calc/decimal_separator.h"

#include "calc/utf8.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace calc {
namespace {

bool isOneCharacter(std::string_view utf8) noexcept
{
    if (utf8.empty())
        return false;
    // Comparing the length refuses trailing text: ",x" decodes to length 1 against size 2.
    const std::optional<Utf8Character> first = decodeUtf8(utf8, 0);
    return first && first->length == utf8.size();
}

DecimalSeparator processSeparator;

} // namespace

DecimalSeparator::DecimalSeparator(std::string_view utf8)
{
    if (!isOneCharacter(utf8))
        throw std::invalid_argument("a decimal separator is one UTF-8 character");
    // Every refused character is ASCII, so longer text needs no look-up.
    if (utf8.size() == 1
        && std::string_view("0123456789+-Ee ").find(utf8[0]) != std::string_view::npos)
        throw std::invalid_argument("a decimal separator cannot be a digit, sign, E or space");
    std::copy(utf8.begin(), utf8.end(), bytes_);
    size_ = utf8.size();
}

DecimalSeparator separatorOfRegionalSetting(std::string_view setting) noexcept
{
    if (setting.empty())
        return {};
    const std::optional<Utf8Character> first = decodeUtf8(setting, 0);
    if (!first)
        return {};
    // The constructor throws for the "-" of "-5"; uncaught, that would end the program, as this
    // function is noexcept.
    try {
        return DecimalSeparator(setting.substr(0, first->length));
    } catch (const std::invalid_argument&) {
        return {};
    }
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
