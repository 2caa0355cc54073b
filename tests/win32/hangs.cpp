// A window test made to hang: it starts calc.exe, as program_test does, says so once calc.exe's
// window is shown, and waits for ever. tests/win32/nothing-outlives-its-test kills it as CTest
// kills a test that runs out of time, and then looks for anything of it left running.

#include "shown_window.h"
#include "win32/winapi.h"

#include <cstdio>
#include <string>

int main()
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started {};
    std::wstring commandLine = L"\"" CALC_PROGRAM L"\"";
    if (!CreateProcessW(CALC_PROGRAM, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            nullptr, &startup, &started)) {
        std::printf("calc.exe did not start: error %lu\n", GetLastError());
        return 1;
    }
    // Started means its window is shown: a calc.exe that Wine could not start, or that ended at
    // once, is no hang to end.
    if (!shownWindowOf(started.hProcess, started.dwProcessId, L"TForm")) {
        std::printf("calc.exe ended before it showed its window\n");
        return 1;
    }
    std::printf("started\n");
    std::fflush(stdout);
    Sleep(INFINITE);
}
