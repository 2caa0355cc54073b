/*
 * Plays a user's mouse and keyboard with SendInput against a window run by this same thread, and
 * reads back what it and its error boxes show. Input helpers build a batch of INPUT records for
 * send(), which queues it whole and pumps messages through waitFor() until the queue is empty. An
 * error box runs its own loop inside the action that opened it, so timer callbacks read and answer
 * it meanwhile, sharing the watch pointer. The main function sets the application pointer before
 * anything pumps, then shows the window and runs the tests.
 */
#include "window_fixture.h"

#include "common/regional_settings.h"
#include "win32/wide_text.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace window_test {

namespace {

// Points at main's local object, so it is valid only while main runs.
TApplication* theApplication = nullptr;
std::string standInSeparator = ".";
common::ContrastMode standInMode = common::ContrastMode::Normal;
TApplication::ContrastReader applicationsOwnReader;

calc::DecimalSeparator readStandInSeparator()
{
    return calc::DecimalSeparator(standInSeparator);
}

// Handles every message in the queue, and those they cause, until none is left.
void settle()
{
    // The high word tells what is in the queue now, the low word only what came since the last
    // call. After two seconds this gives up without telling the caller.
    waitFor([] { return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0; }, 2000);
}

void queue(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void send(std::vector<INPUT> inputs)
{
    queue(std::move(inputs));
    // Wine queues the input at once; what it causes is handled before going on.
    settle();
}

INPUT keyInput(WORD key, bool up)
{
    INPUT input {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A press and release of `key`, with `modifier` held around it if given.
std::vector<INPUT> keyStroke(WORD key, WORD modifier = 0)
{
    std::vector<INPUT> inputs { keyInput(key, false), keyInput(key, true) };
    // The modifier goes down first and up last: 'V' with VK_CONTROL gives Ctrl down, V down, V up,
    // Ctrl up.
    if (modifier) {
        inputs.insert(inputs.begin(), keyInput(modifier, false));
        inputs.push_back(keyInput(modifier, true));
    }
    return inputs;
}

INPUT mouseInput(DWORD flags, POINT point = {})
{
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        const int width = GetSystemMetrics(SM_CXSCREEN);
        const int height = GetSystemMetrics(SM_CYSCREEN);
        // Absolute coordinates divide the primary screen into 65536 steps each way. Half a pixel
        // is added so that rounding cannot land on a neighbour: at width 1024, x = 100 gives 6400
        // + 32 = 6432, the middle of pixel 100.
        input.mi.dx = MulDiv(point.x, 65536, width) + 65536 / width / 2;
        input.mi.dy = MulDiv(point.y, 65536, height) + 65536 / height / 2;
    }
    return input;
}

BOOL CALLBACK keepErrorBox(HWND window, LPARAM found)
{
    wchar_t className[16] {};
    GetClassNameW(window, className, 16);
    if (std::wstring_view(className) == L"#32770" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        // FALSE ends the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND openErrorBox()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), keepErrorBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

namespace {

// What runWatched shares with the timer callbacks. A timer callback gets no pointer of the
// caller's, so they reach it through `watch`, which is null when no action is being watched.
struct BoxWatch {
    ErrorBoxSeen seen;
    std::function<void()> whileOpen;
    // Set when a box is found and never cleared, so one watch reads and answers one box, even if
    // whileOpen pumps messages and a timer message already queued arrives.
    bool busy = false;
    bool leftToInput = false; // whileOpen queues the input that answers the box
    UINT_PTR lastResort = 0; // the timer that answers with OK a box left open
    bool answeredWithOk = false; // the box was left open, and answered with OK
};
BoxWatch* watch = nullptr;

// Shared edges count as inside.
bool inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

// Whether the scroll bar control `bar` stands at the end of what it scrolls.
bool atEnd(HWND bar)
{
    SCROLLINFO range { sizeof range, SIF_ALL, 0, 0, 0, 0, 0 };
    GetScrollInfo(bar, SB_CTL, &range);
    // nMax is itself a position in the range, hence the strict comparison: with nMax 99 and a page
    // of 20, position 80 is the end (100 > 99) but 79 is not.
    return range.nPos + static_cast<int>(range.nPage) > range.nMax;
}

void readErrorBox(HWND box, ErrorBoxSeen& seen)
{
    seen.shown = true;
    seen.caption = textOf(box);
    seen.text = textOf(GetDlgItem(box, 0xFFFF));
    seen.owner = GetWindow(box, GW_OWNER);
    // Without an owner this is false, although the field starts as true.
    seen.ownerEnabled = seen.owner && IsWindowEnabled(seen.owner);
    RECT frame;
    GetWindowRect(box, &frame);
    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    seen.withinScreen = inside(frame, monitor.rcWork);
    RECT client;
    GetClientRect(box, &client);
    // Maps both corners to screen coordinates, since the text's rectangle below comes in those.
    MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT text;
    GetWindowRect(GetDlgItem(box, 0xFFFF), &text);
    seen.endInView = inside(text, client);
    // A system icon is shared, so loading it again gives the same handle and comparing handles is
    // enough; it must not be destroyed.
    const HICON stop = LoadIconW(nullptr, IDI_ERROR);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] {};
        GetClassNameW(child, className, 16);
        const std::wstring_view kind(className);
        const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
        if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON)
            seen.errorIcon
                = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == stop;
        if (kind == L"ScrollBar" && IsWindowVisible(child))
            seen.endInView = seen.endInView && atEnd(child);
        if (kind == L"Button" && IsWindowVisible(child)) {
            ++seen.buttonCount;
            seen.okButton = seen.okButton || GetDlgCtrlID(child) == IDOK;
        }
    }
}

void CALLBACK answerWithOkIfOpen(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A timer repeats until it is killed; this one is to fire once.
    KillTimer(nullptr, timer);
    if (const HWND box = openErrorBox(); box && watch) {
        watch->answeredWithOk = true;
        // Posted, not sent, so this callback returns before the box's loop handles the click and
        // closes the box.
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    }
}

void CALLBACK lookForErrorBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!watch || watch->busy)
        return;
    const HWND box = openErrorBox();
    if (!box)
        return;
    // Both steps come before whileOpen, which may pump messages and so let this callback run
    // again.
    watch->busy = true;
    KillTimer(nullptr, timer);
    readErrorBox(box, watch->seen);
    if (watch->whileOpen)
        watch->whileOpen();
    if (watch->leftToInput)
        watch->lastResort = SetTimer(nullptr, 0, 10'000, answerWithOkIfOpen);
    else
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
}

} // namespace

TApplication& application()
{
    return *theApplication;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Messages are handled before the condition is tested, and the condition before the clock,
        // so even a timeout of 0 pumps once and tests once.
        application().ProcessMessages();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // Sleeps until input arrives, but for 10 ms at most, so that a condition that changes
        // without a message is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void pumpFor(int ms)
{
    waitFor([] { return false; }, ms);
}

void movePointerTo(POINT point)
{
    send({ mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, point) });
}

POINT centreOf(HWND window)
{
    RECT area;
    GetWindowRect(window, &area);
    return { (area.left + area.right) / 2, (area.top + area.bottom) / 2 };
}

void click(HWND window)
{
    const POINT centre = centreOf(window);
    send({ mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, centre),
        mouseInput(MOUSEEVENTF_LEFTDOWN), mouseInput(MOUSEEVENTF_LEFTUP) });
}

