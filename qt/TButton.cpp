/*
 * Builds a push button from one layout entry and routes the toolkit's clicked signal to OnClick
 * through the shared handler boundary.
 */
#include "TButton.h"

#include "TForm.h"
#include "common/handler_boundary.h"
#include "common/hint_timing.h"
#include "control_appearance.h"
#include "cursors.h"

#include <QCursor>

TButton::TButton(TForm& owner, const common::ControlLayout& entry)
    : QPushButton(&owner)
{
    setAutoDefault(false);
    setDefault(false);
    layer::placeControl(*this, entry);
    setText(layer::fromUtf8(entry.text));
    if (!entry.hint.empty()) {
        setToolTip(layer::fromUtf8(entry.hint));
        setToolTipDuration(common::HintHidePause);
        setAccessibleName(layer::fromUtf8(entry.hint));
    }
    setCursor(layer::cursorFor(entry.cursor));
    // OnClick is read at each click, so it may be set after construction.
    connect(this, &QAbstractButton::clicked, this, [this] { common::callHandler(OnClick, this); });
}
