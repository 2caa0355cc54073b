// Click-to-box time of the error box on Windows: the calculator window with a first field that is
// not a number, a click on "+", and the time until the box is shown and drawn. The box is looked
// for on a timer, whose turn comes once every input and paint is handled, every 10 ms or so
// under Wine. Runs each field length given (default: a short field and
// one of a million characters) the given number of times and prints the median and the slowest
// run of each, in milliseconds.
//
// Wine's own field takes minutes to hold a million characters, so from `fieldLimit` characters on
// the click's handler computes with the field's text itself, as it would have read it.
//
// Usage: error_box_bench [runs] [field length...]

#include "TApplication.h"
#include "calc/operations.h"
#include "ui/Unit1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t fieldLimit = 10'000;

using Clock = std::chrono::steady_clock;

struct ClickToBox {
    Clock::time_point clicked;
    double drawnMs = -1;
};
ClickToBox* current = nullptr;

BOOL CALLBACK keepBox(HWND window, LPARAM found)
{
    wchar_t className[8] {};
    GetClassNameW(window, className, 8);
    if (std::wstring_view(className) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Looks for the box whenever its modal loop has nothing left to do: a timer's turn comes after
// every input and every paint. Once the box is up, finishes drawing it and answers it.
void CALLBACK lookForBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), keepBox, reinterpret_cast<LPARAM>(&box));
    if (!box || !current)
        return;
    KillTimer(nullptr, timer);
    RedrawWindow(box, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    current->drawnMs
        = std::chrono::duration<double, std::milli>(Clock::now() - current->clicked).count();
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

double clickToBox()
{
    ClickToBox run;
    current = &run;
    const UINT_PTR timer = SetTimer(nullptr, 0, 1, lookForBox);
    run.clicked = Clock::now();
    SendMessageW(Form1->Button1->Handle(), BM_CLICK, 0, 0);
    KillTimer(nullptr, timer);
    current = nullptr;
    return run.drawnMs;
}

} // namespace

int main(int argc, char* argv[])
{
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.ShowMainForm();
    Application.ProcessMessages();

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<long> lengths;
    for (int i = 2; i < argc; ++i)
        lengths.push_back(std::atol(argv[i]));
    if (lengths.empty())
        lengths = { 5, 1000000 };

    std::printf("field length    median ms   slowest ms\n");
    for (const long length : lengths) {
        // Digits that end in a letter: read whole, then rejected, quoted whole in the box.
        const std::string field = std::string(std::size_t(std::max(1L, length) - 1), '1') + 'x';
        Form1->Edit2->SetText("1");
        if (field.size() < fieldLimit) {
            Form1->Edit1->SetText(field);
            Form1->Button1->OnClick = [](TObject* Sender) { Form1->Button1Click(Sender); };
        } else {
            Form1->Button1->OnClick = [&field](TObject*) {
                Form1->Edit3->SetText(calc::calculate(calc::Operation::Add, field, "1"));
            };
        }
        std::vector<double> times;
        for (int run = 0; run < runs; ++run)
            times.push_back(clickToBox());
        std::sort(times.begin(), times.end());
        std::printf("%12ld  %10.1f  %11.1f\n", length, times[times.size() / 2], times.back());
        std::fflush(stdout);
    }
    return 0;
}
