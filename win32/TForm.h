#pragma once

#include "TControl.h"
#include "TObject.h"
#include "common/contrast.h"
#include "common/layout.h"
#include "control_appearance.h"
#include "owned_handle.h"
#include "winapi.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A top-level window whose controls stand where its stored layout puts them, at 96 pixels per
// inch and scaled with the screen's density, anchored to the top-left corner so that resizing
// moves and stretches nothing. It paints itself and its controls in the colours
// common::windowColours, common::controlColours and common::hintColours give for the mode of
// contrast Windows is in, and asks for that mode again whenever Windows says its colours or its
// settings changed. It gives its buttons their cursors and hints, keeps Tab in the layout's order,
// gives the focus back to the control that had it whenever it is activated again, and tells the
// application of a change of regional settings. Closing it ends the application's message loop.
class TForm : public TObject {
public:
    // Builds the window from `layout`, hidden: its place, caption, colours and font, then its
    // controls in their order, in their tab order, each label before the field it names, so that
    // a screen reader names the field by it. `layout` must outlive the window.
    explicit TForm(const common::FormLayout& layout);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    HWND Handle() const noexcept { return window_.get(); }

    // The control of class Control that the window built from `entry`. Throws std::logic_error
    // when it built none.
    template <typename Control> Control* Find(const common::ControlLayout& entry) const
    {
        if (auto* control = dynamic_cast<Control*>(ControlNamed(entry.name)))
            return control;
        throw std::logic_error(
            "the window has no control " + std::string(entry.name) + " of the class asked for");
    }

    // Where the window stands on the screen, and its outer size at 96 pixels per inch, frame
    // included; the size scales with the screen's density, the place does not.
    void SetOuterBounds(common::Rect outer);

    // `pixels` at 96 pixels per inch scaled to the window's density.
    int Scaled(int pixels) const noexcept;

    // The font `font` at the window's density (the window's own when its family is empty); the
    // window keeps it while it lives.
    HFONT FontFor(const TFontRequest& font);

    // Puts the controls that take Tab in the order their TabOrder gives, after every change of
    // that order; the layout calls it once all its controls exist.
    void ApplyTabOrder();

    // Shows the hint `text` while the pointer rests on `control`, after the application's hint
    // pause and for its hide pause.
    void SetHint(const TControl& control, const std::wstring& text);

    // The control named `name` in the stored layout, or nullptr.
    TControl* ControlNamed(std::string_view name) const noexcept;

    // The window that shows the hints, or nullptr while no control has one.
    HWND HintWindow() const noexcept { return hints_.get(); }

    // Paints the window, its controls and its hints in the colours of `mode` from now on, with
    // the system's colours as they now stand: the layout's own in Normal, the system's alone in
    // High. Texts, fonts, places and sizes stay as they are.
    void SetContrast(common::ContrastMode mode);

    // The mode the window is painted for.
    common::ContrastMode Contrast() const noexcept { return contrast_; }

protected:
    // Handles one message of the window; what it does not handle goes to DefWindowProcW.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend class TControl;
    struct CachedFont {
        TFontRequest request;
        layer::OwnedFont font;
    };

    static LRESULT CALLBACK windowProcedure(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    UINT addControl(TControl& control);
    void removeControl(TControl& control) noexcept;
    TControl* controlOf(HWND window) const noexcept;
    void setCaption(std::string_view utf8);
    void paintHints();
    void createControls(const common::FormLayout& layout);
    void placeAll();
    void changeDensity(UINT pixelsPerInch, const RECT* suggested);
    void restoreFocus();

    // Destroyed in the reverse order: the hints, the controls, then the fonts they used.
    const common::FormLayout& layout_;
    layer::OwnedWindow window_;
    layer::Paint paint_;
    std::vector<CachedFont> fonts_;
    std::vector<TControl*> controls_;
    std::vector<std::unique_ptr<TControl>> owned_;
    layer::OwnedWindow hints_;
    common::Rect outer_ {};
    TFontRequest font_;
    UINT pixelsPerInch_ = 96;
    UINT nextControlId_ = 100;
    HWND lastFocus_ = nullptr;
    common::ContrastMode contrast_ = common::ContrastMode::Normal;
};
