#include "common/contrast.h"

#include <optional>

namespace common {

namespace {

// The system's pair of colours for a control of `kind`.
Colours systemColoursOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return { SystemColor::Window, SystemColor::WindowText };
    case ControlKind::Edit:
        return { SystemColor::Field, SystemColor::FieldText };
    case ControlKind::Button:
        break;
    }
    return { SystemColor::ButtonFace, SystemColor::ButtonText };
}

// `own` where the layout gives it and the mode lets it show, else the system's `fallback`.
PaintColor ownOr(const std::optional<Rgb>& own, const PaintColor& fallback, ContrastMode mode)
{
    if (own && mode == ContrastMode::Normal)
        return *own;
    return fallback;
}

} // namespace

Colours windowColours(const FormLayout& form, ContrastMode mode)
{
    return { ownOr(form.color, SystemColor::Window, mode), SystemColor::WindowText };
}

Colours controlColours(const ControlLayout& control, ContrastMode mode)
{
    const Colours system = systemColoursOf(control.kind);
    return { ownOr(control.color, system.background, mode),
        ownOr(control.fontColor, system.text, mode) };
}

Colours hintColours(ContrastMode)
{
    return { SystemColor::Hint, SystemColor::HintText };
}

} // namespace common
