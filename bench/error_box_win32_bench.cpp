// Click-to-box time of the error box on Windows, as a person sees it: the calculator window with a
// first field that is not a number, a click on "+", and the time until the box stands on the
// screen as it is drawn. A second thread copies the box's text area from the screen every
// millisecond or so from the moment the box is shown; once the window has nothing left to do,
// the last copy is the box as drawn, and the first copy equal to it says when it was seen.
//
// Each field length given (default: a short field and one of a million characters) is tried with
// words ("abcdefghij " again and again) and with one word of letters, the field filled through
// the field itself in three ways, each the given number of times: its text set and "+" clicked
// at once; pasted (put in place of the field's whole text, as Ctrl+V does) and clicked at once;
// pasted, the window let draw it, then clicked, as a person would. For each way, the median time
// from click to box in milliseconds; then the slowest of all, and the median time until the
// window had done all the click asked of it (Wine's field draws its whole text whenever it is
// drawn, so with a million characters it is busy for a while after the box is up, as it draws
// itself again on losing the focus to the button).
//
// Letters and spaces, not digits: Wine's own field lays a run of digits out in a time that grows
// with the square of its length (its text layout resolves the run's direction digit by digit), so
// that it could not hold a million of them in hours; it holds a million letters in a second or so.
//
// Usage: error_box_bench [runs] [field length...]

#include "TApplication.h"
#include "owned_handle.h"
#include "ui/Unit1.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

