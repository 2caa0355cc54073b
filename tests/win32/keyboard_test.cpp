// The keyboard in the Windows window: the focus at start, the order of Tab, the selection of a
// field reached by Tab or clicked, Enter and Esc, which start nothing, and pasting.

#include "tests/ui/unit1_expected.h"
#include "window_fixture.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace window_test;

namespace {

// The selection of `field`: its first and one-past-last characters.
std::pair<DWORD, DWORD> selectionOf(const TEdit& field)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(field.Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
        reinterpret_cast<LPARAM>(&end));
    return { start, end };
}

// Puts `text` on the clipboard, as another program copies it.
void copyToClipboard(const std::wstring& text)
{
    ASSERT_TRUE(OpenClipboard(Form1->Handle()));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        // The clipboard owns the memory once it has taken it.
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

// Runs first: the focus is where the calculator starts it.
TEST(KeyboardTest, StartsInTheFirstField)
{
    EXPECT_EQ(GetFocus(), Form1->Edit1->Handle());
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_EQ(Form1->Edit2->Text(), "");
    EXPECT_EQ(Form1->Edit3->Text(), "");
}

TEST(KeyboardTest, TabFollowsTheLayoutsOrderAndComesBack)
{
    // The controls that have a place in the tab order, by that place; Tab passes the others by.
    std::vector<const expected::Control*> byPlace;
    for (const auto& control : expected::Controls)
        if (control.tabOrder)
            byPlace.push_back(&control);
    std::ranges::sort(
        byPlace, {}, [](const expected::Control* control) { return *control->tabOrder; });
    std::vector<HWND> stops;
    for (const expected::Control* control : byPlace) {
        const TControl* shown = Form1->ControlNamed(control->name);
        ASSERT_TRUE(shown) << control->name;
        stops.push_back(shown->Handle());
    }

    click(Form1->Edit1->Handle());
    for (std::size_t step = 1; step <= stops.size(); ++step) {
        press(VK_TAB);
        EXPECT_EQ(GetFocus(), stops[step % stops.size()]) << "after Tab " << step;
    }
    for (std::size_t step = 1; step <= stops.size(); ++step) {
        press(VK_TAB, true);
        EXPECT_EQ(GetFocus(), stops[(2 * stops.size() - step) % stops.size()])
            << "after Shift+Tab " << step;
    }
}

TEST(KeyboardTest, TabSelectsAFieldsTextAndAClickDoesNot)
{
    typeInto(*Form1->Edit2, L"12345");
    click(Form1->Edit1->Handle());
    press(VK_TAB);
    ASSERT_EQ(GetFocus(), Form1->Edit2->Handle());
    EXPECT_EQ(selectionOf(*Form1->Edit2), std::make_pair(DWORD { 0 }, DWORD { 5 }));
    type(L"9");
    EXPECT_EQ(Form1->Edit2->Text(), "9");

    typeInto(*Form1->Edit2, L"12345");
    click(Form1->Edit1->Handle());
    clickAt(Form1->Edit2->Handle(), { 3, 5 });
    ASSERT_EQ(GetFocus(), Form1->Edit2->Handle());
    const auto [start, end] = selectionOf(*Form1->Edit2);
    EXPECT_EQ(start, end);
}

TEST(KeyboardTest, EnterAndEscStartNothing)
{
    typeInto(*Form1->Edit1, L"2");
    typeInto(*Form1->Edit2, L"3");
    typeInto(*Form1->Edit3, L"kept");
    // In a field, and on each button reached by Tab, which Windows' dialog keys would click.
    click(Form1->Edit2->Handle());
    for (int stop = 0; stop < 6; ++stop) {
        const ErrorBoxSeen box = answerErrorBox([] {
            press(VK_RETURN);
            press(VK_ESCAPE);
        });
        EXPECT_FALSE(box.shown);
        EXPECT_EQ(Form1->Edit3->Text(), "kept") << "focus at stop " << stop;
        EXPECT_TRUE(IsWindowVisible(Form1->Handle()));
        press(VK_TAB);
    }
    // The space bar clicks the focused button, here "+", which Shift+Tab reaches from the first
    // field.
    typeInto(*Form1->Edit3, L"kept");
    press(VK_TAB, true);
    press(VK_TAB, true);
    press(VK_TAB, true);
    ASSERT_EQ(GetFocus(), Form1->Button1->Handle());
    press(VK_SPACE);
    EXPECT_EQ(Form1->Edit3->Text(), "5");
}

// A pasted text keeps what comes before its first line break, a bare carriage return too, as in
// a single-line field on Linux; whichever way it is pasted: with either key, or with Paste in the
// field's context menu.
TEST(KeyboardTest, PasteKeepsTheTextBeforeItsFirstLineBreak)
{
    struct Paste {
        const char* way;
        void (*paste)();
    };
    for (const Paste paste : {
             Paste { "Ctrl+V", [] { pressWith(VK_CONTROL, 'V'); } },
             Paste { "Shift+Insert", [] { pressWith(VK_SHIFT, VK_INSERT); } },
             Paste { "the context menu's Paste",
                 [] { pickFromContextMenu(Form1->Edit1->Handle(), 'P'); } },
         }) {
        SCOPED_TRACE(paste.way);
        copyToClipboard(L"12\r34");
        typeInto(*Form1->Edit1, L"");
        paste.paste();
        EXPECT_EQ(Form1->Edit1->Text(), "12");
        typeInto(*Form1->Edit2, L"1");
        click(Form1->Button1->Handle());
        EXPECT_EQ(Form1->Edit3->Text(), "13");
    }
}

} // namespace
