// Run with LOCPATH naming a folder that holds a generated de_DE.UTF-8 locale, whose decimal
// separator is ",": a Qt application puts the environment's locale in force at start-up, and the
// conversions must not follow it.

#include "calc/number_text.h"
#include "extended_literal.h"

#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

TEST(GlobalLocaleTest, ConversionsIgnoreTheCLibraryLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the test locale was not generated";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale in force must write a comma";

    // The expected values are the texts' extended values, written exactly in hexadecimal.
    EXPECT_EQ(calc::parseNumber("1.5", {}), 1.5);
    EXPECT_EQ(calc::parseNumber("123456789012345678901234.5", {}), 0xd.124d8f8850364b5p+73_x87);
    EXPECT_EQ(calc::parseNumber("1.25e-4000", {}), 0xc.34cd067e306073p-13291_x87);
    EXPECT_EQ(calc::displayNumber(1.5, {}), "1.5");
    EXPECT_EQ(calc::displayNumber(calc::Extended(1) / 3, {}), "0.333333333333333");
    std::setlocale(LC_ALL, "C");
}

} // namespace
