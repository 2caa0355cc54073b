/*
 * Builds a window from its layout and corrects its outer geometry once the frame is known. The
 * constructor creates the controls first and paints last, because SetContrast finds them by name
 * among the direct children. Showing the window puts an event filter on its native handle; the
 * first Expose removes the filter and has the size fitted again. The fitted_ flag makes that
 * happen once, so later shows leave the window's size alone.
 */
#include "TForm.h"

#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "control_appearance.h"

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
    // Reached with no screen only when none contains the pixel and the fallback is null; the point
    // then stays unscaled.
    if (!screen)
        return pixel;
    const QPoint corner = screen->geometry().topLeft();
    // For a screen with its corner at (1920, 0) and ratio 2, pixel (2120, 100) lies (200, 100)
    // from the corner, which halves to (100, 50) and gives (2020, 50).
    return corner + (QPointF(pixel - corner) / screen->devicePixelRatio()).toPoint();
}

} // namespace

TForm::TForm(const common::FormLayout& layout)
    : QWidget(nullptr)
    , layout_(layout)
    , outer_(layer::rectOf(layout.outerRect))
{
    setObjectName(layer::fromUtf8(layout.name));
    setWindowTitle(layer::fromUtf8(layout.caption));
    setAutoFillBackground(true);
    layer::setFont(*this, layout.fontFamily, layout.fontPixelSize);
    move(scaledFromScreenPixels(outer_.topLeft(), screen()));
    // The frame is not known yet, so the whole outer size goes to the inside until
    // fitOuterGeometry takes the frame off.
    resize(outer_.size());
    createControls(layout);
    // A window made while high contrast is on starts in it.
    const auto* application = dynamic_cast<const TApplication*>(QCoreApplication::instance());
    SetContrast(application ? application->Contrast() : common::ContrastMode::Normal);
}

void TForm::SetContrast(common::ContrastMode mode)
{
    contrast_ = mode;
    layer::paint(*this, common::windowColours(layout_, mode),
        layer::paintedRoles(common::ControlKind::Label));
    for (const common::ControlLayout& entry : layout_.controls)
        if (auto* control
            = findChild<QWidget*>(layer::fromUtf8(entry.name), Qt::FindDirectChildrenOnly))
            layer::paint(
                *control, common::controlColours(entry, mode), layer::paintedRoles(entry.kind));
}

void TForm::createControls(const common::FormLayout& layout)
{
    // Each control belongs to the window from its construction.
    for (const common::ControlLayout& entry : layout.controls) {
        switch (entry.kind) {
        case common::ControlKind::Label:
            new TLabel(*this, entry);
            break;
        case common::ControlKind::Edit:
            new TEdit(*this, entry);
            break;
        case common::ControlKind::Button:
            new TButton(*this, entry);
            break;
        }
    }
    // Tab links and buddies wait until the controls exist, since an entry may name one created
    // after it.
    QWidget* previous = nullptr;
    for (const std::string_view name : layout.tabOrder) {
        auto* next = findChild<QWidget*>(layer::fromUtf8(name), Qt::FindDirectChildrenOnly);
        if (previous && next)
            setTabOrder(previous, next);
        previous = next;
    }
    for (const common::ControlLayout& entry : layout.controls) {
        if (!entry.buddy.empty())
            Find<TLabel>(entry)->setBuddy(
                findChild<QWidget*>(layer::fromUtf8(entry.buddy), Qt::FindDirectChildrenOnly));
    }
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
        // Set before the fit, so that an Expose caused by the resize cannot start a second one.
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
    // With a frame adding 8 across and 30 down, an outer size of 300 x 200 leaves 292 x 170
    // inside.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(outer_.size() - frame);
    move(scaledFromScreenPixels(outer_.topLeft(), screen()));
}