BOOL CALLBACK keepBox(HWND window, LPARAM found)
{
    wchar_t className[8] {};
    GetClassNameW(window, className, 8);
    if (std::wstring_view(className) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HWND shownBox(DWORD thread)
{
    HWND box = nullptr;
    EnumThreadWindows(thread, keepBox, reinterpret_cast<LPARAM>(&box));
    return box;
}

// The pixels of the top of the box's text (the standard box's and the long box's text have the
// same identifier) as they stand on the screen, in a number.
std::uint64_t screenCopyOfText(HWND box)
{
    const HWND text = GetDlgItem(box, 0xFFFF);
    RECT area {};
    GetWindowRect(text ? text : box, &area);
    const int width = std::clamp<int>(area.right - area.left, 1, 400);
    const int height = std::clamp<int>(area.bottom - area.top, 1, 40);
    const layer::WindowDc screen(nullptr);
    const layer::OwnedMemoryDc copy(CreateCompatibleDC(screen.get()));
    BITMAPINFO format {};
    format.bmiHeader = { sizeof format.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
    void* bits = nullptr;
    const layer::OwnedBitmap bitmap(
        CreateDIBSection(copy.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return 0;
    const layer::SelectedObject selected(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
    GdiFlush();
    std::uint64_t hash = 14695981039346656037u; // FNV-1a
    const auto* pixel = static_cast<const unsigned char*>(bits);
    for (std::size_t at = 0; at < std::size_t(width) * std::size_t(height) * 4; ++at)
        hash = (hash ^ pixel[at]) * 1099511628211u;
    return hash;
}

// Copies the box's text from the screen, from the moment the box is shown, while armed.
class ScreenWatch {
public:
    explicit ScreenWatch(DWORD windowThread)
        : windowThread_(windowThread)
        , thread_([this](std::stop_token stop) { run(stop); })
    {
    }

    void Arm(Clock::time_point clicked)
    {
        const std::lock_guard lock(mutex_);
        copies_.clear();
        clicked_ = clicked;
        armed_ = true;
    }

    // Stops copying; the time of the first copy equal to `drawn`, or -1.
    double Disarm(std::uint64_t drawn)
    {
        const std::lock_guard lock(mutex_);
        armed_ = false;
        for (const auto& [ms, copy] : copies_)
            if (copy == drawn)
                return ms;
        return -1;
    }

private:
    void run(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            Sleep(1);
            Clock::time_point clicked;
            {
                const std::lock_guard lock(mutex_);
                if (!armed_)
                    continue;
                clicked = clicked_;
            }
            const HWND box = shownBox(windowThread_);
            if (!box)
                continue;
            const std::uint64_t copy = screenCopyOfText(box);
            const double ms = since(clicked);
            const std::lock_guard lock(mutex_);
            if (armed_)
                copies_.emplace_back(ms, copy);
        }
    }

    DWORD windowThread_;
    std::mutex mutex_;
    bool armed_ = false;
    Clock::time_point clicked_;
    std::vector<std::pair<double, std::uint64_t>> copies_;
    std::jthread thread_;
};

struct ClickToBox {
    Clock::time_point clicked;
    double doneMs = -1; // the window has nothing left to do, the box drawn
    Clock::time_point done;
    std::uint64_t drawn = 0;
};
ClickToBox* current = nullptr;

// Turns come once every input and paint is handled. The first that finds the box up notes that
// the window is done; one a little later, once Wine has surely put the box on the screen, takes
// the box as drawn and answers it.
void CALLBACK lookForBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND box = shownBox(GetCurrentThreadId());
    if (!box || !current)
        return;
    if (current->doneMs < 0) {
        current->done = Clock::now();
        current->doneMs = since(current->clicked);
        return;
    }
    if (since(current->done) < 100)
        return;
    KillTimer(nullptr, timer);
    current->drawn = screenCopyOfText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

struct Times {
    std::vector<double> seen;
    std::vector<double> done;
};

void clickPlus(ScreenWatch& watch, Times& times)
{
    ClickToBox run;
    current = &run;
    const UINT_PTR timer = SetTimer(nullptr, 0, 1, lookForBox);
    run.clicked = Clock::now();
    watch.Arm(run.clicked);
    SendMessageW(Form1->Button1->Handle(), BM_CLICK, 0, 0);
    KillTimer(nullptr, timer);
    current = nullptr;
    times.seen.push_back(watch.Disarm(run.drawn));
    times.done.push_back(run.doneMs);
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.ShowMainForm();
    Application.ProcessMessages();
    ScreenWatch watch(GetCurrentThreadId());
    const HWND field = Form1->Edit1->Handle();

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<long> lengths;
    for (int i = 2; i < argc; ++i)
        lengths.push_back(std::atol(argv[i]));
    if (lengths.empty())
        lengths = { 5, 1000000 };

    std::printf("                        the box on the screen, ms after the click     window\n");
    std::printf(
        "field length  text     set at once  pasted at once  after drawing  slowest  done ms\n");
    for (const long length : lengths) {
        for (const std::wstring_view word :
            { std::wstring_view(L"abcdefghij "), std::wstring_view(L"abcdefghij") }) {
            std::wstring text;
            while (text.size() < std::size_t(std::max(1L, length)))
                text += word;
            text.resize(std::size_t(std::max(1L, length)));
            Form1->Edit2->SetText("1");
            const auto emptyField = [&Application, field] {
                SetWindowTextW(field, L"");
                SetFocus(field);
                Application.ProcessMessages();
            };
            // What a paste does inside the field, without the clipboard.
            const auto paste = [field, &text] {
                SendMessageW(field, EM_SETSEL, 0, -1);
                SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
            };
            Times set;
            Times pasted;
            Times drawn;
            for (int run = 0; run < runs; ++run) {
                emptyField();
                SetWindowTextW(field, text.c_str());
                clickPlus(watch, set);
                emptyField();
                paste();
                clickPlus(watch, pasted);
                emptyField();
                paste();
                Application.ProcessMessages();
                clickPlus(watch, drawn);
            }
            double slowest = 0;
            for (const Times* times : { &set, &pasted, &drawn })
                for (const double ms : times->seen)
                    slowest = ms < 0 || slowest < 0 ? -1 : std::max(slowest, ms);
            std::printf("%12ld  %-7s %11.1f %15.1f %14.1f %8.1f %8.1f\n", length,
                word.back() == L' ' ? "words" : "letters", median(set.seen), median(pasted.seen),
                median(drawn.seen), slowest, median(pasted.done));
            std::fflush(stdout);
        }
    }
    return 0;
}
