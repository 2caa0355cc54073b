#include "TApplication.h"

#include "common/application_title.h"
#include "common/failure_text.h"
#include "common/regional_settings.h"
#include "desktop_contrast.h"
#include "error_box.h"
#include "wide_text.h"

#include <commctrl.h>

namespace {

// The full path of the running executable, however long.
std::wstring executablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length
            = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

TApplication::TApplication()
    : title_(layer::wideText(common::applicationTitle(layer::utf8Text(executablePath()), "\\/")))
    , separatorReader_(common::regionalDecimalSeparator)
    , contrastReader_(layer::systemContrast)
    , taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated"))
    , failureDisplay_([this](const std::exception_ptr& failure) { HandleException(failure); })
{
    INITCOMMONCONTROLSEX controls {};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
    ReadRegionalSettings();
    instance_ = this;
}

TApplication::TApplication(int&, char**)
    : TApplication()
{
}

TApplication::~TApplication()
{
    mainForm_.reset();
    instance_ = nullptr;
}

int TApplication::Run()
{
    ShowMainForm();
    MSG message;
    while (!ended_ && GetMessageW(&message, nullptr, 0, 0) > 0)
        handle(message);
    ended_ = true;
    mainForm_.reset();
    return 0;
}

void TApplication::ShowMainForm()
{
    if (!mainForm_)
        return;
    // The show command the program was started with: a shortcut set to run maximised or
    // minimised opens the window so; any other opens it normally.
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    int show = SW_SHOWNORMAL;
    if (startup.dwFlags & STARTF_USESHOWWINDOW) {
        if (startup.wShowWindow == SW_SHOWMAXIMIZED)
            show = SW_SHOWMAXIMIZED;
        else if (startup.wShowWindow == SW_SHOWMINNOACTIVE)
            show = SW_SHOWMINNOACTIVE;
    }
    ShowWindow(mainForm_->Handle(), show);
    UpdateWindow(mainForm_->Handle());
}

bool TApplication::ProcessMessages()
{
    MSG message;
    while (!ended_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            ended_ = true;
        else
            handle(message);
    }
    return !ended_;
}

void TApplication::handle(MSG& message)
{
    // Windows' dialog navigation would turn Enter into a click on the focused button and Esc
    // into IDCANCEL; in the calculator both keys start nothing, so they skip it.
    const bool keyMessage = message.message == WM_KEYDOWN || message.message == WM_KEYUP
        || message.message == WM_CHAR;
    const bool enterOrEsc
        = keyMessage && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE);
    const HWND form = mainForm_ ? mainForm_->Handle() : nullptr;
    if (form && !enterOrEsc && IsDialogMessageW(form, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void TApplication::HandleException(const std::exception_ptr& failure) noexcept
{
    try {
        // A control that holds the mouse would keep it while the box is up.
        if (const HWND capture = GetCapture())
            SendMessageW(capture, WM_CANCELMODE, 0, 0);

        const std::wstring text = layer::wideText(common::failureText(failure));

        const HWND focused = GetFocus();
        HWND owner = GetActiveWindow();
        if (!owner && mainForm_)
            owner = mainForm_->Handle();
        // The box disables its owner while it is open and activates it again once answered.
        layer::ShowErrorBox(owner, title_, text);
        if (focused && IsWindow(focused))
            SetFocus(focused);
    } catch (...) {
        // Nothing is left to show a failure with; the window goes on as it was.
        MessageBeep(MB_ICONERROR);
    }
}

void TApplication::ReadRegionalSettings()
{
    // The thread follows the user's settings as they now stand.
    SetThreadLocale(GetUserDefaultLCID());
    if (separatorReader_)
        calc::setCurrentDecimalSeparator(separatorReader_());
}
