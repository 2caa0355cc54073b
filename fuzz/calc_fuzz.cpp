// Feeds arbitrary bytes through a whole operation and checks what must hold for every text typed:
// an answer or one of the four failures; each accepted text read to the same value as strtold reads
// it, and each value shown as printf's digits say; the answer as MPFR works it out; an answer that
// reads back to itself; and the stored numbers left as the failed step leaves them.
//
// Input: the first byte picks the operation (its low two bits) and the decimal separator (the next
// two bits, taken modulo three: ".", "," or the Arabic "٫"); the rest is the first field's text,
// ended by a backslash and one more byte ("\\\\" stands for a backslash), then the second field's
// text.

#include "calc/decimal_separator.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/operations.h"
#include "library_display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <mpfr.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

using calc::DecimalSeparator;
using calc::Extended;
using calc::Operation;

// Stops the run with the input that broke a rule; libFuzzer saves it as a crash.
void require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", rule);
        std::abort();
    }
}

// The value of a text the calculator accepted, read by the C library from the same digits in its
// own syntax, for comparison: both must be the correctly rounded extended value.
Extended libraryValue(std::string_view text, std::string_view separator)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(separator)) {
            plain += '.';
            i += separator.size();
        } else {
            plain += text[i++];
        }
    }
    // An exponent without digits means exponent 0, which the C library leaves unread.
    while (!plain.empty() && (plain.back() == '+' || plain.back() == '-'))
        plain.pop_back();
    if (!plain.empty() && (plain.back() == 'e' || plain.back() == 'E'))
        plain.pop_back();
    // A leading zero makes a bare separator, which stands for zero, a number to the C library too.
    const std::string number = "0" + plain.substr(plain.find_first_of("0123456789."));
    char* end = nullptr;
    const Extended magnitude = std::strtold(number.c_str(), &end);
    require(*end == '\0', "the C library reads an accepted text to its end");
    return plain.front() == '-' ? -magnitude : magnitude;
}

std::optional<double> storedValue(std::string_view text, DecimalSeparator separator)
{
    try {
        const Extended value = calc::parseNumber(text, separator);
        // Below the normal extended range the parse gives zero, which stores as the same double
        // zero that any extended subnormal rounds to.
        const Extended expected = libraryValue(text, separator.text());
        require(value == expected
                || (value == 0 && std::fabs(expected) < std::numeric_limits<Extended>::min()),
            "parse agrees with strtold");
        require(calc::displayNumber(value, separator) == libraryDisplay(value, separator.text()),
            "display agrees with printf");
        const volatile double stored = static_cast<double>(value);
        return stored;
    } catch (const calc::EConvertError& failure) {
        require(failure.message() == calc::EConvertError(text).message(), "message quotes text");
        return std::nullopt;
    }
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The result at extended precision, rounded to double; infinite when it overflows. Only for
// operations that the calculator answers or overflows, so not for a division by zero. Worked out
// by MPFR, apart from the core's arithmetic: the exact result rounded once to a 64-bit
// significand, then to double. Results of double operands stay well within the extended exponent
// range, so MPFR's wider range rounds them alike.
double expectedAnswer(Operation operation, double first, double second)
{
    mpfr_t a, b, result;
    mpfr_inits2(64, a, b, result, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(a, first, MPFR_RNDN);
    mpfr_set_d(b, second, MPFR_RNDN);
    switch (operation) {
    case Operation::Add:
        mpfr_add(result, a, b, MPFR_RNDN);
        break;
    case Operation::Subtract:
        mpfr_sub(result, a, b, MPFR_RNDN);
        break;
    case Operation::Multiply:
        mpfr_mul(result, a, b, MPFR_RNDN);
        break;
    case Operation::Divide:
        mpfr_div(result, a, b, MPFR_RNDN);
        break;
    }
    const double rounded = mpfr_get_d(result, MPFR_RNDN);
    mpfr_clears(a, b, result, static_cast<mpfr_ptr>(nullptr));
    return rounded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto operation = static_cast<Operation>(data[0] & 3);
    static const DecimalSeparator separators[]
        = { DecimalSeparator("."), DecimalSeparator(","), DecimalSeparator("\u066B") };
    const DecimalSeparator separator = separators[((data[0] >> 2) & 3) % 3];
    FuzzedDataProvider provider(data + 1, size - 1);
    const std::string firstText = provider.ConsumeRandomLengthString();
    const std::string secondText = provider.ConsumeRemainingBytesAsString();

    // What each step must store, worked out on its own from the parse.
    const std::optional<double> first = storedValue(firstText, separator);
    const std::optional<double> second = storedValue(secondText, separator);

    // Sentinels that no step stores, to see which steps stored.
    const double untouched = -0x1.2345p-1000;
    calc::FirstNumber = calc::SecondNumber = calc::Answer = untouched;
    calc::setCurrentDecimalSeparator(separator);
    std::string shown;
    std::string failureClass;
    try {
        shown = calc::calculate(operation, firstText, secondText);
    } catch (const calc::EConvertError& failure) {
        failureClass = failure.className();
        require(!first || (!std::isinf(*first) && !second), "a convert failure has a cause");
        require(failure.message() == calc::EConvertError(first ? secondText : firstText).message(),
            "the convert failure quotes the first rejected field");
    } catch (const calc::EOverflow& failure) {
        failureClass = failure.className();
    } catch (const calc::EZeroDivide& failure) {
        failureClass = failure.className();
        require(calc::SecondNumber == 0 && calc::FirstNumber != 0, "zero divide is x / 0");
    } catch (const calc::EInvalidOp& failure) {
        failureClass = failure.className();
        require(calc::SecondNumber == 0 && calc::FirstNumber == 0, "invalid op is 0 / 0");
    }

    // Each step stores what it parsed or computed, and a failed step stores nothing.
    const bool firstStored = first && !std::isinf(*first);
    require(sameBits(calc::FirstNumber, firstStored ? *first : untouched), "FirstNumber");
    const bool secondStored = firstStored && second && !std::isinf(*second);
    require(sameBits(calc::SecondNumber, secondStored ? *second : untouched), "SecondNumber");
    if (!secondStored) {
        require(!failureClass.empty() && sameBits(calc::Answer, untouched), "no answer");
        return 0;
    }
    if (!failureClass.empty()) {
        require(failureClass != "EConvertError", "both fields were numbers");
        require(sameBits(calc::Answer, untouched), "a failed operation stores no answer");
        require(
            failureClass != "EOverflow" || std::isinf(expectedAnswer(operation, *first, *second)),
            "an overflow only when the result lies beyond the double range");
        return 0;
    }
    require(sameBits(calc::Answer, expectedAnswer(operation, *first, *second)), "Answer");

    // An answer: finite, shown as its stored double, and typed back it shows the same text.
    // The few doubles above the largest 15-digit number below the limit show a text that
    // overflows when typed back.
    require(std::isfinite(calc::Answer), "the answer is finite");
    require(shown == calc::displayNumber(calc::Answer, separator), "shown is the stored answer");
    if (std::fabs(calc::Answer) <= 1.797693134862315e308) {
        const std::optional<double> again = storedValue(shown, separator);
        require(again.has_value(), "the answer's text is a number");
        require(calc::displayNumber(*again, separator) == shown, "the answer reads back");
    }
    return 0;
}
