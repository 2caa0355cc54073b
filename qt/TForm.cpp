#include "ui/TForm.h"

#include "ui/control_appearance.h"

#include <QEvent>
#include <QWindow>

TForm::TForm(QWidget* parent)
    : QWidget(parent)
{
}

void TForm::setOuterGeometry(const QRect& outer)
{
    outer_ = outer;
    move(outer.topLeft());
    resize(outer.size());
}

void TForm::setColor(const QColor& color)
{
    ui::setOwnColor(*this, QPalette::Window, color);
    setAutoFillBackground(true);
}

void TForm::setFontPixelSize(int pixels)
{
    ui::setFontPixelSize(*this, pixels);
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!fitted_ && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !fitted_) {
        fitted_ = true;
        windowHandle()->removeEventFilter(this);
        // Before the first paint, so that the window is never seen at the wrong size.
        fitOuterGeometry();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm::fitOuterGeometry()
{
    if (!outer_.isValid() || isMaximized() || isMinimized() || isFullScreen())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(outer_.size() - frame);
    move(outer_.topLeft());
}
