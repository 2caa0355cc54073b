#pragma once

#include "TControl.h"

#include <string>
#include <string_view>

// A single-line edit field of Windows with no length limit of its own, that selects its whole
// text whenever it takes the focus other than by a left mouse press in it (Tab, the window
// activated again, the focus given back after the error box), so that typing replaces it, and
// that keeps of a pasted text what comes before its first line break ("\r", "\n" or both).
class TEdit : public TControl {
public:
    // A field of `form`, which owns it, placed and filled as `entry` says.
    TEdit(TForm& form, const common::ControlLayout& entry);
    ~TEdit() override;

    // The field's whole text, in UTF-8.
    std::string Text() const { return text(); }

    // Replaces the field's whole text.
    void SetText(std::string_view utf8) { setText(utf8); }

    // Has a screen reader speak the field's name (the caption of the label just before it, which
    // names it) and its whole text once, now, wherever the focus is and without moving it.
    void Announce();

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam,
        LPARAM lParam, UINT_PTR id, DWORD_PTR self) noexcept;
    static LRESULT pasteFirstLine(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool pressedByMouse_ = false;
};
