#include "TEdit.h"

#include "announcement.h"
#include "common/pasted_text.h"
#include "guarded.h"
#include "wide_text.h"

#include <commctrl.h>
#include <string>

TEdit::TEdit(TForm& form, const common::ControlLayout& entry)
    : TControl(form, L"EDIT", ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE, entry)
{
    // Zero lifts Windows' default limit of 32767 characters to the most a field can hold.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(Handle(), subclassProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

TEdit::~TEdit()
{
    RemoveWindowSubclass(Handle(), subclassProcedure, 0);
}

void TEdit::Announce()
{
    // Named as Windows names the field for a screen reader: by the label just before it.
    std::wstring spoken;
    const HWND label = GetWindow(Handle(), GW_HWNDPREV);
    wchar_t labelClass[16] = {};
    if (label && GetClassNameW(label, labelClass, 16) > 0
        && lstrcmpiW(labelClass, L"Static") == 0) {
        spoken.resize(static_cast<std::size_t>(GetWindowTextLengthW(label)) + 1);
        spoken.resize(static_cast<std::size_t>(
            GetWindowTextW(label, spoken.data(), static_cast<int>(spoken.size()))));
        spoken += L' ';
    }
    layer::announce(Handle(), spoken + layer::wideText(Text()));
}

LRESULT CALLBACK TEdit::subclassProcedure(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) noexcept
{
    auto& edit = *reinterpret_cast<TEdit*>(self);
    return layer::guarded([&]() -> LRESULT {
        switch (message) {
        case WM_LBUTTONDOWN: {
            // The press gives the focus first, then places the caret where it fell.
            edit.pressedByMouse_ = true;
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            edit.pressedByMouse_ = false;
            return result;
        }
        case WM_SETFOCUS: {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            if (!edit.pressedByMouse_)
                SendMessageW(window, EM_SETSEL, 0, -1);
            return result;
        }
        case WM_PASTE:
        case WM_CONTEXTMENU:
            return pasteFirstLine(window, message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0)
                return pasteFirstLine(window, message, wParam, lParam);
            return DefSubclassProc(window, message, wParam, lParam);
        default:
            return DefSubclassProc(window, message, wParam, lParam);
        }
    });
}

LRESULT TEdit::pasteFirstLine(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The field pastes the clipboard itself, on Ctrl+V, Shift+Insert and its menu's Paste, and
    // Wine's keeps a bare "\r" and what follows it: what it inserted is cut at its first line
    // break, with no undo of the cut that would bring the rest back.
    const auto length = [window] { return static_cast<std::size_t>(GetWindowTextLengthW(window)); };
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(
        window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::size_t kept = length() - (end - start);
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    const std::size_t after = length();
    if (after <= kept)
        return result;
    std::wstring text(after + 1, L'\0');
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    const std::wstring_view pasted = std::wstring_view(text).substr(start, after - kept);
    const std::size_t lineBreak = common::firstLine(pasted).size();
    if (lineBreak == pasted.size())
        return result;
    SendMessageW(window, EM_SETSEL, start + lineBreak, start + pasted.size());
    SendMessageW(window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
    return result;
}
