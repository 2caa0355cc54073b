#pragma once

#include "TControl.h"

#include <string>
#include <string_view>

// A caption that paints its whole rectangle in its background colour behind the text, in its own
// font and in the text colour its form gives it, and sizes itself to its caption.
class TLabel : public TControl {
public:
    // A label of `form`, which owns it, placed and captioned as `entry` says.
    TLabel(TForm& form, const common::ControlLayout& entry);

    // The caption, in UTF-8.
    std::string Caption() const { return text(); }

protected:
    void place() override;
};
