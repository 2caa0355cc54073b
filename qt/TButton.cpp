#include "TButton.h"

#include "TForm.h"
#include "control_appearance.h"
#include "cursors.h"
#include "ui/hint_timing.h"

#include <QCursor>

TButton::TButton(TForm& owner, const ui::ControlLayout& entry)
    : QPushButton(&owner)
{
    setAutoDefault(false);
    setDefault(false);
    layer::placeControl(*this, entry);
    setText(layer::fromUtf8(entry.text));
    if (!entry.hint.empty()) {
        setToolTip(layer::fromUtf8(entry.hint));
        setToolTipDuration(ui::HintHidePause);
        setAccessibleName(layer::fromUtf8(entry.hint));
    }
    setCursor(layer::cursorFor(entry.cursor));
    connect(this, &QAbstractButton::clicked, this, [this] { layer::callHandler(OnClick, this); });
}
