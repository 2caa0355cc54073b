#pragma once

#include "winapi.h"

#include <utility>

namespace layer {

// Owns one handle of the Windows API and gives it back with `Release` when it goes: the only way
// the layer holds a window, a GDI object, or a cursor. Moves, never copies.
template <typename Handle, typename Release> class Owned {
public:
    Owned() noexcept = default;
    explicit Owned(Handle handle) noexcept
        : handle_(handle)
    {
    }
    ~Owned() { reset(); }
    Owned(Owned&& other) noexcept
        : handle_(std::exchange(other.handle_, nullptr))
    {
    }
    Owned& operator=(Owned&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.handle_, nullptr));
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    Handle get() const noexcept { return handle_; }
    explicit operator bool() const noexcept { return handle_ != nullptr; }

    // Gives back the handle held, if any, and holds `handle` instead.
    void reset(Handle handle = nullptr) noexcept
    {
        if (handle_)
            Release {}(handle_);
        handle_ = handle;
    }

    // Stops owning the handle, which Windows has already taken back, and returns it.
    Handle release() noexcept { return std::exchange(handle_, nullptr); }

private:
    Handle handle_ = nullptr;
};

struct DestroyWindowRelease {
    void operator()(HWND window) const noexcept { DestroyWindow(window); }
};
struct DeleteObjectRelease {
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
struct DestroyCursorRelease {
    void operator()(HCURSOR cursor) const noexcept { DestroyCursor(cursor); }
};
struct DeleteDcRelease {
    void operator()(HDC dc) const noexcept { DeleteDC(dc); }
};

using OwnedWindow = Owned<HWND, DestroyWindowRelease>;
using OwnedFont = Owned<HFONT, DeleteObjectRelease>;
using OwnedBrush = Owned<HBRUSH, DeleteObjectRelease>;
using OwnedBitmap = Owned<HBITMAP, DeleteObjectRelease>;
using OwnedCursor = Owned<HCURSOR, DestroyCursorRelease>;
using OwnedMemoryDc = Owned<HDC, DeleteDcRelease>;

// A window's device context for drawing or reading, given back to the window when it goes.
class WindowDc {
public:
    // The device context of `window`'s client area, or of the whole screen for nullptr.
    explicit WindowDc(HWND window) noexcept
        : window_(window)
        , dc_(GetDC(window))
    {
    }
    ~WindowDc()
    {
        if (dc_)
            ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const noexcept { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Selects `object` into `dc` while alive, and the one it replaced back when it goes.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) noexcept
        : dc_(dc)
        , previous_(SelectObject(dc, object))
    {
    }
    ~SelectedObject() { SelectObject(dc_, previous_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace layer
