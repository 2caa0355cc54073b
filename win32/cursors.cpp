#include "cursors.h"

#include "owned_handle.h"

#include <iterator>

namespace win32 {

namespace {

// The drag cursor is drawn here, since Windows has none to lend: a black arrow with a white
// outline, and below it a small rectangle, white with a black border, on a mask that leaves the
// rest transparent.
OwnedCursor makeDragCursor()
{
    constexpr int Size = 32;
    const POINT arrow[]
        = { { 0, 0 }, { 0, 15 }, { 4, 11 }, { 7, 17 }, { 9, 16 }, { 6, 10 }, { 11, 10 } };
    const RECT box { 5, 19, 16, 27 };

    const WindowDc screen(nullptr);
    OwnedMemoryDc dc(CreateCompatibleDC(screen.get()));
    OwnedBitmap image(CreateCompatibleBitmap(screen.get(), Size, Size));
    OwnedBitmap mask(CreateBitmap(Size, Size, 1, 1, nullptr));
    const RECT all { 0, 0, Size, Size };
    {
        // The mask: black where the cursor is drawn, white where it lets the screen through.
        const SelectedObject selected(dc.get(), mask.get());
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const SelectedObject pen(dc.get(), GetStockObject(BLACK_PEN));
        const SelectedObject brush(dc.get(), GetStockObject(BLACK_BRUSH));
        Polygon(dc.get(), arrow, static_cast<int>(std::size(arrow)));
        Rectangle(dc.get(), box.left, box.top, box.right, box.bottom);
    }
    {
        const SelectedObject selected(dc.get(), image.get());
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        {
            const SelectedObject pen(dc.get(), GetStockObject(WHITE_PEN));
            const SelectedObject brush(dc.get(), GetStockObject(BLACK_BRUSH));
            Polygon(dc.get(), arrow, static_cast<int>(std::size(arrow)));
        }
        const SelectedObject pen(dc.get(), GetStockObject(BLACK_PEN));
        const SelectedObject brush(dc.get(), GetStockObject(WHITE_BRUSH));
        Rectangle(dc.get(), box.left, box.top, box.right, box.bottom);
    }
    ICONINFO info {};
    info.fIcon = FALSE;
    info.xHotspot = 0;
    info.yHotspot = 0;
    info.hbmMask = mask.get();
    info.hbmColor = image.get();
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

} // namespace win32
