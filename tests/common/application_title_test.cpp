// The application title made from the executable's file name.

#include "common/application_title.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Case {
    const char* what;
    std::string path;
    std::string title;
};

// The order of the steps shows in "C:/Program Files/Calc/CALC.EXE": the folders go first, leaving
// "CALC.EXE", the cut at the first dot leaves "CALC", and lower case after the first character
// gives "Calc".
TEST(ApplicationTitleTest, TakesTheFileNameCutAtItsFirstDotInLowerCaseAfterTheFirstCharacter)
{
    // Case is changed one character at a time: the Greek row ends in the ordinary small sigma, not
    // the form used at the end of a word. A broken sequence takes nothing with it, so the Z after
    // a lone C3 byte still becomes z.
    const Case cases[] = {
        { "Linux program", "/usr/local/bin/calc", "calc" },
        { "Windows program", "C:/Program Files/Calc/CALC.EXE", "Calc" },
        { "cut at the first dot", "MY.CALC.EXE", "My" },
        { "cut at the first dot, no extension", "MY.CALC", "My" },
        { "first letter keeps its case", "cALC.exe", "calc" },
        { "Cyrillic", "/opt/КАЛЬКУЛЯТОР", "Калькулятор" },
        { "Cyrillic beyond the basic alphabet", "ЁЖИК-ЇЖАК-ҐЕДЗЬ", "Ёжик-їжак-ґедзь" },
        { "Latin-1 and Latin Extended", "ÄÖÜ-ŁÓDŹ-ÀÞ×", "Äöü-łódź-àþ×" },
        { "Greek", "ΑΡΙΘΜΟΣ-ΆΈΏ", "Αριθμοσ-άέώ" },
        { "a dot in a folder is not cut", "/home/a.b/Calc", "Calc" },
        { "name that starts with a dot", ".calc", "" },
        { "empty path", "", "" },
        { "path that ends in a folder", "/usr/bin/", "" },
        { "first character outside the BMP", "/bin/\U0001D400BC", "\U0001D400bc" },
        { "capital outside the BMP", "x\U00010400", "x\U00010428" },
        { "bytes that are not UTF-8 are kept", "A\xFF\xC3ZE\xE2\x82", "A\xFF\xC3ze\xE2\x82" },
        { "an overlong form is not a letter", "a\xC1\x81", "a\xC1\x81" },
        { "characters without case are kept", "計算機-٣-ẞ", "計算機-٣-ß" },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(common::applicationTitle(row.path, "/"), row.title);
    }
}

TEST(ApplicationTitleTest, DropsTheFoldersOfTheSeparatorsItIsGiven)
{
    // Windows parts folders with either slash; elsewhere a backslash is an ordinary character.
    EXPECT_EQ(common::applicationTitle("C:\\Program Files\\Calc\\CALC.EXE", "\\/"), "Calc");
    // With both separators given, whichever comes last in the path ends the folders.
    EXPECT_EQ(common::applicationTitle("C:/Program Files/Calc\\CALC.EXE", "\\/"), "Calc");
    // Here the whole name is "A\B": the A is its first character and stays, the B is lowered.
    EXPECT_EQ(common::applicationTitle("/opt/A\\B", "/"), "A\\b");
}

} // namespace
