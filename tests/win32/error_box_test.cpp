// A failing operation's error box on Windows: what it shows, that the window waits for it, and
// that the window is as it was once it is answered.

#include "calc/errors.h"
#include "screen_pixels.h"
#include "win32/owned_handle.h"
#include "window_fixture.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace window_test;

namespace {

TEST(ErrorBoxTest, ShowsTheMessageWithAFullStopUnderTheTitle)
{
    typeInto(*Form1->Edit1, L"1");
    typeInto(*Form1->Edit2, L"0");
    const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button4->Handle()); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, L"Floating point division by zero.");
    // The title is the executable's name, cut at its first "." ("error_box_test" here).
    EXPECT_EQ(box.caption, L"error_box_test");
    EXPECT_TRUE(box.errorIcon);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_TRUE(box.okButton);
    EXPECT_EQ(box.owner, Form1->Handle());
}

TEST(ErrorBoxTest, WindowTakesNoInputWhileTheBoxIsOpen)
{
    typeInto(*Form1->Edit1, L"1");
    typeInto(*Form1->Edit2, L"0");
    typeInto(*Form1->Edit3, L"before");
    const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button4->Handle()); },
        [] {
            // "+" would show 1, and a key would reach the focused field or button.
            click(Form1->Button1->Handle());
            click(Form1->Edit1->Handle());
            type(L"7");
            press(VK_SPACE);
        });
    ASSERT_TRUE(box.shown);
    EXPECT_FALSE(box.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(Form1->Handle()));
    EXPECT_EQ(Form1->Edit1->Text(), "1");
    EXPECT_EQ(Form1->Edit3->Text(), "before");
}

TEST(ErrorBoxTest, WindowIsAsItWasAfterOk)
{
    typeInto(*Form1->Edit1, L"abc");
    typeInto(*Form1->Edit2, L"2");
    typeInto(*Form1->Edit3, L"kept");
    // Clicked by the mouse, the button has the focus when the box opens, and again after.
    const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button3->Handle()); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, L"'abc' is not a valid floating point value.");
    EXPECT_EQ(GetForegroundWindow(), Form1->Handle());
    EXPECT_EQ(GetFocus(), Form1->Button3->Handle());
    EXPECT_EQ(Form1->Edit1->Text(), "abc");
    EXPECT_EQ(Form1->Edit2->Text(), "2");
    EXPECT_EQ(Form1->Edit3->Text(), "kept");

    // The next click works as usual; so does a failure typed from the keyboard.
    typeInto(*Form1->Edit1, L"3");
    click(Form1->Button3->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "6");
    typeInto(*Form1->Edit2, L"x");
    click(Form1->Edit1->Handle());
    const ErrorBoxSeen second = answerErrorBox([] {
        press(VK_TAB);
        press(VK_TAB);
        press(VK_TAB);
        press(VK_TAB);
        press(VK_SPACE);
    });
    ASSERT_TRUE(second.shown);
    EXPECT_EQ(second.text, L"'x' is not a valid floating point value.");
    EXPECT_EQ(GetFocus(), Form1->Button3->Handle());
}

// A rejected field is quoted whole, however long; the box breaks the message into lines, even
// where it has no space, keeps within the screen and opens at the message's end, where it says
// what was wrong. After OK the window is as it was.
TEST(ErrorBoxTest, LongMessageStaysOnTheScreenWithItsEndInView)
{
    const std::string field = std::string(6000, '1') + "x";
    Form1->Edit1->SetText(field);
    typeInto(*Form1->Edit2, L"2");
    typeInto(*Form1->Edit3, L"kept");
    const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1->Handle()); });
    ASSERT_TRUE(box.shown);
    // Compared whole, and not printed when it differs.
    EXPECT_TRUE(
        box.text == L"'" + std::wstring(6000, L'1') + L"x' is not a valid floating point value.");
    EXPECT_TRUE(box.withinScreen);
    EXPECT_TRUE(box.endInView);
    EXPECT_TRUE(box.errorIcon);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_TRUE(box.okButton);
    EXPECT_EQ(box.owner, Form1->Handle());
    EXPECT_FALSE(box.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(Form1->Handle()));
    EXPECT_EQ(GetForegroundWindow(), Form1->Handle());
    EXPECT_EQ(GetFocus(), Form1->Button1->Handle());
    EXPECT_EQ(Form1->Edit1->Text(), field);
    EXPECT_EQ(Form1->Edit3->Text(), "kept");
}

