/*
 * Runs calculate on typed texts and checks the shown answer or the exception, and what is left in
 * the shared FirstNumber, SecondNumber and Answer. The expected order is: read and store the first
 * operand, then the second, then compute and store the answer, each stored as a double, so a
 * failure keeps whatever came before it. The fixture resets the separator after each test. Tests
 * that change the rounding mode or the x87 control word put it back themselves.
 */
#include "calc/decimal_separator.h"
#include "calc/operations.h"
#include "expect_failure.h"
#include "x87_control_word.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using calc::calculate;
using calc::Operation;

namespace {

// Puts a separator in force for one test and restores the point afterwards.
class OperationsTest : public ::testing::Test {
protected:
    void TearDown() override { calc::setCurrentDecimalSeparator({}); }

    // The text as typed with the separator in force: every "." becomes `separator`.
    static std::string typed(std::string text, char separator)
    {
        // Failure messages contain no ".", so they pass through unchanged.
        std::replace(text.begin(), text.end(), '.', separator);
        return text;
    }
};

enum class Failure { None, Convert, Overflow, ZeroDivide, InvalidOp };

// The texts are bare pointers and must outlive the Case. Rows that succeed leave out the last
// field.
struct Case {
    const char* first;
    const char* second;
    Operation operation;
    const char* shown; // the answer, or the message for a failure
    Failure failure = Failure::None;
};

constexpr Operation add = Operation::Add;
constexpr Operation subtract = Operation::Subtract;
constexpr Operation multiply = Operation::Multiply;
constexpr Operation divide = Operation::Divide;

void expectOutcome(const Case& c, const std::string& first, const std::string& second)
{
    // The call is deferred so that expectFailure can make it and catch what it throws.
    const auto run = [&] { return calculate(c.operation, first, second); };
    switch (c.failure) {
    case Failure::None:
        EXPECT_EQ(run(), c.shown);
        break;
    case Failure::Convert:
        expectFailure<calc::EConvertError>(run, c.shown);
        break;
    case Failure::Overflow:
        expectFailure<calc::EOverflow>(run, c.shown);
        break;
    case Failure::ZeroDivide:
        expectFailure<calc::EZeroDivide>(run, c.shown);
        break;
    case Failure::InvalidOp:
        expectFailure<calc::EInvalidOp>(run, c.shown);
        break;
    }
}

TEST_F(OperationsTest, AnswersEveryButtonWithEitherSeparator)
{
    // Operands and results must fit a double, although the arithmetic reaches further: 1e400 can
    // be parsed but not stored, and 1e308 × 10 overflows only as a double. At the other end 1e-200
    // × 1e-200 is 1e-400, which becomes 0 without a failure. With two bad operands the first is
    // reported.
    const Case cases[] = {
        { "2", "3", add, "5" },
        { "2", "3", subtract, "-1" },
        { "2.5", "4", multiply, "10" },
        { "1", "3", divide, "0.333333333333333" },
        { "2", "3", divide, "0.666666666666667" },
        { "0.1", "0.2", add, "0.3" },
        { "5", "5", subtract, "0" },
        { "-0", "1", multiply, "0" },
        { "1e-200", "1e-200", multiply, "0" },
        { "1e308", "-10", divide, "-1E307" },
        { "1.5e300", "1e8", multiply, "1.5E308" },
        { "1", "-0", divide, "Floating point division by zero", Failure::ZeroDivide },
        { "1", "0", divide, "Floating point division by zero", Failure::ZeroDivide },
        { "0", "0", divide, "Invalid floating point operation", Failure::InvalidOp },
        { "-0", "0", divide, "Invalid floating point operation", Failure::InvalidOp },
        { "1e308", "10", multiply, "Floating point overflow", Failure::Overflow },
        { "1e308", "1e308", add, "Floating point overflow", Failure::Overflow },
        { "1e308", "1e-100", divide, "Floating point overflow", Failure::Overflow },
        { "1e400", "1", add, "Floating point overflow", Failure::Overflow },
        { "1", "1e400", add, "Floating point overflow", Failure::Overflow },
        { "abc", "1", add, "'abc' is not a valid floating point value", Failure::Convert },
        { "abc", "def", add, "'abc' is not a valid floating point value", Failure::Convert },
        { "1", "", add, "'' is not a valid floating point value", Failure::Convert },
    };
    for (const char separator : { '.', ',' }) {
        calc::setCurrentDecimalSeparator(calc::DecimalSeparator(std::string(1, separator)));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.first) + " and " + c.second + " with " + separator);
            Case typedCase = c;
            // This string has to stay alive until expectOutcome returns, because typedCase keeps
            // only a pointer into it.
            const std::string shown = typed(c.shown, separator);
            typedCase.shown = shown.c_str();
            expectOutcome(typedCase, typed(c.first, separator), typed(c.second, separator));
        }
    }
}

