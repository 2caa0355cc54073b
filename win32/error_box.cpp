#include "error_box.h"

#include "common/error_box_size.h"
#include "common/line_breaking.h"
#include "long_error_box.h"
#include "owned_handle.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace layer {

namespace {

// Up to this many characters, a message whose words each fit the box's width shows in the
// standard message box, which keeps the system's own look; it breaks lines only between words
// and neither scrolls nor keeps within the screen, so a longer message goes to the long box.
constexpr std::size_t standardBoxLength = 400;

// Widths as the box draws its lines: in its font, as GDI measures a run of text.
class DcMeasure final : public common::TextMeasure {
public:
    explicit DcMeasure(HDC dc)
        : dc_(dc)
    {
    }

    double Width(std::u16string_view run) override
    {
        SIZE size {};
        GetTextExtentPoint32W(
            dc_, reinterpret_cast<const wchar_t*>(run.data()), static_cast<int>(run.size()), &size);
        return size.cx;
    }

    bool IsMark(char16_t character) override
    {
        const wchar_t wide = character;
        WORD type = 0;
        return GetStringTypeW(CT_CTYPE3, &wide, 1, &type) && (type & C3_NONSPACING);
    }

private:
    HDC dc_;
};

} // namespace

void ShowErrorBox(HWND owner, const std::wstring& title, const std::wstring& message)
{
    // The standard message box's font, sizes and screen.
    NONCLIENTMETRICSW nonClient {};
    nonClient.cbSize = sizeof nonClient;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof nonClient, &nonClient, 0);
    const layer::OwnedFont font(CreateFontIndirectW(&nonClient.lfMessageFont));
    const layer::OwnedMemoryDc dc(CreateCompatibleDC(nullptr));
    const layer::SelectedObject selected(dc.get(), font.get());
    TEXTMETRICW text {};
    GetTextMetricsW(dc.get(), &text);
    const int pixelsPerInch = GetDeviceCaps(dc.get(), LOGPIXELSY);
    const auto scaled = [&](int pixels) { return MulDiv(pixels, pixelsPerInch, 96); };
    ErrorBoxMetrics metrics;
    metrics.margin = scaled(11);
    metrics.icon = GetSystemMetrics(SM_CXICON);
    metrics.scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    metrics.lineHeight = std::max<int>(text.tmHeight, 1);
    metrics.buttonHeight = scaled(23);
    SIZE okSize {};
    GetTextExtentPoint32W(dc.get(), L"OK", 2, &okSize);
    metrics.buttonWidth = std::max<int>(scaled(75), okSize.cx + 2 * metrics.margin);

    MONITORINFO monitor {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const int widthLimit = std::max<int>(
        common::errorBoxWidthLimit(work.right - work.left) - metrics.icon - metrics.scrollBar, 1);
    DcMeasure measure(dc.get());
    static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' text is UTF-16");
    common::BrokenLines broken = common::BreakIntoLines(
        { reinterpret_cast<const char16_t*>(message.data()), message.size() }, widthLimit, measure);
    // A character wider than the limit, which stands alone on its line, is cut rather than let
    // the box out of the screen.
    broken.widest = std::min<double>(broken.widest, widthLimit);
    const int heightLimit = common::errorBoxHeightLimit(static_cast<int>(work.bottom - work.top));
    const bool fitsStandardBox = message.size() <= standardBoxLength && !broken.brokenInsideAWord
        && static_cast<int>(broken.lines.size()) * metrics.lineHeight <= heightLimit;
    if (fitsStandardBox) {
        MessageBoxW(owner, message.c_str(), title.c_str(), MB_ICONERROR | MB_OK);
        return;
    }
    ShowLongErrorBox(owner, title, message, font.get(), metrics, std::move(broken), work);
}

} // namespace layer