// What the long box's text area shows once it is made wider than the box made it, page by page.
struct BeyondTheTextArea {
    int pagesWithText = 0; // pages on which the text area, as the box made it, shows text
    bool inked = false; // whether some line drew past the area's right edge
    POINT firstInk {}; // the first pixel it drew there, in screen coordinates
};

HWND childOfClass(HWND parent, std::wstring_view wanted)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] {};
        GetClassNameW(child, className, 16);
        if (std::wstring_view(className) == wanted)
            return child;
    }
    return nullptr;
}

// Widens the open box and its text area, so that a line the box broke wider than the area, and
// whose end the area cut, draws its end where the user can see it now; then looks there on every
// page, from the first.
BeyondTheTextArea lookBeyondTheTextArea(HWND box)
{
    BeyondTheTextArea seen;
    const HWND text = GetDlgItem(box, 0xFFFF);
    const HWND scrollBar = childOfClass(box, L"ScrollBar");
    if (scrollBar)
        ShowWindow(scrollBar, SW_HIDE);
    RECT frame;
    GetWindowRect(box, &frame);
    RECT area;
    GetWindowRect(text, &area);
    const int width = area.right - area.left;
    const int extra = width / 4;
    SetWindowPos(box, nullptr, 0, frame.top, frame.right - frame.left + extra,
        frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(text, nullptr, 0, 0, width + extra, area.bottom - area.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (scrollBar)
        SendMessageW(box, WM_VSCROLL, SB_TOP, reinterpret_cast<LPARAM>(scrollBar));
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    for (;;) {
        RedrawWindow(
            box, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        pumpFor(50);
        GetWindowRect(text, &area);
        const ScreenPixels pixels(area);
        POINT ink {};
        if (pixels.findOtherThan(
                { area.left, area.top, area.left + width, area.bottom }, face, ink))
            ++seen.pagesWithText;
        if (!seen.inked
            && pixels.findOtherThan(
                { area.left + width, area.top, area.right, area.bottom }, face, ink)) {
            seen.inked = true;
            seen.firstInk = ink;
        }
        if (!scrollBar)
            return seen;
        SCROLLINFO before { sizeof before, SIF_POS, 0, 0, 0, 0, 0 };
        GetScrollInfo(scrollBar, SB_CTL, &before);
        SendMessageW(box, WM_VSCROLL, SB_PAGEDOWN, reinterpret_cast<LPARAM>(scrollBar));
        SCROLLINFO after { sizeof after, SIF_POS, 0, 0, 0, 0, 0 };
        GetScrollInfo(scrollBar, SB_CTL, &after);
        if (after.nPos == before.nPos)
            return seen;
    }
}

// Where the scroll bar control `bar` stands: the first line in view.
int scrollPosition(HWND bar)
{
    SCROLLINFO position { sizeof position, SIF_POS, 0, 0, 0, 0, 0 };
    GetScrollInfo(bar, SB_CTL, &position);
    return position.nPos;
}

// Drags the thumb of the scroll bar control `bar` up past the top of its shaft, as far as the top
// of the bar.
void dragThumbToTop(HWND bar)
{
    SCROLLBARINFO info {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &info));
    const int x = (info.rcScrollBar.left + info.rcScrollBar.right) / 2;
    drag({ x, info.rcScrollBar.top + (info.xyThumbTop + info.xyThumbBottom) / 2 },
        { x, info.rcScrollBar.top });
}

// A message of more lines than the screen holds, of letters, which Wine's field lays out fast.
void fillFirstFieldForALongBox()
{
    Form1->Edit1->SetText(std::string(50'000, 'x'));
    typeInto(*Form1->Edit2, L"2");
}

// The long box's text scrolls as a user scrolls it: with the mouse wheel, by the system's lines
// for a notch, and with its scroll bar's thumb dragged to the top.
TEST(ErrorBoxTest, LongBoxScrollsWithTheWheelAndTheThumb)
{
    fillFirstFieldForALongBox();
    UINT linesPerNotch = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &linesPerNotch, 0);
    int atEnd = -1;
    int wheeledUp = -1;
    int wheeledDown = -1;
    int dragged = -1;
    const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1->Handle()); },
        [&] {
            const HWND shown = openErrorBox();
            const HWND bar = childOfClass(shown, L"ScrollBar");
            if (!bar)
                return;
            atEnd = scrollPosition(bar);
            turnWheel(shown, 1);
            wheeledUp = scrollPosition(bar);
            turnWheel(shown, -1);
            wheeledDown = scrollPosition(bar);
            dragThumbToTop(bar);
            dragged = scrollPosition(bar);
        });
    ASSERT_TRUE(box.shown);
    EXPECT_GT(atEnd, static_cast<int>(linesPerNotch));
    EXPECT_EQ(wheeledUp, atEnd - static_cast<int>(linesPerNotch));
    EXPECT_EQ(wheeledDown, atEnd);
    EXPECT_EQ(dragged, 0);
}

