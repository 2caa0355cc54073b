#include "cursors.h"

#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace layer {

namespace {

// The drag cursor is drawn here, since no system has one to lend: a black arrow with a white
// outline, and below it a small rectangle, white with a black border.
QCursor dragCursor()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QPolygon arrow(
        { { 0, 0 }, { 0, 15 }, { 4, 11 }, { 7, 17 }, { 9, 16 }, { 6, 10 }, { 11, 10 } });
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(5, 19, 10, 7);
    painter.end();
    return QCursor(image, 0, 0);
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
