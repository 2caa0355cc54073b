#include "cursors.h"

#include "ui/cursors.h"

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace layer {

namespace {

// The drag cursor of ui/cursors.h, drawn on a transparent image.
QCursor dragCursor()
{
    QPixmap image(ui::DragCursorSize, ui::DragCursorSize);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPolygon arrow;
    for (const ui::CursorPoint corner : ui::DragCursorArrow)
        arrow << QPoint(corner.x, corner.y);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // An outlined rectangle covers one pixel more than its width and height.
    painter.drawRect(ui::DragCursorBoxCorner.x, ui::DragCursorBoxCorner.y,
        ui::DragCursorBoxWidth - 1, ui::DragCursorBoxHeight - 1);
    painter.end();
    return QCursor(image, ui::DragCursorArrow[0].x, ui::DragCursorArrow[0].y);
}

} // namespace

QCursor cursorFor(TCursor cursor)
{
    switch (cursor) {
    case TCursor::crDrag:
        return dragCursor();
    case TCursor::crCross:
        return QCursor(Qt::CrossCursor);
    case TCursor::crDefault:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

} // namespace layer
