/*
 * Relays the button's clicks, which arrive from the form as BN_CLICKED, to OnClick, and leaves
 * showing the hint to the form.
 */
#include "TButton.h"

#include "TForm.h"
#include "guarded.h"
#include "wide_text.h"

TButton::TButton(TForm& form, const common::ControlLayout& entry)
    : TControl(form, L"BUTTON", BS_PUSHBUTTON, 0, entry)
    , cursor_(entry.cursor)
{
    if (!entry.hint.empty())
        SetHint(entry.hint);
}

void TButton::SetHint(std::string_view utf8)
{
    form().SetHint(*this, layer::wideText(utf8));
}

void TButton::notified(WORD code)
{
    if (code == BN_CLICKED)
        common::callHandler(OnClick, this);
}

HCURSOR TButton::cursor() const
{
    // With nullptr the form lets Windows set the usual cursor.
    return cursor_ == TCursor::crDefault ? nullptr : layer::cursorFor(cursor_);
}