void clickAt(HWND window, POINT where)
{
    ClientToScreen(window, &where);
    send({ mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, where),
        mouseInput(MOUSEEVENTF_LEFTDOWN), mouseInput(MOUSEEVENTF_LEFTUP) });
}

void pickFromContextMenu(HWND window, WORD accessKey)
{
    // One input: the menu's own loop, which the right button's release starts, reads the key.
    send({ mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, centreOf(window)),
        mouseInput(MOUSEEVENTF_RIGHTDOWN), mouseInput(MOUSEEVENTF_RIGHTUP),
        keyInput(accessKey, false), keyInput(accessKey, true) });
}

void turnWheel(HWND window, int notches)
{
    INPUT wheel = mouseInput(MOUSEEVENTF_WHEEL);
    // Notches towards the user are negative and wrap in the unsigned field: -1 gives 0xFFFFFF88,
    // which is -120 when read as signed.
    wheel.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    send({ mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, centreOf(window)), wheel });
}

void drag(POINT from, POINT to)
{
    // One input: what the press starts, a scroll bar's tracking, reads the rest in its own loop.
    send({ mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, from),
        mouseInput(MOUSEEVENTF_LEFTDOWN), mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, to),
        mouseInput(MOUSEEVENTF_LEFTUP) });
}

void queueKey(WORD key, WORD modifier)
{
    // Does not settle, unlike press(): pumping here would take the keys from the loop meant to
    // read them.
    queue(keyStroke(key, modifier));
}

void press(WORD key, bool shift)
{
    send(keyStroke(key, shift ? VK_SHIFT : 0));
}

void pressWith(WORD modifier, WORD key)
{
    send(keyStroke(key, modifier));
}

void type(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : text)
        for (const bool up : { false, true }) {
            // wVk stays 0, as KEYEVENTF_UNICODE requires, and wScan carries one UTF-16 unit. A
            // character outside the basic plane thus takes four records, a press and release for
            // each surrogate.
            INPUT input {};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = character;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    if (!inputs.empty())
        send(inputs);
}

