#include "hints.h"

#include "common/hint_timing.h"

namespace layer {

int HintTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
    QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return common::HintPause;
    case SH_ToolTip_FallAsleepDelay:
        // The toolkit would show the next control's hint almost at once for a while after one
        // has shown; with no such while, the next one waits the same pause.
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

} // namespace layer
