// The error box's text for whatever a handler throws.

#include "calc/errors.h"
#include "common/failure_text.h"

#include <exception>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

TEST(ErrorBoxTextTest, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt)
{
    // In ASCII "!" is 0x21, "." 0x2E and "/" 0x2F, so "/" is the nearest character that still gets
    // a stop. The Cyrillic row ends in a byte above 0x7F, which a comparison of signed chars would
    // sort before "." and leave without one. An empty message has no last character and stays
    // empty.
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        { "Floating point overflow", "Floating point overflow." },
        { "'abc' is not a valid floating point value",
            "'abc' is not a valid floating point value." },
        { "Done.", "Done." },
        { "Really!", "Really!" }, // "!" sorts before "."
        { "Count: 5", "Count: 5." }, // digits sort after "."
        { "Ends in /", "Ends in /." },
        { "Число", "Число." },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::errorBoxText(c.message), c.shown) << c.message;
}

TEST(FailureTextTest, GivesTheBoxTextOfWhateverWasThrown)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        // Holds a thrown object of any type, so one table can mix exceptions with an int and a
        // string.
        std::exception_ptr failure;
        std::string text;
    };
    // An octal escape ends after three digits, so "1\0002"s is "1", a NUL and "2". The suffix
    // keeps all three characters; text passed on as a C string would end at the NUL.
    const Case cases[] = {
        { "a calculation failure", std::make_exception_ptr(calc::EZeroDivide()),
            "Floating point division by zero." },
        { "a calculation failure quoting a NUL byte",
            std::make_exception_ptr(calc::EConvertError("1\0002"s)),
            "'1\0002' is not a valid floating point value."s },
        { "another standard failure", std::make_exception_ptr(std::runtime_error("Out of paper")),
            "Out of paper." },
        { "a message that ends in a full stop already",
            std::make_exception_ptr(std::runtime_error("Done.")), "Done." },
        { "something not a standard failure", std::make_exception_ptr(42), "Unknown failure." },
        { "a text thrown as it is", std::make_exception_ptr("Out of paper"s), "Unknown failure." },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(common::failureText(row.failure), row.text);
    }
}

} // namespace
