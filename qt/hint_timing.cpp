/*
 * Answers the toolkit's question about the tooltip wake-up delay itself and passes every other one
 * to the base style.
 */
#include "hint_timing.h"

#include "ui/hint_timing.h"

namespace layer {

int HintTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
    QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return ui::HintPause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace layer
