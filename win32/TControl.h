#pragma once

#include "TObject.h"
#include "common/contrast.h"
#include "common/layout.h"
#include "control_appearance.h"
#include "owned_handle.h"
#include "winapi.h"

#include <string>
#include <string_view>

class TForm;

// A font as the stored layout gives it: a family asked for first, and a height in pixels at 96
// pixels per inch.
struct TFontRequest {
    std::wstring family;
    int pixelHeight = 0;
};

// A control of the calculator window: a child window of Windows' own class, placed by the stored
// layout at 96 pixels per inch and scaled with the window's density. Owned by its form, which
// must outlive it.
class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // The child window.
    HWND Handle() const noexcept { return window_.get(); }

    // The control's name in the stored layout ("Edit1").
    const std::string& Name() const noexcept { return name_; }

    // Where the control stands in the form's client area, and its size, at 96 pixels per inch;
    // a label keeps the corner and sizes itself to its caption.
    common::Rect Bounds() const noexcept { return bounds_; }

    // The control's place in the order of Tab; -1 keeps it out of that order. The form puts its
    // controls in that order when it is built, and again on ApplyTabOrder.
    void SetTabOrder(int order);
    int TabOrder() const noexcept { return tabOrder_; }

    // The control whose accessible name this one gives (a label's field), or empty.
    const std::string& Buddy() const noexcept { return buddy_; }

protected:
    // Creates the child window of `windowClass` in `form`, hidden until the form shows, named,
    // placed, in the font and in the tab order that `entry` says.
    TControl(TForm& form, const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
        const common::ControlLayout& entry);

    // The control's caption or text in UTF-8, and its replacement.
    std::string text() const;
    void setText(std::string_view utf8);

    // Places the child window at the form's current density; a label sizes itself here too.
    virtual void place();

    // The brush that paints the control's background, having set `dc`'s colours to those its
    // form gave it, or nullptr before the form gave it any.
    virtual HBRUSH colours(HDC dc);

    // The control tells its form of an event of `code` (BN_CLICKED, EN_CHANGE...).
    virtual void notified(WORD code);

    // The mouse cursor over the control, or nullptr for its class's own.
    virtual HCURSOR cursor() const;

    TForm& form() const noexcept { return form_; }

private:
    friend class TForm;
    // Gives the child window the font it should have at the form's current density.
    void applyFont();
    // Paints the control in `colours` from now on.
    void paint(const common::Colours& colours);

    TForm& form_;
    layer::OwnedWindow window_;
    common::Rect bounds_ {};
    std::string name_;
    std::string buddy_;
    TFontRequest font_;
    layer::Paint paint_;
    int tabOrder_ = -1;
};
