#include "win32/TButton.h"

#include "win32/TApplication.h"
#include "win32/wide_text.h"

TButton::TButton(TForm& form)
    : TControl(form, L"BUTTON", BS_PUSHBUTTON)
{
}

void TButton::SetHint(std::string_view utf8)
{
    form().SetHint(*this, win32::wideText(utf8));
}

void TButton::notified(WORD code)
{
    if (code == BN_CLICKED)
        TApplication::Dispatch(OnClick, this);
}

HCURSOR TButton::cursor() const
{
    return cursor_ == TCursor::crDefault ? nullptr : win32::cursorFor(cursor_);
}
