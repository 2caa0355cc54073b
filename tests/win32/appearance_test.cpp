// The Windows window as a user sees it: where everything stands, its colours and fonts read from
// the screen's pixels, the hints and cursors of the controls, and the layout at another density.
// Every expected place, size, text, colour, font, hint, cursor comes from the window written out
// by hand in tests/ui/unit1_expected.h, not from the table the window is built from; the hints'
// timings are the shared rule's (common/hint_timing.h), as on Qt.

#include "common/hint_timing.h"
#include "cursors.h"
#include "screen_pixels.h"
#include "tests/ui/unit1_expected.h"
#include "win32/wide_text.h"
#include "window_fixture.h"

#include <chrono>
#include <cmath>
#include <commctrl.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <uxtheme.h>
#include <vector>
#include <vssym32.h>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

using namespace window_test;
using expected::Controls;

namespace {

// The face of a push button at `point` of its client area, as Windows' visual style draws a
// button of `window`'s size that the pointer is not on.
COLORREF themedButtonFace(HWND window, POINT point)
{
    const HTHEME theme = GetWindowTheme(window);
    RECT area;
    GetClientRect(window, &area);
    const layer::WindowDc screen(nullptr);
    const layer::OwnedMemoryDc dc(CreateCompatibleDC(screen.get()));
    const layer::OwnedBitmap bitmap(CreateCompatibleBitmap(screen.get(), area.right, area.bottom));
    const layer::SelectedObject selected(dc.get(), bitmap.get());
    if (!theme
        || FAILED(DrawThemeBackground(theme, dc.get(), BP_PUSHBUTTON, PBS_NORMAL, &area, nullptr)))
        return CLR_INVALID;
    return GetPixel(dc.get(), point.x, point.y);
}

// The colour Windows paints at `point` of `window`'s client area for `colour`: a system colour is
// the system's, and a button's face, under the visual styles the calculator asks for, the style's.
COLORREF colorOf(const expected::Colour& colour, HWND window = nullptr, POINT point = {})
{
    if (const auto* own = std::get_if<common::Rgb>(&colour))
        return RGB(own->red, own->green, own->blue);
    switch (std::get<expected::SystemColour>(colour)) {
    case expected::SystemColour::clWindow:
        return GetSysColor(COLOR_WINDOW);
    case expected::SystemColour::clBtnFace:
        return themedButtonFace(window, point);
    case expected::SystemColour::clWindowText:
        break;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

// The window of the control named `name`; throws when the calculator window has none.
HWND handleOf(std::string_view name)
{
    const TControl* control = Form1->ControlNamed(name);
    if (!control)
        throw std::runtime_error("the window has no control " + std::string(name));
    return control->Handle();
}

// Where `window` stands in its parent's client area, and its size.
RECT placeOf(HWND window)
{
    RECT place;
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

RECT screenRectOf(HWND window)
{
    RECT area;
    GetWindowRect(window, &area);
    return area;
}

// The size `caption` takes in the font of `window`.
SIZE captionSize(HWND window, const std::string& caption)
{
    const std::wstring text = layer::wideText(caption);
    const layer::WindowDc dc(window);
    const layer::SelectedObject font(
        dc.get(), reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size {};
    GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

LOGFONTW fontOf(HWND window)
{
    LOGFONTW font {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

void checkEveryPlace(int pixelsPerInch)
{
    const auto scaled
        = [&](int pixels) { return static_cast<LONG>(std::lround(pixels * pixelsPerInch / 96.0)); };
    for (const auto& control : Controls) {
        SCOPED_TRACE(std::string(control.name));
        const HWND shown = handleOf(control.name);
        const RECT place = placeOf(shown);
        EXPECT_EQ(place.left, scaled(control.rect.left));
        EXPECT_EQ(place.top, scaled(control.rect.top));
        if (control.kind == common::ControlKind::Label) {
            // A label sizes itself to its caption, in whatever font stands in for its own.
            const SIZE caption = captionSize(shown, std::string(control.text));
            EXPECT_EQ(place.right - place.left, caption.cx);
            EXPECT_EQ(place.bottom - place.top, caption.cy);
        } else {
            EXPECT_EQ(place.right - place.left, scaled(control.rect.width));
            EXPECT_EQ(place.bottom - place.top, scaled(control.rect.height));
        }
        EXPECT_EQ(fontOf(shown).lfHeight, -scaled(control.font.pixelHeight));
    }
}

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Puts the pointer on `target` once no hint is up, and gives the time the move was sent.
Clock::time_point restThePointerOn(HWND target)
{
    RECT window;
    GetWindowRect(Form1->Handle(), &window);
    movePointerTo({ window.right - 8, window.bottom - 8 });
    EXPECT_TRUE(waitFor([] { return !IsWindowVisible(Form1->HintWindow()); }));
    const auto sent = Clock::now();
    movePointerTo(centreOf(target));
    return sent;
}

// Checks that `took`, timed by the test's clock from the input sent (or from the hint seen), is
// `rule` milliseconds within what the clocks allow. Natively Wine's timer and this test's polling
// come some milliseconds late, never early. Only under qemu-i386 (cmake/wine-run says so in
// CALC_EMULATOR) is there more slack: Wine's clock and the test's drift apart there, and a hint
// has been seen a tenth early (445 ms of 500), while the emulated program answers late.
void expectTook(Clock::duration took, int rule, const char* what)
{
    const bool emulated = std::getenv("CALC_EMULATOR") != nullptr;
    const auto early = milliseconds(emulated ? rule / 10 + 20 : 20);
    const auto late = milliseconds(emulated ? 1000 : 250);
    const auto ms = std::chrono::duration_cast<milliseconds>(took);
    EXPECT_GE(ms, milliseconds(rule) - early) << what << " after " << ms.count() << " ms";
    EXPECT_LE(ms, milliseconds(rule) + late) << what << " after " << ms.count() << " ms";
}

std::wstring shownHint()
{
    wchar_t text[80] {};
    TOOLINFOW tool {};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    if (!SendMessageW(Form1->HintWindow(), TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)))
        return {};
    return text;
}

TEST(AppearanceTest, WindowStandsWhereItsLayoutSays)
{
    RECT outer;
    GetWindowRect(Form1->Handle(), &outer);
    const expected::Form& form = expected::Form1;
    EXPECT_EQ(outer.left, form.outer.left);
    EXPECT_EQ(outer.top, form.outer.top);
    EXPECT_EQ(outer.right - outer.left, form.outer.width);
    EXPECT_EQ(outer.bottom - outer.top, form.outer.height);
    EXPECT_EQ(textOf(Form1->Handle()), layer::wideText(form.caption));
    const LONG_PTR style = GetWindowLongPtrW(Form1->Handle(), GWL_STYLE);
    for (const LONG_PTR part : { WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX })
        EXPECT_EQ(style & part, part);
    // The program's icon, the resource MAINICON.
    const HICON icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    ASSERT_TRUE(icon);
    EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrW(Form1->Handle(), GCLP_HICON)), icon);
}

// Runs before anything is typed: each control shows its caption, each field its first text.
TEST(AppearanceTest, ControlsShowTheirTexts)
{
    for (const auto& control : Controls) {
        SCOPED_TRACE(std::string(control.name));
        EXPECT_EQ(textOf(handleOf(control.name)), layer::wideText(control.text));
    }
}

TEST(AppearanceTest, ControlsStandWhereTheLayoutSaysWhateverTheWindowsSize)
{
    checkEveryPlace(96);
    ShowWindow(Form1->Handle(), SW_MAXIMIZE);
    ASSERT_TRUE(IsZoomed(Form1->Handle()));
    pumpFor(100);
    checkEveryPlace(96);
    ShowWindow(Form1->Handle(), SW_RESTORE);
    SetForegroundWindow(Form1->Handle());
    pumpFor(100);
    checkEveryPlace(96);
}

TEST(AppearanceTest, ColoursAreThoseOfTheLayout)
{
    RECT window = screenRectOf(Form1->Handle());
    movePointerTo({ window.right - 8, window.bottom - 8 }); // on no button
    RedrawWindow(Form1->Handle(), nullptr, nullptr,
        RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pumpFor(100);
    const ScreenPixels screen(screenRectOf(Form1->Handle()));
    POINT corner { 4, 4 };
    ClientToScreen(Form1->Handle(), &corner);
    EXPECT_EQ(screen.at(corner), colorOf(expected::Form1.colour));
    for (const auto& control : Controls) {
        SCOPED_TRACE(std::string(control.name));
        const HWND shown = handleOf(control.name);
        // The background inside the control's client area, clear of a field's or a button's
        // frame (a button's is drawn within its client area) and of a button's centred caption.
        const POINT clientInside { 6, 6 };
        POINT inside = clientInside;
        ClientToScreen(shown, &inside);
        EXPECT_EQ(screen.at(inside), colorOf(control.colour, shown, clientInside));
        // A label's text is in its own colour. A button's or a field's is the system's text
        // colour, which the pixels cannot tell from their dark frames: read by the label only.
        if (control.kind == common::ControlKind::Label) {
            EXPECT_TRUE(screen.any(screenRectOf(shown), colorOf(control.font.colour)));
        }
    }
}

TEST(AppearanceTest, FontsAreThoseOfTheLayoutWithCyrillic)
{
    for (const auto& control : Controls) {
        SCOPED_TRACE(std::string(control.name));
        const HWND window = handleOf(control.name);
        // The layout's font is asked first; where it has no Cyrillic, Windows' TrueType sans.
        const std::wstring face = fontOf(window).lfFaceName;
        EXPECT_TRUE(face == layer::wideText(control.font.family) || face == L"Microsoft Sans Serif")
            << layer::utf8Text(face);
        const layer::WindowDc dc(window);
        const layer::SelectedObject font(
            dc.get(), reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        WORD glyph = 0;
        GetGlyphIndicesW(dc.get(), L"\x0416", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
        EXPECT_NE(glyph, 0xFFFF);
    }
}

// Each control's own cursor; where it has none, Windows' own for it: the I-beam over a field, the
// arrow elsewhere.
TEST(AppearanceTest, ControlsShowTheirCursors)
{
    for (const auto& control : Controls) {
        SCOPED_TRACE(std::string(control.name));
        movePointerTo(centreOf(handleOf(control.name)));
        CURSORINFO shown {};
        shown.cbSize = sizeof shown;
        ASSERT_TRUE(GetCursorInfo(&shown));
        if (control.cursor != TCursor::crDefault)
            EXPECT_EQ(shown.hCursor, layer::cursorFor(control.cursor));
        else
            EXPECT_EQ(shown.hCursor,
                LoadCursorW(
                    nullptr, control.kind == common::ControlKind::Edit ? IDC_IBEAM : IDC_ARROW));
    }
    EXPECT_EQ(layer::cursorFor(TCursor::crCross), LoadCursorW(nullptr, IDC_CROSS));
}

// The drag cursor: its hot spot at the tip of a dark arrow, a light rectangle below, the rest
// transparent.
TEST(AppearanceTest, DragCursorIsAnArrowWithARectangleBelow)
{
    ICONINFO info {};
    ASSERT_TRUE(GetIconInfo(layer::cursorFor(TCursor::crDrag), &info));
    const layer::OwnedBitmap mask(info.hbmMask);
    const layer::OwnedBitmap image(info.hbmColor);
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 0u);
    EXPECT_EQ(info.yHotspot, 0u);
    const layer::WindowDc screen(nullptr);
    layer::OwnedMemoryDc dc(CreateCompatibleDC(screen.get()));
    const auto maskAt = [&](int x, int y) {
        const layer::SelectedObject selected(dc.get(), mask.get());
        return GetPixel(dc.get(), x, y);
    };
    const auto imageAt = [&](int x, int y) {
        const layer::SelectedObject selected(dc.get(), image.get());
        return GetPixel(dc.get(), x, y);
    };
    EXPECT_EQ(maskAt(0, 0), RGB(0, 0, 0)); // the tip is drawn
    EXPECT_EQ(maskAt(2, 6), RGB(0, 0, 0));
    EXPECT_EQ(imageAt(2, 6), RGB(0, 0, 0)); // the arrow is black inside
    EXPECT_EQ(maskAt(10, 22), RGB(0, 0, 0));
    EXPECT_EQ(imageAt(10, 22), RGB(255, 255, 255)); // the rectangle is white inside
    EXPECT_EQ(maskAt(25, 5), RGB(255, 255, 255)); // the rest lets the screen through
    EXPECT_EQ(maskAt(20, 30), RGB(255, 255, 255));
}

TEST(AppearanceTest, HintsShowAfterTheirPauseAndHideAfterTheirTime)
{
    const HWND hints = Form1->HintWindow();
    ASSERT_TRUE(hints);
    EXPECT_EQ(SendMessageW(hints, TTM_GETDELAYTIME, TTDT_INITIAL, 0), common::HintPause);
    EXPECT_EQ(SendMessageW(hints, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), common::HintHidePause);
    for (const auto& control : Controls) {
        if (control.hint.empty())
            continue;
        SCOPED_TRACE(std::string(control.name));
        const auto sent = restThePointerOn(handleOf(control.name));
        ASSERT_TRUE(waitFor([&] { return IsWindowVisible(hints) != FALSE; }));
        const auto shown = Clock::now();
        expectTook(shown - sent, common::HintPause, "the hint showed");
        EXPECT_EQ(shownHint(), layer::wideText(control.hint));
        ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(hints); }));
        expectTook(Clock::now() - shown, common::HintHidePause, "the hint hid");
    }
}

// With one hint up, the pointer moved straight onto the next button rests there the same pause
// before that button's hint shows: Windows' own default would show it after a fifth of it.
TEST(AppearanceTest, NextButtonsHintWaitsThePauseAgain)
{
    const HWND hints = Form1->HintWindow();
    ASSERT_TRUE(hints);
    const auto hintUp = [&](std::string_view name) {
        const std::wstring hint = layer::wideText(expected::control(name).hint);
        return waitFor([&] { return IsWindowVisible(hints) && shownHint() == hint; });
    };
    restThePointerOn(handleOf("Button1"));
    ASSERT_TRUE(hintUp("Button1"));
    const auto sent = Clock::now();
    movePointerTo(centreOf(handleOf("Button2")));
    ASSERT_TRUE(hintUp("Button2"));
    expectTook(Clock::now() - sent, common::HintPause, "the next button's hint showed");
}

TEST(AppearanceTest, LabelsAndFieldsShowNoHint)
{
    for (const auto& control : Controls) {
        if (!control.hint.empty())
            continue;
        SCOPED_TRACE(std::string(control.name));
        restThePointerOn(handleOf(control.name));
        EXPECT_FALSE(waitFor([&] { return IsWindowVisible(Form1->HintWindow()) != FALSE; }, 1200));
    }
}

// On a screen of 144 pixels per inch, everything scales by one and a half; back on 96, by one.
TEST(AppearanceTest, LayoutScalesWithTheDensityOfTheScreen)
{
    for (const int pixelsPerInch : { 144, 96 }) {
        SCOPED_TRACE(pixelsPerInch);
        RECT suggested;
        GetWindowRect(Form1->Handle(), &suggested);
        suggested.right = suggested.left + MulDiv(expected::Form1.outer.width, pixelsPerInch, 96);
        suggested.bottom = suggested.top + MulDiv(expected::Form1.outer.height, pixelsPerInch, 96);
        SendMessageW(Form1->Handle(), WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch),
            reinterpret_cast<LPARAM>(&suggested));
        RECT outer;
        GetWindowRect(Form1->Handle(), &outer);
        EXPECT_EQ(outer.right - outer.left, suggested.right - suggested.left);
        checkEveryPlace(pixelsPerInch);
    }
}

} // namespace