TEST_F(OperationsTest, RejectsTheOtherSeparator)
{
    calc::setCurrentDecimalSeparator(calc::DecimalSeparator(","));
    expectFailure<calc::EConvertError>(
        [] { calculate(add, "2", "4.0"); }, "'4.0' is not a valid floating point value");
    EXPECT_EQ(calculate(multiply, "2,5", "4"), "10");
}

TEST_F(OperationsTest, KeepsWhatEarlierStepsStoredWhenAStepFails)
{
    EXPECT_EQ(calculate(add, "1", "2"), "3");
    // The 7 is stored before "x" is read, so only SecondNumber and Answer keep their values from 1
    // + 2.
    EXPECT_THROW(calculate(add, "7", "x"), calc::EConvertError);
    EXPECT_EQ(calc::FirstNumber, 7);
    EXPECT_EQ(calc::SecondNumber, 2);
    EXPECT_EQ(calc::Answer, 3);

    // Both operands are read and stored before the division fails; Answer is still the 3 of the
    // first sum.
    EXPECT_THROW(calculate(divide, "5", "0"), calc::EZeroDivide);
    EXPECT_EQ(calc::FirstNumber, 5);
    EXPECT_EQ(calc::SecondNumber, 0);
    EXPECT_EQ(calc::Answer, 3);

    // 1e400 is a valid extended value but too large for a double, so storing it fails and
    // FirstNumber keeps the 5.
    EXPECT_THROW(calculate(add, "1e400", "4"), calc::EOverflow);
    EXPECT_EQ(calc::FirstNumber, 5);

    // A failure leaves nothing behind: the next operation answers as usual, twice alike.
    EXPECT_EQ(calculate(subtract, "10", "4"), "6");
    EXPECT_EQ(calculate(subtract, "10", "4"), "6");
    EXPECT_EQ(calc::FirstNumber, 10);
    EXPECT_EQ(calc::SecondNumber, 4);
    EXPECT_EQ(calc::Answer, 6);
}

TEST_F(OperationsTest, ComputesAtExtendedPrecisionThenRoundsToDouble)
{
    // 1 + (2^-53 + 2^-105): the extended sum rounds to 1 + 2^-53, halfway between two doubles,
    // which rounds to even, 1. Double arithmetic alone would give 1 + 2^-52. The stored double
    // is what is shown.
    const double second = 0x1.0000000000001p-53;
    // The text shown would be "1" even for 1 + 2^-52, since 15 digits hide the difference; the
    // check on Answer is the one that tells them apart.
    EXPECT_EQ(calculate(add, "1", "1.1102230246251568e-16"), "1");
    EXPECT_EQ(calc::SecondNumber, second);
    EXPECT_EQ(calc::Answer, 1.0);
    // The factor is the double nearest 0.1, not the extended value: three times that double lies
    // exactly halfway between two doubles and goes to the even one, 0.30000000000000004. An
    // extended 0.1 would have given the double just below.
    EXPECT_EQ(calculate(multiply, "0.1", "3"), "0.3");
    EXPECT_EQ(calc::Answer, 0.30000000000000004);
}

TEST_F(OperationsTest, ComputesTheSameWhateverModeTheCallerLeftAndRestoresIt)
{
    const std::string expected = calculate(divide, "2", "3");
    const double expectedAnswer = calc::Answer;
    for (const int rounding : { FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO }) {
        ASSERT_EQ(std::fesetround(rounding), 0);
        // Exactly one flag is raised beforehand, so the later check notices both a caller's flag
        // that was lost and another one that was left behind.
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(FE_INEXACT);
        const std::string shown = calculate(divide, "2", "3");
        const double answer = calc::Answer;
        EXPECT_EQ(std::fegetround(), rounding);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_INEXACT);
        // The mode must also come back when calculate leaves by an exception.
        EXPECT_THROW(calculate(divide, "1", "0"), calc::EZeroDivide);
        EXPECT_EQ(std::fegetround(), rounding);
        // Back to nearest before the comparisons, so that neither they nor later tests run in the
        // odd mode.
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(answer, expectedAnswer);
    }
}

#if CALC_X87_CONTROL
TEST_F(OperationsTest, ComputesAtFullPrecisionWhenTheCallerLeftTheX87AtDouble)
{
    const unsigned short callers = x87ControlWord();
    // 53-bit significand, round up: at this precision 1 + (2^-53 + 2^-105) would become 1 + 2^-52.
    const unsigned short doublePrecisionUpward = 0x0A7F;
    setX87ControlWord(doublePrecisionUpward);
    // The returned text is ignored, as it would be "1" at either precision; Answer is checked
    // instead.
    calculate(add, "1", "1.1102230246251568e-16");
    const unsigned short after = x87ControlWord();
    // The control word is read first and then put back before any check, so the test framework
    // never runs at the reduced precision.
    setX87ControlWord(callers);
    EXPECT_EQ(calc::Answer, 1.0);
    EXPECT_EQ(after, doublePrecisionUpward);
}
#endif

} // namespace
