/*
 * Checks calculations against a tab-separated table of operands and expected results. Each row is
 * run through calc::calculate, and then either calc::Answer is compared bit for bit or the class
 * of the thrown failure is checked. The whole table is run on the test's own thread, on a new one
 * and, where the x87 control word can be set, on one that starts at lower precision.
 */
#include "calc/errors.h"
#include "calc/operations.h"
#include "x87_control_word.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// One row of extended_rounding.tsv.
struct RoundingRow {
    // Counted from 1 with comments and blank lines included, so a failure's trace points to the
    // row in the file.
    int line = 0;
    std::string caption;
    std::string first;
    std::string second;
    std::string stored; // the hexadecimal double, or a failure's class
};

// A file that cannot be opened gives no rows rather than an error; the caller's check on the row
// count catches that.
std::vector<RoundingRow> readRoundingTable()
{
    std::ifstream file(CALC_ROUNDING_TABLE);
    std::vector<RoundingRow> rows;
    std::string text;
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.empty() || text[0] == '#')
            continue;
        RoundingRow row { line, {}, {}, {}, {} };
        std::istringstream fields(text);
        std::getline(fields, row.caption, '\t');
        std::getline(fields, row.first, '\t');
        std::getline(fields, row.second, '\t');
        std::getline(fields, row.stored);
        rows.push_back(row);
    }
    return rows;
}

// "0x1.8p+1" or "-0x1.8p+1" as a double.
double hexadecimalDouble(std::string text)
{
    const bool negative = text.starts_with('-');
    // The hexadecimal form of from_chars takes no 0x, so the prefix goes together with any sign:
    // "-0x1.8p+1" becomes "1.8p+1", read as 3 and returned as -3.
    text.erase(0, negative ? 3 : 2);
    double value = 0;
    const auto [end, error]
        = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex);
    // Text left over after the number counts as an error too, so a malformed table entry cannot
    // pass as a shorter number.
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return negative ? -value : value;
}

// Comparing this text tells -0 from 0, which == on doubles would treat as equal.
std::string bitsOf(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Runs every row of the table and checks the stored answer, or the failure.
void expectEveryStoredAnswer()
{
    const std::map<std::string, calc::Operation> operations
        = { { "+", calc::Operation::Add }, { "--", calc::Operation::Subtract },
              { "x", calc::Operation::Multiply }, { "/", calc::Operation::Divide } };
    const std::vector<RoundingRow> rows = readRoundingTable();
    ASSERT_GE(rows.size(), 20u) << "cannot read " CALC_ROUNDING_TABLE;
    for (const RoundingRow& row : rows) {
        SCOPED_TRACE("extended_rounding.tsv line " + std::to_string(row.line));
        // A caption outside the four in the map throws std::out_of_range instead of skipping the
        // row.
        const calc::Operation operation = operations.at(row.caption);
        // A hexadecimal double starts with 0 or a minus sign, so a leading E can only mean a
        // failure class.
        if (row.stored.starts_with('E')) {
            try {
                calc::calculate(operation, row.first, row.second);
                ADD_FAILURE() << "expected " << row.stored;
            } catch (const calc::Exception& failure) {
                EXPECT_EQ(failure.className(), row.stored);
            }
            continue;
        }
        calc::calculate(operation, row.first, row.second);
        // The answer is read straight after its own calculation, before the next row can replace
        // it.
        EXPECT_EQ(bitsOf(calc::Answer), bitsOf(hexadecimalDouble(row.stored)));
    }
}

TEST(ExtendedRoundingTest, StoresTheSameDoubleAsRoundingTwiceWouldOnEveryBuild)
{
    expectEveryStoredAnswer();
}

TEST(ExtendedRoundingTest, StoresTheSameOnAnotherThreadWhateverItsX87Mode)
{
    // The x87 control word belongs to each thread, so a new thread need not start in the mode of
    // the one that made it.
    std::thread(expectEveryStoredAnswer).join();
#if CALC_X87_CONTROL
    // Windows starts a thread at 53-bit precision (0x027F), where the runtime does not reset it;
    // the calculation sets its own mode and gives the caller's back.
    std::thread([] {
        const unsigned short doublePrecision = 0x027F;
        setX87ControlWord(doublePrecision);
        expectEveryStoredAnswer();
        // Checked after the whole table, failing rows included, so a calculation that throws must
        // restore the caller's mode as well.
        EXPECT_EQ(x87ControlWord(), doublePrecision);
    }).join();
#endif
}

} // namespace
