#include "ui/TButton.h"

#include "app/hint_timing.h"

#include <QCursor>

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    connect(
        this, &QAbstractButton::clicked, this, [this] { TApplication::Dispatch(OnClick, this); });
}

void TButton::setHint(const QString& hint)
{
    setToolTip(hint);
    setToolTipDuration(app::HintHidePause);
    setAccessibleName(hint);
}

void TButton::setPointer(TCursor cursor)
{
    setCursor(cursorFor(cursor));
}
