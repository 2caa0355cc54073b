#pragma once

#include <QProxyStyle>

namespace layer {

// How long the pointer rests on a control before its hint shows, in milliseconds.
inline constexpr int HintPause = 500;

// How long a hint stays up, in milliseconds.
inline constexpr int HintHidePause = 2500;

// The toolkit's style with the hint pause of the calculator; everything else as the style has it.
class HintTimingStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override;
};

} // namespace layer
