// The calculator program itself, calc.exe, started as a user starts it: its window shown as the
// start asked, the title from its file name on the error box, and exit status 0 once closed.

#include "shown_window.h"
#include "win32/owned_handle.h"
#include "win32/winapi.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The waits below sleep with Windows' own Sleep, not std::this_thread::sleep_for: MinGW's
// thread library ends that wait by the tick count (GetTickCount), which stands still where Wine's
// 32-bit loader runs under qemu-i386, so it would never end there.

namespace {

struct CloseHandleRelease {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using OwnedProcess = layer::Owned<HANDLE, CloseHandleRelease>;

struct Started {
    OwnedProcess process;
    DWORD id = 0;
};

// Starts `program` with the show command `show`.
Started start(const std::wstring& program, WORD show)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
    PROCESS_INFORMATION started {};
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            nullptr, &startup, &started))
        return {};
    CloseHandle(started.hThread);
    return { OwnedProcess(started.hProcess), started.dwProcessId };
}

// The child of `parent` of class `className` whose text is `text`.
HWND childOf(HWND parent, const wchar_t* className, const std::wstring& text)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] {};
        GetClassNameW(child, name, 32);
        wchar_t caption[64] {};
        GetWindowTextW(child, caption, 64);
        if (std::wstring_view(name) == className && caption == text)
            return child;
    }
    return nullptr;
}

// Closes `window` as its close box would, and gives the exit status of its process.
DWORD closeAndWait(HWND window, const Started& started)
{
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.process.get(), 30000) != WAIT_OBJECT_0)
        return STILL_ACTIVE;
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(started.process.get(), &status);
    return status;
}

std::wstring programPath()
{
    return CALC_PROGRAM;
}

struct ShowCase {
    const char* name;
    WORD show;
    bool maximised;
    bool minimised;
};

class ProgramShowTest : public testing::TestWithParam<ShowCase> { };

TEST_P(ProgramShowTest, OpensAsStartedAndEndsWithStatusZero)
{
    const ShowCase& wanted = GetParam();
    const Started started = start(programPath(), wanted.show);
    ASSERT_TRUE(started.process);
    const HWND window
        = shownWindowOf(started.process.get(), started.id, L"TForm", std::chrono::seconds(120));
    ASSERT_TRUE(window);
    EXPECT_EQ(IsZoomed(window) != FALSE, wanted.maximised);
    EXPECT_EQ(IsIconic(window) != FALSE, wanted.minimised);
    EXPECT_EQ(closeAndWait(window, started), 0u);
}

INSTANTIATE_TEST_SUITE_P(ShowCommands, ProgramShowTest,
    testing::Values(ShowCase { "normal", SW_SHOWNORMAL, false, false },
        ShowCase { "maximised", SW_SHOWMAXIMIZED, true, false },
        ShowCase { "minimised", SW_SHOWMINNOACTIVE, false, true },
        // Any other show command opens the window normally, even one that would hide it.
        ShowCase { "hidden", SW_HIDE, false, false }),
    [](const testing::TestParamInfo<ShowCase>& shown) { return std::string(shown.param.name); });

// The title rule on the error box of the program renamed: MY.CALC.EXE shows boxes captioned My.
TEST(ProgramTest, ErrorBoxIsCaptionedWithTheTitleOfTheFileName)
{
    wchar_t folder[MAX_PATH] {};
    ASSERT_TRUE(GetTempPathW(MAX_PATH, folder));
    const std::wstring renamed = std::wstring(folder) + L"MY.CALC.EXE";
    ASSERT_TRUE(CopyFileW(programPath().c_str(), renamed.c_str(), FALSE));
    const Started started = start(renamed, SW_SHOWNORMAL);
    ASSERT_TRUE(started.process);
    const HWND window
        = shownWindowOf(started.process.get(), started.id, L"TForm", std::chrono::seconds(120));
    ASSERT_TRUE(window);

    HWND field = FindWindowExW(window, nullptr, L"Edit", nullptr);
    ASSERT_TRUE(field);
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1"));
    field = FindWindowExW(window, field, L"Edit", nullptr);
    ASSERT_TRUE(field);
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"0"));
    // Posted: the click does not end until the box is answered.
    PostMessageW(childOf(window, L"Button", L"/"), BM_CLICK, 0, 0);

    const HWND box
        = shownWindowOf(started.process.get(), started.id, L"#32770", std::chrono::seconds(120));
    ASSERT_TRUE(box);
    wchar_t caption[64] {};
    GetWindowTextW(box, caption, 64);
    EXPECT_STREQ(caption, L"My");
    wchar_t text[128] {};
    GetWindowTextW(GetDlgItem(box, 0xFFFF), text, 128);
    EXPECT_STREQ(text, L"Floating point division by zero.");
    EXPECT_FALSE(IsWindowEnabled(window));
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (IsWindow(box) && std::chrono::steady_clock::now() < end)
        Sleep(20);
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(closeAndWait(window, started), 0u);
    DeleteFileW(renamed.c_str());
}

// The program's resources: its version, its icon and the manifest that asks for common controls 6
// and per-monitor density awareness.
TEST(ProgramTest, CarriesItsVersionIconAndManifest)
{
    const std::wstring program = programPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> version(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, version.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS,
        static_cast<DWORD>(MAKELONG(CALC_VERSION_MINOR, CALC_VERSION_MAJOR)));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    const HMODULE image = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(image);
    EXPECT_TRUE(FindResourceW(image, L"MAINICON", MAKEINTRESOURCEW(14))); // RT_GROUP_ICON
    const HRSRC manifest = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_TRUE(manifest);
    const std::string text(static_cast<const char*>(LockResource(LoadResource(image, manifest))),
        SizeofResource(image, manifest));
    EXPECT_NE(text.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(text.find("PerMonitorV2"), std::string::npos);
    FreeLibrary(image);
}

} // namespace
