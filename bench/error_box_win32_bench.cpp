// Click-to-box time of the error box on Windows: the calculator window with a first field that is
// not a number, a click on "+", and the time until the box is shown and drawn, when its modal
// loop first finds nothing left to do. Runs each field length given (default: a short field and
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
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::size_t fieldLimit = 10'000;

using Clock = std::chrono::steady_clock;

struct ClickToBox {
    Clock::time_point clicked;
    double drawnMs = -1;
};

// Sees the box's first idle moment from its owner, the calculator window, and answers the box.
LRESULT CALLBACK watchOwner(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) noexcept
{
    auto& run = *reinterpret_cast<ClickToBox*>(data);
    if (message == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX && run.drawnMs < 0) {
        const auto box = reinterpret_cast<HWND>(lParam);
        RedrawWindow(box, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        run.drawnMs = std::chrono::duration<double, std::milli>(Clock::now() - run.clicked).count();
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

double clickToBox()
{
    ClickToBox run;
    SetWindowSubclass(Form1->Handle(), watchOwner, 1, reinterpret_cast<DWORD_PTR>(&run));
    run.clicked = Clock::now();
    SendMessageW(Form1->Button1->Handle(), BM_CLICK, 0, 0);
    RemoveWindowSubclass(Form1->Handle(), watchOwner, 1);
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
    }
    return 0;
}
