#include "cursors.h"

#include "common/cursors.h"

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace layer {

namespace {

// The drag cursor of common/cursors.h, drawn on a transparent image.
QCursor dragCursor()
{
    QPixmap image(common::DragCursorSize, common::DragCursorSize);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPolygon arrow;
    for (const common::CursorPoint corner : common::DragCursorArrow)
        arrow << QPoint(corner.x, corner.y);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // An outlined rectangle covers one pixel more than its width and height.
    painter.drawRect(common::DragCursorBoxCorner.x, common::DragCursorBoxCorner.y,
        common::DragCursorBoxWidth - 1, common::DragCursorBoxHeight - 1);
    painter.end();
    return QCursor(image, common::DragCursorArrow[0].x, common::DragCursorArrow[0].y);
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
