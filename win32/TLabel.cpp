/*
 * Makes a static control and sizes it to its caption, measured in the font the control itself
 * reports.
 */
#include "TLabel.h"

#include "TForm.h"
#include "wide_text.h"

TLabel::TLabel(TForm& form, const common::ControlLayout& entry)
    : TControl(form, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, entry)
{
    // A virtual call in a constructor runs this class's own version, not one from a derived class.
    place();
}

void TLabel::place()
{
    const std::wstring caption = layer::wideText(Caption());
    // A memory device context measures as the screen's does, without the window's.
    const layer::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    const layer::SelectedObject selected(dc.get(), font);
    RECT size {};
    DrawTextW(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &size,
        DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // Only the corner is scaled; the measured size is already in device pixels.
    SetWindowPos(Handle(), nullptr, form().Scaled(Bounds().left), form().Scaled(Bounds().top),
        size.right, size.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
}