// The long box goes with Esc and with Alt+F4, as with OK, giving the window back. Alt+F4 asks
// what its close box asks (SC_CLOSE): under Wine the close box is the window manager's, which
// the suites run without.
TEST(ErrorBoxTest, LongBoxGoesWithEscAndWithTheCloseCommand)
{
    fillFirstFieldForALongBox();
    struct Answer {
        const char* way;
        void (*answer)();
    };
    for (const Answer answer : {
             Answer { "Esc", [] { queueKey(VK_ESCAPE); } },
             Answer { "Alt+F4", [] { queueKey(VK_F4, VK_MENU); } },
         }) {
        SCOPED_TRACE(answer.way);
        EXPECT_TRUE(errorBoxAnsweredBy([] { click(Form1->Button1->Handle()); }, answer.answer));
        EXPECT_TRUE(IsWindowEnabled(Form1->Handle()));
        EXPECT_EQ(GetForegroundWindow(), Form1->Handle());
    }
}

// Every line of a long box is whole on the screen: broken in the font and at the width it is
// drawn in, none draws past the box's text area, for words and for a run with no space. The test
// command runs this again at 144 dots per inch and says so in CALC_EXPECTED_DPI.
TEST(ErrorBoxTest, EveryLineOfALongBoxIsWhole)
{
    if (const char* expected = std::getenv("CALC_EXPECTED_DPI")) {
        const layer::WindowDc screen(nullptr);
        ASSERT_EQ(GetDeviceCaps(screen.get(), LOGPIXELSY), std::atoi(expected));
    }
    // Under Wine, GDI left to place them draws runs of "W" wider than it measures them at 144
    // dots per inch, and runs of "abcdefghij" at 96.
    std::string words;
    for (int i = 0; i < 50; ++i)
        words += "WWW abcdefghij ";
    std::string letters;
    for (int i = 0; i < 500; ++i)
        letters += "WWWabcdefghij";
    for (const std::string& field : { words, letters }) {
        SCOPED_TRACE(field.substr(0, 22) + "... (" + std::to_string(field.size()) + ")");
        Form1->Edit1->SetText(field);
        typeInto(*Form1->Edit2, L"2");
        BeyondTheTextArea seen;
        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1->Handle()); },
            [&seen] { seen = lookBeyondTheTextArea(GetActiveWindow()); });
        ASSERT_TRUE(box.shown);
        EXPECT_GT(seen.pagesWithText, 0);
        EXPECT_FALSE(seen.inked) << "a line is cut at x " << seen.firstInk.x << ", y "
                                 << seen.firstInk.y;
    }
}

