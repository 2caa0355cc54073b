/*
 * Supplies cursor handles for the layout's cursor values. The drag cursor is drawn with GDI on a
 * mask and a colour bitmap, on its first request, and held in a static; the others are the
 * system's shared cursors, which need no destroying.
 */
#include "cursors.h"

#include "common/cursors.h"
#include "owned_handle.h"

#include <array>

namespace layer {

namespace {

// The drag cursor of common/cursors.h, drawn on a mask that leaves the rest transparent.
OwnedCursor makeDragCursor()
{
    constexpr int Size = common::DragCursorSize;
    std::array<POINT, common::DragCursorArrow.size()> arrow {};
    for (std::size_t corner = 0; corner < arrow.size(); ++corner)
        arrow[corner] = { common::DragCursorArrow[corner].x, common::DragCursorArrow[corner].y };
    // Rectangle leaves out the right and bottom edges, so corner plus width is exact: a corner at
    // 10 and a width of 5 paint columns 10 to 14.
    const RECT box { common::DragCursorBoxCorner.x, common::DragCursorBoxCorner.y,
        common::DragCursorBoxCorner.x + common::DragCursorBoxWidth,
        common::DragCursorBoxCorner.y + common::DragCursorBoxHeight };

    const WindowDc screen(nullptr);
    OwnedMemoryDc dc(CreateCompatibleDC(screen.get()));
    // Made from the screen's context, since a new memory context holds a monochrome bitmap and
    // would yield a monochrome image.
    OwnedBitmap image(CreateCompatibleBitmap(screen.get(), Size, Size));
    OwnedBitmap mask(CreateBitmap(Size, Size, 1, 1, nullptr));
    const RECT all { 0, 0, Size, Size };
    {
        // The mask: black where the cursor is drawn, white where it lets the screen through.
        const SelectedObject selected(dc.get(), mask.get());
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const SelectedObject pen(dc.get(), GetStockObject(BLACK_PEN));
        const SelectedObject brush(dc.get(), GetStockObject(BLACK_BRUSH));
        // The same shapes are drawn here and in the image below; a shape changed in only one of
        // them would no longer match its mask.
        Polygon(dc.get(), arrow.data(), static_cast<int>(arrow.size()));
        Rectangle(dc.get(), box.left, box.top, box.right, box.bottom);
    }
    {
        const SelectedObject selected(dc.get(), image.get());
        // Where the mask is white the image must be black: Windows combines the image with the
        // screen by XOR there, and black leaves the screen unchanged.
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        {
            const SelectedObject pen(dc.get(), GetStockObject(WHITE_PEN));
            const SelectedObject brush(dc.get(), GetStockObject(BLACK_BRUSH));
            Polygon(dc.get(), arrow.data(), static_cast<int>(arrow.size()));
        }
        const SelectedObject pen(dc.get(), GetStockObject(BLACK_PEN));
        const SelectedObject brush(dc.get(), GetStockObject(WHITE_BRUSH));
        // Drawn after the arrow, so the box covers it where they overlap.
        Rectangle(dc.get(), box.left, box.top, box.right, box.bottom);
    }
    ICONINFO info {};
    // FALSE makes a cursor rather than an icon; only then are the hotspot fields used.
    info.fIcon = FALSE;
    info.xHotspot = static_cast<DWORD>(common::DragCursorArrow[0].x);
    info.yHotspot = static_cast<DWORD>(common::DragCursorArrow[0].y);
    info.hbmMask = mask.get();
    info.hbmColor = image.get();
    // CreateIconIndirect copies both bitmaps, so they can be freed on return.
    return OwnedCursor(CreateIconIndirect(&info));
}

} // namespace

HCURSOR cursorFor(TCursor cursor)
{
    switch (cursor) {
    case TCursor::crDrag: {
        static const OwnedCursor drag = makeDragCursor();
        return drag.get();
    }
    case TCursor::crCross:
        return LoadCursorW(nullptr, IDC_CROSS);
    case TCursor::crDefault:
        break;
    }
    return LoadCursorW(nullptr, IDC_ARROW);
}

} // namespace layer
