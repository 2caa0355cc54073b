// The baseline of the startup benchmark on Windows: a bare window of Windows' own controls with as
// many controls as the calculator (three fields, three labels, four buttons) in the same places,
// read from the same layout table, with none of the calculator's own layer, fonts, colours, hints
// or calculation. It carries the calculator's resources and shows its icon, so that both load the
// same controls and hand Wine the same icon.

#include "ui/Unit1_layout.h"
#include "win32/winapi.h"

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    const common::Rect outer = ui::Unit1::Form.outerRect;
    const HWND window = CreateWindowExW(0, L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW,
        outer.left, outer.top, outer.width, outer.height, nullptr, nullptr, instance, nullptr);
    for (const common::ControlLayout& control : ui::Unit1::Controls) {
        const wchar_t* kind = control.kind == common::ControlKind::Edit ? L"EDIT"
            : control.kind == common::ControlKind::Label                ? L"STATIC"
                                                                        : L"BUTTON";
        CreateWindowExW(0, kind, L"+", WS_CHILD | WS_VISIBLE, control.rect.left, control.rect.top,
            control.rect.width, control.rect.height, window, nullptr, instance, nullptr);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
