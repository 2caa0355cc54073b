#pragma once

#include <string>
#include <string_view>

namespace calc {

// The decimal separator: exactly one character, kept as its UTF-8 bytes so that a regional
// separator outside ASCII (the Arabic "٫") is one character in parse and display alike.
class DecimalSeparator {
public:
    // The point, ".".
    DecimalSeparator() noexcept = default;

    // Takes one character as UTF-8 text. Throws std::invalid_argument unless `utf8` holds exactly
    // one well-formed character other than an ASCII digit, sign, "E", "e" or space, which would
    // make numbers ambiguous.
    explicit DecimalSeparator(std::string_view utf8);

    // The separator's bytes (one to four).
    std::string_view text() const noexcept { return { bytes_, size_ }; }

    friend bool operator==(const DecimalSeparator& a, const DecimalSeparator& b) noexcept
    {
        return a.text() == b.text();
    }

private:
    char bytes_[4] { '.', 0, 0, 0 };
    std::size_t size_ { 1 };
};

// The separator a regional setting gives, as UTF-8: its first character, or "." when the setting
// is empty, does not start with a well-formed character, or starts with one that the constructor
// refuses. Never throws.
DecimalSeparator separatorOfRegionalSetting(std::string_view setting) noexcept;

// The separator of the whole process, used by the operations. "." until set. Read and written on
// the window thread only.
DecimalSeparator currentDecimalSeparator() noexcept;

// Replaces the separator of the whole process; numbers already shown keep the old one.
void setCurrentDecimalSeparator(DecimalSeparator separator) noexcept;

} // namespace calc
