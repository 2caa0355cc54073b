#include "ui/TForm.h"

#include "ui/control_appearance.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointF>
#include <QScreen>
#include <QWindow>

namespace {

// The point of the toolkit's scaled coordinates that stands nearest to `pixel`, a point in the
// screen's own pixels. A screen keeps its corner where its pixels put it and scales from there.
QPoint scaledFromScreenPixels(QPoint pixel, const QScreen* fallback)
{
    const QScreen* screen = fallback;
    for (const QScreen* candidate : QGuiApplication::screens()) {
        const QRect scaled = candidate->geometry();
        const QRect inPixels(scaled.topLeft(), scaled.size() * candidate->devicePixelRatio());
        if (inPixels.contains(pixel)) {
            screen = candidate;
            break;
        }
    }
    if (!screen)
        return pixel;
    const QPoint corner = screen->geometry().topLeft();
    return corner + (QPointF(pixel - corner) / screen->devicePixelRatio()).toPoint();
}

} // namespace

TForm::TForm(QWidget* parent)
    : QWidget(parent)
{
}

void TForm::setOuterGeometry(const QRect& outer)
{
    outer_ = outer;
    move(scaledFromScreenPixels(outer.topLeft(), screen()));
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
    move(scaledFromScreenPixels(outer_.topLeft(), screen()));
}
