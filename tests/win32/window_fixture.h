#pragma once

// Drives the real calculator window on Windows as a user would, in the style of Wine's conformance
// tests of the Windows API: the window is made by the application frame as the calculator makes
// it, typed into and clicked with SendInput, and read with window messages. Every wait pumps the
// application's own message loop, so keys meet the same filter as in the calculator.

#include "ui/Unit1.h"
#include "win32/TApplication.h"
#include "win32/winapi.h"

#include <functional>
#include <string>

namespace window_test {

// The application the test main made.
TApplication& application();

// Pumps the application's messages until `condition` holds or `timeoutMs` passes; whether it
// holds.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Pumps the application's messages for `ms` milliseconds.
void pumpFor(int ms);

// Puts the pointer on `point`, in screen coordinates.
void movePointerTo(POINT point);

// The centre of `window` in screen coordinates.
POINT centreOf(HWND window);

// Clicks `window` with the left button at its centre, or at `where` in its client coordinates.
void click(HWND window);
void clickAt(HWND window, POINT where);

// Clicks `window` with the right button at its centre, which opens its context menu, and picks
// the item whose access key is `accessKey` ('P' for Paste) with the keyboard, as a user does.
void pickFromContextMenu(HWND window, WORD accessKey);
// Turns the mouse wheel over the centre of `window` by `notches`, away from the user when
// positive.
void turnWheel(HWND window, int notches);
// Drags with the left button from `from` to `to`, in screen coordinates.
void drag(POINT from, POINT to);
// Presses and releases `key`, with `modifier` held if given (VK_MENU for Alt...), leaving what it
// causes to whichever loop reads the input next: an error box's own, when done while the box is
// open.
void queueKey(WORD key, WORD modifier = 0);
// Presses and releases the virtual key `key`, with Shift held when `shift`.
void press(WORD key, bool shift = false);

// Presses and releases `key` with the key `modifier` (VK_CONTROL, VK_SHIFT...) held.
void pressWith(WORD modifier, WORD key);

// Types `text` as a keyboard would, one character after the other.
void type(const std::wstring& text);

// Gives `field` the focus with a click, selects what it holds with the keyboard and replaces it by
// typing `text`.
void typeInto(const TEdit& field, const std::wstring& text);

// Whether this Windows has UI Automation's notifications (Windows 10 1709 and later), which the
// calculator raises for an answer in place of the live-region event that a WinEvent hook receives.
bool hasNotifications();

// The whole text of `window`.
std::wstring textOf(HWND window);

// What the error box showed while it was open.
struct ErrorBoxSeen {
    bool shown = false;
    std::wstring caption;
    std::wstring text;
    bool errorIcon = false; // the stop icon of Windows
    int buttonCount = 0;
    bool okButton = false;
    HWND owner = nullptr;
    bool ownerEnabled = true;
    bool withinScreen = false; // the whole box within the screen's work area
    bool endInView = false; // the text within the box, scrolled, if it scrolls, to its end
};

// The thread's error box, if one is up.
HWND openErrorBox();
// Runs `action`, answering the error box it opens (found by its dialog class "#32770" among the
// thread's windows) with OK; `whileOpen` runs first, with the box up. What the box showed, or
// shown false when none opened.
ErrorBoxSeen answerErrorBox(
    const std::function<void()>& action, const std::function<void()>& whileOpen = {});

// Runs `action` as answerErrorBox does, but leaves the box it opens to the input that `answer`
// queues while the box is open, read by the box's own loop as a user's is; whether that answered
// it. The box is answered with OK if it is still open ten seconds later.
bool errorBoxAnsweredBy(const std::function<void()>& action, const std::function<void()>& answer);
// Makes `separator` the user's regional decimal separator, as the tests stand in for the user's
// settings, and tells the window with `message`: WM_SETTINGCHANGE as Windows tells of a change
// of regional settings, or the shell's "TaskbarCreated".
void changeRegionalSeparator(const std::string& separator, UINT message = WM_SETTINGCHANGE);

// For as long as it lives, the window reads the user's regional settings with the calculator's
// own reader, from this Wine prefix's or Windows' settings, rather than the tests' stand-in.
class RealRegionalSettings {
public:
    RealRegionalSettings();
    ~RealRegionalSettings();
    RealRegionalSettings(const RealRegionalSettings&) = delete;
    RealRegionalSettings& operator=(const RealRegionalSettings&) = delete;
};

// Makes `mode` the mode of contrast the window learns whenever it next asks, as the tests stand in
// for Windows' high-contrast setting, which Wine does not keep. Normal at start.
void standInContrast(common::ContrastMode mode);

// The reader of the mode of contrast that the application started with, before the tests stood in
// for it.
const TApplication::ContrastReader& startingContrastReader();

} // namespace window_test
