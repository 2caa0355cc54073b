#pragma once

#include "TControl.h"

#include <string>
#include <string_view>

// A caption that paints its whole rectangle in its own colour behind the text, in its own font
// and text colour, and sizes itself to its caption.
class TLabel : public TControl {
public:
    // A label of `form`, which owns it, placed, captioned and coloured as `entry` says.
    TLabel(TForm& form, const ui::ControlLayout& entry);

    // The caption, in UTF-8.
    std::string Caption() const { return text(); }

protected:
    void place() override;
    HBRUSH colours(HDC dc) override;

private:
    win32::OwnedBrush brush_;
    COLORREF color_;
    COLORREF fontColor_;
};
