/*
 * Turns the layout's abstract fonts and colours into GDI objects and values at run time. A font is
 * created first and then tested for a Cyrillic glyph, so the fallback replaces it only after that
 * test. Colours pass through one conversion, which Paint uses to fix its two colours and its brush
 * when it is constructed.
 */
#include "control_appearance.h"

#include <variant>

namespace layer {

namespace {

// Whether `font` has a glyph for Cyrillic, which the captions need. The layout's font is a bitmap
// font on Windows that has Cyrillic only where the system's code page is Cyrillic.
bool hasCyrillic(HFONT font)
{
    const layer::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    const layer::SelectedObject selected(dc.get(), font);
    WORD glyph = 0;
    // U+0416 is a Cyrillic capital letter. With this flag a character the font lacks comes back as
    // 0xFFFF; without it the font's default glyph would come back and look like a hit.
    return GetGlyphIndicesW(dc.get(), L"\x0416", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS)
        != GDI_ERROR
        && glyph != 0xFFFF;
}

HFONT fontOf(const std::wstring& family, int height)
{
    // A negative height asks for the character height without internal leading; a positive one
    // would mean the whole cell and give smaller letters.
    return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        family.c_str());
}

} // namespace

UINT densityOf(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // Looked up once by name, because linking to it directly would keep the program from starting
    // on a Windows without it.
    static const auto getDpiForWindow
        = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    // The call gives 0 for an invalid window, which then takes the desktop's density below.
    if (getDpiForWindow)
        if (const UINT pixelsPerInch = getDpiForWindow(window))
            return pixelsPerInch;
    const layer::WindowDc screen(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return pixelsPerInch > 0 ? static_cast<UINT>(pixelsPerInch) : 96;
}

OwnedFont createFont(const std::wstring& family, int height)
{
    OwnedFont made(fontOf(family, height));
    if (!made || !hasCyrillic(made.get()))
        made.reset(fontOf(L"Microsoft Sans Serif", height));
    return made;
}

COLORREF systemColor(common::SystemColor color) noexcept
{
    switch (color) {
    case common::SystemColor::Window:
    case common::SystemColor::Field:
        return GetSysColor(COLOR_WINDOW);
    case common::SystemColor::WindowText:
    case common::SystemColor::FieldText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case common::SystemColor::ButtonFace:
        return GetSysColor(COLOR_BTNFACE);
    case common::SystemColor::ButtonText:
        return GetSysColor(COLOR_BTNTEXT);
    case common::SystemColor::Hint:
        return GetSysColor(COLOR_INFOBK);
    case common::SystemColor::HintText:
        // Leaves the switch for the return below, which also gives any value outside the
        // enumeration a colour.
        break;
    }
    return GetSysColor(COLOR_INFOTEXT);
}

COLORREF colorOf(const common::PaintColor& color) noexcept
{
    if (const auto* layoutColor = std::get_if<common::Rgb>(&color))
        return RGB(layoutColor->red, layoutColor->green, layoutColor->blue);
    return systemColor(std::get<common::SystemColor>(color));
}

// The brush is built from background_, so that member must stay declared before brush_.
Paint::Paint(const common::Colours& colours)
    : background_(colorOf(colours.background))
    , text_(colorOf(colours.text))
    , brush_(CreateSolidBrush(background_))
{
}

} // namespace layer
