#include "calc/operations.h"

#include "calc/decimal_separator.h"
#include "calc/errors.h"
#include "calc/extended_precision.h"
#include "calc/number_text.h"
#include "calc/processor.h"

#include <cmath>

namespace calc {

double FirstNumber = 0;
double SecondNumber = 0;
double Answer = 0;

namespace {

// Rounds to double for storing; a value beyond the double range overflows.
double storedAsDouble(Extended value)
{
#if CALC_DOUBLE_EVALUATES_AS_DOUBLE
    const double rounded = static_cast<double>(value);
#else
    // Where doubles live in wider registers, only a store to memory rounds them.
    const volatile double rounded = static_cast<double>(value);
#endif
    if (std::isinf(rounded))
        throw EOverflow();
    return rounded;
}

Extended compute(Operation operation, Extended first, Extended second)
{
    switch (operation) {
    case Operation::Add:
        return first + second;
    case Operation::Subtract:
        return first - second;
    case Operation::Multiply:
        return first * second;
    case Operation::Divide:
        if (second == 0) {
            if (first == 0)
                throw EInvalidOp();
            throw EZeroDivide();
        }
        return first / second;
    }
    throw EInvalidOp(); // not reached: every operation is handled above
}

} // namespace

std::string calculate(Operation operation, std::string_view firstText, std::string_view secondText)
{
    const DecimalSeparator separator = currentDecimalSeparator();
    const ExtendedPrecisionScope fullPrecision;
    FirstNumber = storedAsDouble(parseNumber(firstText, separator));
    SecondNumber = storedAsDouble(parseNumber(secondText, separator));
    Answer = storedAsDouble(compute(operation, FirstNumber, SecondNumber));
    // Widening a double to extended is exact, so the answer shown is that of the stored double.
    return displayNumber(Answer, separator);
}

} // namespace calc
