#include "TEdit.h"

#include "TApplication.h"

#include <commctrl.h>

TEdit::TEdit(TForm& form, const ui::ControlLayout& entry)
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

LRESULT CALLBACK TEdit::subclassProcedure(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) noexcept
{
    auto& edit = *reinterpret_cast<TEdit*>(self);
    return TApplication::Guarded([&]() -> LRESULT {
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
        default:
            return DefSubclassProc(window, message, wParam, lParam);
        }
    });
}