void typeInto(const TEdit& field, const std::wstring& text)
{
    // The click leaves the caret anywhere in the text, so Home and then Shift+End are needed to
    // select it whole. Delete empties the field even when `text` is empty and type() sends
    // nothing.
    click(field.Handle());
    press(VK_HOME);
    press(VK_END, true);
    press(VK_DELETE);
    type(text);
}

bool hasNotifications()
{
    // The function is looked up at run time, so the tests also start where the library or the
    // function does not exist.
    const HMODULE module = LoadLibraryExW(L"uiautomationcore.dll", nullptr, 0);
    const bool found = module && GetProcAddress(module, "UiaRaiseNotificationEvent");
    if (module)
        FreeLibrary(module);
    return found;
}

std::wstring textOf(HWND window)
{
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // One more character holds the terminating null that WM_GETTEXT writes. The count it returns
    // leaves that out, so the resize below drops it, along with any excess in the announced
    // length.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied
        = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

namespace {

// Runs `action` with the error box it opens looked for, and answered, as `boxWatch` says.
void runWatched(BoxWatch& boxWatch, const std::function<void()>& action)
{
    watch = &boxWatch;
    // This thread timer is dispatched by whichever loop is pumping, the error box's included, so
    // it fires while `action` is still held up by the box.
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, lookForErrorBox);
    action();
    KillTimer(nullptr, timer);
    // A last resort still pending would otherwise answer a box opened by a later action.
    if (boxWatch.lastResort)
        KillTimer(nullptr, boxWatch.lastResort);
    // The watch is a local of the caller and soon ends.
    watch = nullptr;
}

} // namespace

ErrorBoxSeen answerErrorBox(
    const std::function<void()>& action, const std::function<void()>& whileOpen)
{
    BoxWatch thisWatch;
    thisWatch.whileOpen = whileOpen;
    runWatched(thisWatch, action);
    // The click on OK was only posted, so the box is given up to two seconds to go before the
    // caller continues.
    waitFor([] { return openErrorBox() == nullptr; }, 2000);
    return thisWatch.seen;
}

bool errorBoxAnsweredBy(const std::function<void()>& action, const std::function<void()>& answer)
{
    BoxWatch thisWatch;
    thisWatch.whileOpen = answer;
    thisWatch.leftToInput = true;
    runWatched(thisWatch, action);
    // All three are needed: a box appeared, the timer did not have to answer it, and none is open
    // now.
    return thisWatch.seen.shown && !thisWatch.answeredWithOk && openErrorBox() == nullptr;
}

void changeRegionalSeparator(const std::string& separator, UINT message)
{
    standInSeparator = separator;
    const auto area = message == WM_SETTINGCHANGE ? reinterpret_cast<LPARAM>(L"intl") : 0;
    // Sent, so the window procedure has handled the message when this returns; the separator is
    // therefore stored first.
    SendMessageW(Form1->Handle(), message, 0, area);
}

RealRegionalSettings::RealRegionalSettings()
{
    // The reader is exchanged first, so that the reading that follows goes through it.
    application().SetSeparatorReader(common::regionalDecimalSeparator);
    application().ReadRegionalSettings();
}

RealRegionalSettings::~RealRegionalSettings()
{
    application().SetSeparatorReader(readStandInSeparator);
    application().ReadRegionalSettings();
}

void standInContrast(common::ContrastMode mode)
{
    // Only stores the mode: the reader given in main looks at it each time it is called, and the
    // window is not told here.
    standInMode = mode;
}

const TApplication::ContrastReader& startingContrastReader()
{
    return applicationsOwnReader;
}

} // namespace window_test

// The application as the calculator starts it, with stand-ins for the user's regional settings
// and for Windows' high-contrast setting, its window shown and active; then every test.
int main(int argc, char** argv)
{
    // Comes first because it takes GoogleTest's own flags out of argv before the application is
    // given the arguments.
    testing::InitGoogleTest(&argc, argv);
    TApplication Application(argc, argv);
    Application.SetSeparatorReader(window_test::readStandInSeparator);
    Application.ReadRegionalSettings();
    // The call returns the reader it replaces, which startingContrastReader() hands to tests.
    window_test::applicationsOwnReader
        = Application.SetContrastReader([] { return window_test::standInMode; });
    // Must precede waitFor() below, which pumps through this pointer.
    window_test::theApplication = &Application;
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.ShowMainForm();
    SetForegroundWindow(Form1->Handle());
    // SendInput's keys go to the foreground window, so without this one active the tests would
    // type elsewhere. After the default five seconds the run ends with status 1 and no test run.
    if (!window_test::waitFor([] { return GetForegroundWindow() == Form1->Handle(); })) {
        std::fprintf(stderr, "the calculator window never became active\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
