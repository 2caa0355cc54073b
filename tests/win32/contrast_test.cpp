// The Windows window in Windows' high-contrast mode: it draws only the system's colours, every
// caption measures at least 7:1 from the screen's pixels, and it follows the mode both ways while
// the program runs. Wine 8.0 keeps no high-contrast flag, so the tests set the system's colours
// with SetSysColors, as a high-contrast theme does, and stand in for the flag where the
// application reads it (window_test::standInContrast); one test shows that the application, left
// alone, asks Windows itself.

#include "contrast_ratio.h"
#include "import_hook.h"
#include "screen_pixels.h"
#include "ui/Unit1_layout.h"
#include "win32/desktop_contrast.h"
#include "window_fixture.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace window_test;
using common::ContrastMode;
using ui::Unit1::Form;

namespace {

using Scheme = std::vector<std::pair<int, COLORREF>>;

// The system's colours as a high-contrast theme sets them: light text on black, with none of them
// a colour of the layout.
Scheme lightOnBlack()
{
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF purple = RGB(128, 0, 128);
    const COLORREF green = RGB(0, 128, 0);
    const COLORREF grey = RGB(128, 128, 128);
    const COLORREF cyan = RGB(26, 235, 255);
    return { { COLOR_SCROLLBAR, black }, { COLOR_BACKGROUND, black },
        { COLOR_ACTIVECAPTION, purple }, { COLOR_INACTIVECAPTION, green }, { COLOR_MENU, black },
        { COLOR_WINDOW, black }, { COLOR_WINDOWFRAME, white }, { COLOR_MENUTEXT, white },
        { COLOR_WINDOWTEXT, white }, { COLOR_CAPTIONTEXT, white }, { COLOR_ACTIVEBORDER, purple },
        { COLOR_INACTIVEBORDER, green }, { COLOR_APPWORKSPACE, black }, { COLOR_HIGHLIGHT, cyan },
        { COLOR_HIGHLIGHTTEXT, black }, { COLOR_BTNFACE, black }, { COLOR_BTNSHADOW, grey },
        { COLOR_GRAYTEXT, RGB(63, 242, 0) }, { COLOR_BTNTEXT, white },
        { COLOR_INACTIVECAPTIONTEXT, white }, { COLOR_BTNHIGHLIGHT, white },
        { COLOR_3DDKSHADOW, grey }, { COLOR_3DLIGHT, RGB(192, 192, 192) },
        { COLOR_INFOTEXT, white }, { COLOR_INFOBK, black }, { COLOR_HOTLIGHT, cyan },
        { COLOR_GRADIENTACTIVECAPTION, purple }, { COLOR_GRADIENTINACTIVECAPTION, green },
        { COLOR_MENUHILIGHT, purple }, { COLOR_MENUBAR, black } };
}

// The system's colours set to a scheme while it lives, as they were again when it goes. Windows
// tells every top-level window of each change (WM_SYSCOLORCHANGE).
class SystemColoursSet {
public:
    explicit SystemColoursSet(const Scheme& scheme)
    {
        std::vector<COLORREF> colours;
        for (const auto& [index, color] : scheme) {
            indices_.push_back(index);
            before_.push_back(GetSysColor(index));
            colours.push_back(color);
        }
        SetSysColors(static_cast<int>(indices_.size()), indices_.data(), colours.data());
        pumpFor(100);
    }
    ~SystemColoursSet()
    {
        SetSysColors(static_cast<int>(indices_.size()), indices_.data(), before_.data());
        pumpFor(100);
    }
    SystemColoursSet(const SystemColoursSet&) = delete;
    SystemColoursSet& operator=(const SystemColoursSet&) = delete;

private:
    std::vector<int> indices_;
    std::vector<COLORREF> before_;
};

COLORREF colorOf(const common::Rgb& color)
{
    return RGB(color.red, color.green, color.blue);
}

common::Rgb rgbOf(COLORREF color)
{
    return { GetRValue(color), GetGValue(color), GetBValue(color) };
}

std::string nameOf(COLORREF color)
{
    char name[16];
    std::snprintf(
        name, sizeof name, "#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return name;
}

RECT screenRectOf(HWND window)
{
    RECT area;
    GetWindowRect(window, &area);
    return area;
}

// The colours the layout gives: the window's and the labels' backgrounds and texts.
std::vector<COLORREF> layoutColours()
{
    std::vector<COLORREF> colours { colorOf(Form.color) };
    for (const auto& control : Form.controls)
        for (const auto& own : { control.color, control.fontColor })
            if (own && std::find(colours.begin(), colours.end(), colorOf(*own)) == colours.end())
                colours.push_back(colorOf(*own));
    return colours;
}

// The pixels of `area` of what the screen shows.
std::vector<common::Rgb> pixelsIn(const ScreenPixels& screen, RECT area)
{
    std::vector<common::Rgb> pixels;
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x)
            pixels.push_back(rgbOf(screen.at({ x, y })));
    return pixels;
}

// Where a control's caption or text is drawn: inside the frame of a field or a button.
RECT captionArea(HWND control, common::ControlKind kind)
{
    RECT area = screenRectOf(control);
    const int frame = kind == common::ControlKind::Label ? 0 : 4;
    InflateRect(&area, -frame, -frame);
    return area;
}

// Moves the pointer off the controls of `form` (the calculator's window unless named) and waits
// for no hint of it to be up.
void putThePointerAside(const TForm1& form = *Form1)
{
    const RECT window = screenRectOf(form.Handle());
    movePointerTo({ window.right - 8, window.bottom - 8 });
    waitFor([&] { return !IsWindowVisible(form.HintWindow()); });
}

// Everything of `form` drawn again, and the focus in its first field, out of the captions' way.
void drawAnew(const TForm1& form)
{
    putThePointerAside(form);
    click(form.Edit1->Handle());
    RedrawWindow(form.Handle(), nullptr, nullptr,
        RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pumpFor(150);
}

void checkLayoutColours()
{
    drawAnew(*Form1);
    const ScreenPixels screen(screenRectOf(Form1->Handle()));
    POINT corner { 4, 4 };
    ClientToScreen(Form1->Handle(), &corner);
    EXPECT_EQ(screen.at(corner), colorOf(Form.color));
    for (const auto& control : Form.controls) {
        if (control.kind != common::ControlKind::Label)
            continue;
        SCOPED_TRACE(std::string(control.name));
        const RECT label = screenRectOf(Form1->ControlNamed(control.name)->Handle());
        EXPECT_EQ(screen.at({ label.left, label.top }), colorOf(*control.color));
        EXPECT_TRUE(screen.any(label, colorOf(*control.fontColor)));
    }
}

// The window `form` (the calculator's unless named) in high contrast in the system's colours as
// they now stand: not one pixel in a colour of the layout, the window and the labels in window
// and window text, the buttons in button face, the fields in window, and every caption and every
// field's text at 7:1 or more, as read from the screen's pixels.
void checkHighContrast(const TForm1& form = *Form1)
{
    drawAnew(form);
    const RECT window = screenRectOf(form.Handle());
    const ScreenPixels screen(window);
    for (const COLORREF colour : layoutColours())
        EXPECT_FALSE(screen.any(window, colour)) << "a pixel of the layout's " << nameOf(colour);
    POINT corner { 4, 4 };
    ClientToScreen(form.Handle(), &corner);
    EXPECT_EQ(screen.at(corner), GetSysColor(COLOR_WINDOW));
    for (const auto& control : Form.controls) {
        SCOPED_TRACE(std::string(control.name));
        const HWND shown = form.ControlNamed(control.name)->Handle();
        if (control.kind == common::ControlKind::Edit && GetWindowTextLengthW(shown) == 0)
            continue;
        const CaptionColours seen
            = captionColours(pixelsIn(screen, captionArea(shown, control.kind)));
        std::printf("%s: %s on %s measures %.2f:1\n", std::string(control.name).c_str(),
            nameOf(colorOf(seen.text)).c_str(), nameOf(colorOf(seen.background)).c_str(),
            seen.ratio);
        EXPECT_GE(seen.ratio, 7.0)
            << nameOf(colorOf(seen.text)) << " on " << nameOf(colorOf(seen.background));
        switch (control.kind) {
        case common::ControlKind::Label:
            EXPECT_EQ(colorOf(seen.background), GetSysColor(COLOR_WINDOW));
            EXPECT_EQ(colorOf(seen.text), GetSysColor(COLOR_WINDOWTEXT));
            break;
        case common::ControlKind::Edit:
            EXPECT_EQ(colorOf(seen.background), GetSysColor(COLOR_WINDOW));
            break;
        case common::ControlKind::Button:
            EXPECT_EQ(colorOf(seen.background), GetSysColor(COLOR_BTNFACE));
            break;
        }
    }
}

// Tells the window, as Windows does, that a setting changed: here high contrast.
void tellOfTheSetting()
{
    SendMessageW(Form1->Handle(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    pumpFor(50);
}

// Fills the three fields: 12.5 times 4.
void typeANumberIntoEveryField()
{
    typeInto(*Form1->Edit1, L"12.5");
    typeInto(*Form1->Edit2, L"4");
    click(Form1->Button3->Handle());
    ASSERT_EQ(textOf(Form1->Edit3->Handle()), L"50");
}

void expectTheFieldsAsTyped()
{
    EXPECT_EQ(textOf(Form1->Edit1->Handle()), L"12.5");
    EXPECT_EQ(textOf(Form1->Edit2->Handle()), L"4");
    EXPECT_EQ(textOf(Form1->Edit3->Handle()), L"50");
}

// Each test leaves the system's colours and Windows' setting as they were, and the window in them.
class ContrastTest : public testing::Test {
protected:
    void TearDown() override
    {
        standInContrast(ContrastMode::Normal);
        tellOfTheSetting();
        EXPECT_EQ(Form1->Contrast(), ContrastMode::Normal);
    }
};

TEST_F(ContrastTest, StartsInTheLayoutsColoursOutsideHighContrast)
{
    EXPECT_EQ(Form1->Contrast(), ContrastMode::Normal);
    checkLayoutColours();
}

TEST_F(ContrastTest, DrawsOnlyTheSystemsColoursInHighContrast)
{
    standInContrast(ContrastMode::High);
    const SystemColoursSet theme(lightOnBlack());
    EXPECT_EQ(Form1->Contrast(), ContrastMode::High);
    checkHighContrast();
}

TEST_F(ContrastTest, SwitchesBothWaysWhileRunningAndKeepsTheFields)
{
    typeANumberIntoEveryField();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        {
            standInContrast(ContrastMode::High);
            const SystemColoursSet theme(lightOnBlack());
            ASSERT_EQ(Form1->Contrast(), ContrastMode::High);
            checkHighContrast();
            expectTheFieldsAsTyped();
            standInContrast(ContrastMode::Normal);
        }
        ASSERT_EQ(Form1->Contrast(), ContrastMode::Normal);
        checkLayoutColours();
        expectTheFieldsAsTyped();
    }
}

// High contrast turned on with the colours Windows already had: the setting alone tells of it.
TEST_F(ContrastTest, FollowsTheSettingAloneInTheColoursThatStand)
{
    standInContrast(ContrastMode::High);
    tellOfTheSetting();
    ASSERT_EQ(Form1->Contrast(), ContrastMode::High);
    checkHighContrast();
    standInContrast(ContrastMode::Normal);
    tellOfTheSetting();
    ASSERT_EQ(Form1->Contrast(), ContrastMode::Normal);
    checkLayoutColours();
}

TEST_F(ContrastTest, HintsTakeTheSystemsHintColours)
{
    standInContrast(ContrastMode::High);
    const SystemColoursSet theme(lightOnBlack());
    putThePointerAside();
    movePointerTo(centreOf(Form1->Button4->Handle()));
    const HWND hints = Form1->HintWindow();
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(hints) != FALSE; }));
    pumpFor(100);
    RECT hint = screenRectOf(hints);
    const ScreenPixels screen(hint);
    InflateRect(&hint, -2, -2);
    const CaptionColours seen = captionColours(pixelsIn(screen, hint));
    std::printf("the hint: %s on %s measures %.2f:1\n", nameOf(colorOf(seen.text)).c_str(),
        nameOf(colorOf(seen.background)).c_str(), seen.ratio);
    EXPECT_EQ(colorOf(seen.background), GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(colorOf(seen.text), GetSysColor(COLOR_INFOTEXT));
    EXPECT_GE(seen.ratio, 7.0);
    putThePointerAside();
}

// A second window made while high contrast is on draws in it from the start, as its pixels show,
// on top of the first.
TEST_F(ContrastTest, AWindowMadeInHighContrastStartsInIt)
{
    standInContrast(ContrastMode::High);
    const SystemColoursSet theme(lightOnBlack());
    tellOfTheSetting();
    const TForm1 another;
    EXPECT_EQ(another.Contrast(), ContrastMode::High);
    ShowWindow(another.Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(another.Handle());
    pumpFor(150);
    checkHighContrast(another);
    ShowWindow(another.Handle(), SW_HIDE);
    putThePointerAside();
}

// What Windows is asked, and its answer, where the application reads the mode by itself.
UINT timesAsked = 0;
DWORD answeredFlags = 0;
ImportHook* systemParameters = nullptr;

BOOL WINAPI answerHighContrast(UINT action, UINT size, void* data, UINT update)
{
    if (action != SPI_GETHIGHCONTRAST) {
        using Function = BOOL(WINAPI*)(UINT, UINT, void*, UINT);
        return reinterpret_cast<Function>(systemParameters->Original())(action, size, data, update);
    }
    ++timesAsked;
    auto* answer = static_cast<HIGHCONTRASTW*>(data);
    if (!answer || size != sizeof *answer || answer->cbSize != sizeof *answer)
        return FALSE;
    answer->dwFlags = answeredFlags;
    answer->lpszDefaultScheme = nullptr;
    return TRUE;
}

TEST_F(ContrastTest, TheApplicationAsksWindowsItself)
{
    const TApplication::ContrastReader& own = startingContrastReader();
    using Query = ContrastMode (*)();
    ASSERT_TRUE(own.target<Query>());
    EXPECT_EQ(*own.target<Query>(), &layer::systemContrast);

    ImportHook hook(
        "user32.dll", "SystemParametersInfoW", reinterpret_cast<void*>(&answerHighContrast));
    ASSERT_TRUE(hook.Installed());
    systemParameters = &hook;
    timesAsked = 0;
    answeredFlags = HCF_AVAILABLE | HCF_HIGHCONTRASTON;
    EXPECT_EQ(own(), ContrastMode::High);
    answeredFlags = HCF_AVAILABLE;
    EXPECT_EQ(own(), ContrastMode::Normal);
    EXPECT_EQ(timesAsked, 2u);

    // Left to ask Windows, the window follows its answer.
    const auto standIn = application().SetContrastReader(own);
    answeredFlags = HCF_AVAILABLE | HCF_HIGHCONTRASTON;
    tellOfTheSetting();
    EXPECT_EQ(Form1->Contrast(), ContrastMode::High);
    answeredFlags = HCF_AVAILABLE;
    tellOfTheSetting();
    EXPECT_EQ(Form1->Contrast(), ContrastMode::Normal);
    EXPECT_GE(timesAsked, 4u);
    application().SetContrastReader(standIn);
    systemParameters = nullptr;
}

// 1,5 times 2,5 with its hint, as the README's pictures show it. With CALC_SCREENSHOT_PAUSE_MS
// set, the window stays so that long after "posed for a screenshot", for docs/screenshot.sh.
TEST_F(ContrastTest, AnAnswerAndItsHintReadInHighContrast)
{
    changeRegionalSeparator(",");
    typeInto(*Form1->Edit1, L"1,5");
    typeInto(*Form1->Edit2, L"2,5");
    standInContrast(ContrastMode::High);
    const SystemColoursSet theme(lightOnBlack());
    click(Form1->Button3->Handle());
    EXPECT_EQ(textOf(Form1->Edit3->Handle()), L"3,75");
    checkHighContrast();
    movePointerTo(centreOf(Form1->Button3->Handle()));
    EXPECT_TRUE(waitFor([] { return IsWindowVisible(Form1->HintWindow()) != FALSE; }));
    wchar_t pause[16] {};
    if (GetEnvironmentVariableW(L"CALC_SCREENSHOT_PAUSE_MS", pause, 16) > 0) {
        std::puts("posed for a screenshot");
        std::fflush(stdout);
        pumpFor(std::stoi(pause));
    }
    putThePointerAside();
    changeRegionalSeparator(".");
}

} // namespace
