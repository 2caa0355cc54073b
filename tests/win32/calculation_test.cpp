// The four buttons of the Windows window with the real calculation, typed and clicked: the golden
// table of the calculator's answers and failures in both decimal separators, and the separator
// read again when Windows reports a change of regional settings.

#include "calc/decimal_separator.h"
#include "golden_table.h"
#include "win32/wide_text.h"
#include "window_fixture.h"

#include <gtest/gtest.h>
#include <regex>

using namespace window_test;

namespace {

TButton* buttonCaptioned(const std::string& caption)
{
    for (TButton* button : { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 })
        if (button->Caption() == caption)
            return button;
    return nullptr;
}

TEST(CalculationTest, ShowsEveryGoldenAnswer)
{
    const std::regex failure("^E[A-Za-z]+: (.*)$");
    for (const GoldenRow& row : readGoldenTable()) {
        // A tab cannot be typed into a field: the key moves the focus on.
        if (row.first.find('\\') != std::string::npos || row.second.find('\\') != std::string::npos)
            continue;
        SCOPED_TRACE("edge_cases.tsv line " + std::to_string(row.line));
        changeRegionalSeparator(row.separator);
        typeInto(*Form1->Edit1, layer::wideText(row.first));
        typeInto(*Form1->Edit2, layer::wideText(row.second));
        const std::string answerBefore = Form1->Edit3->Text();
        TButton* button = buttonCaptioned(row.caption);
        ASSERT_TRUE(button);

        const ErrorBoxSeen box = answerErrorBox([&] { click(button->Handle()); });

        std::smatch expectedFailure;
        if (std::regex_match(row.shown, expectedFailure, failure)) {
            EXPECT_TRUE(box.shown);
            EXPECT_EQ(box.text, layer::wideText(expectedFailure[1].str()));
            EXPECT_EQ(Form1->Edit3->Text(), answerBefore);
        } else {
            EXPECT_FALSE(box.shown) << layer::utf8Text(box.text);
            EXPECT_EQ(Form1->Edit3->Text(), row.shown);
        }
        EXPECT_EQ(Form1->Edit1->Text(), row.first);
        EXPECT_EQ(Form1->Edit2->Text(), row.second);
    }
}

// A change of the regional settings takes effect from the next click; the answer already shown
// keeps its separator. Windows reports it with WM_SETTINGCHANGE, and the shell with its
// "TaskbarCreated" message when it starts anew.
TEST(CalculationTest, SettingsChangeTakesEffectFromTheNextClick)
{
    changeRegionalSeparator(",");
    typeInto(*Form1->Edit1, L"1");
    typeInto(*Form1->Edit2, L"2");
    click(Form1->Button4->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "0,5");

    changeRegionalSeparator(".");
    EXPECT_EQ(Form1->Edit3->Text(), "0,5");
    typeInto(*Form1->Edit1, L"0.5");
    typeInto(*Form1->Edit2, L"0.25");
    click(Form1->Button1->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "0.75");

    // A separator outside ASCII, typed as it is, told of by the shell.
    changeRegionalSeparator("\u066B", application().TaskbarCreatedMessage());
    typeInto(*Form1->Edit1, L"1\u066B5");
    typeInto(*Form1->Edit2, L"2");
    click(Form1->Button3->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "3");
    typeInto(*Form1->Edit2, L"4");
    click(Form1->Button3->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "6");
}

// The user's decimal separator changed as Windows' regional settings panel changes it, with
// SetLocaleInfo (into the registry) and then WM_SETTINGCHANGE to every window, reaches the
// calculator's own reader: the next answer has the new separator, the one already shown keeps
// the old. The change is made from this process: Wine keeps the settings a process has read, and
// sees another process's change only once it starts again.
TEST(CalculationTest, UsersSettingsChangeIsReadFromTheNextClick)
{
    wchar_t before[8] {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, before, 8), 0);
    const auto changeTo = [](const wchar_t* separator) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
            SMTO_ABORTIFHUNG, 5000, nullptr);
    };
    const RealRegionalSettings real;
    changeTo(L",");
    typeInto(*Form1->Edit1, L"1");
    typeInto(*Form1->Edit2, L"4");
    click(Form1->Button4->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "0,25");

    changeTo(L".");
    EXPECT_EQ(Form1->Edit3->Text(), "0,25");
    typeInto(*Form1->Edit1, L"0.5");
    typeInto(*Form1->Edit2, L"0.25");
    click(Form1->Button1->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "0.75");
    changeTo(before);
}

// A field takes a number longer than Windows' usual limit of 32767 characters.
TEST(CalculationTest, ReadsAFieldOfAnyLength)
{
    const std::string longNumber = std::string(40000, '0') + "7";
    typeInto(*Form1->Edit1, L"");
    SendMessageW(Form1->Edit1->Handle(), EM_REPLACESEL, TRUE,
        reinterpret_cast<LPARAM>(layer::wideText(longNumber).c_str()));
    EXPECT_EQ(Form1->Edit1->Text(), longNumber);
    typeInto(*Form1->Edit2, L"1");
    click(Form1->Button1->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "8");
}

} // namespace
