#pragma once

#include <QProxyStyle>

// The window's hints: the toolkit's own tooltips, which show each control's hint while the pointer
// rests on it, given the calculator's timings.
namespace layer {

// The toolkit's style with the calculator's hint pause (common::HintPause) before every hint, the
// next control's included; everything else as the style has it. How long a hint stays up is set on
// each control that has one.
class HintTimingStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override;
};

} // namespace layer