struct UnhookRelease {
    void operator()(HHOOK hook) const noexcept { UnhookWindowsHookEx(hook); }
};

// Whether the window's first field still waited to be drawn when the long box drew its text.
bool fieldUndrawnWhenTheBoxDrew = false;
bool boxDrew = false;

LRESULT CALLBACK noteTheBoxDrawing(int code, WPARAM wParam, LPARAM lParam)
{
    // The box's text has the identifier of the standard message box's text.
    constexpr UINT textId = 0xFFFF;
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent.message == WM_DRAWITEM && !boxDrew
        && reinterpret_cast<const DRAWITEMSTRUCT*>(sent.lParam)->CtlID == textId) {
        boxDrew = true;
        fieldUndrawnWhenTheBoxDrew = GetUpdateRect(Form1->Edit1->Handle(), nullptr, FALSE);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The box is shown and drawn as soon as it is made, before whatever the window still has to
// draw: under Wine a field of a million characters takes most of a second to draw itself, as it
// does when it loses the focus to the button clicked.
TEST(ErrorBoxTest, LongBoxIsDrawnBeforeWhatTheWindowHasLeftToDraw)
{
    Form1->Edit1->SetText(std::string(1000, 'x'));
    typeInto(*Form1->Edit2, L"2");
    const TNotifyEvent saved = Form1->Button1->OnClick;
    Form1->Button1->OnClick = [&saved](TObject* Sender) {
        InvalidateRect(Form1->Edit1->Handle(), nullptr, TRUE);
        saved(Sender);
    };
    boxDrew = false;
    const layer::Owned<HHOOK, UnhookRelease> hook(
        SetWindowsHookExW(WH_CALLWNDPROCRET, noteTheBoxDrawing, nullptr, GetCurrentThreadId()));
    const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1->Handle()); });
    Form1->Button1->OnClick = saved;
    ASSERT_TRUE(box.shown);
    ASSERT_TRUE(boxDrew);
    EXPECT_TRUE(fieldUndrawnWhenTheBoxDrew);
}

// A million digits would take Wine's own field hours to hold (it lays a run of digits out in a
// time that grows with the square of its length), so the failure such a field would give is
// thrown by the handler instead: the box, a million characters long, is the same.
TEST(ErrorBoxTest, MillionCharacterMessageStaysOnTheScreenWithItsEndInView)
{
    const TNotifyEvent saved = Form1->Button1->OnClick;
    Form1->Button1->OnClick
        = [](TObject*) { throw calc::EConvertError(std::string(999'999, '1') + "x"); };
    const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1->Handle()); });
    Form1->Button1->OnClick = saved;
    ASSERT_TRUE(box.shown);
    EXPECT_TRUE(box.text
        == L"'" + std::wstring(999'999, L'1') + L"x' is not a valid floating point value.");
    EXPECT_TRUE(box.withinScreen);
    EXPECT_TRUE(box.endInView);
    EXPECT_TRUE(box.errorIcon);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_EQ(GetFocus(), Form1->Button1->Handle());
}

// Whatever a handler throws stops at the layer, which shows it; nothing reaches Windows.
TEST(ErrorBoxTest, ShowsAnyFailureOfAHandler)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::wstring text;
    };
    const Case cases[] = {
        { "a standard failure", [] { throw std::runtime_error("Out of paper"); },
            L"Out of paper." },
        { "not a standard failure", [] { throw 42; }, L"Unknown failure." },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const TNotifyEvent saved = Form1->Button1->OnClick;
        TObject* sender = nullptr;
        Form1->Button1->OnClick = [&](TObject* Sender) {
            sender = Sender;
            row.fail();
        };
        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1->Handle()); });
        Form1->Button1->OnClick = saved;
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.text, row.text);
        EXPECT_EQ(sender, Form1->Button1);
        EXPECT_TRUE(IsWindow(Form1->Handle()));
    }
}

} // namespace
