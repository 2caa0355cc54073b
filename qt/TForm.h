#pragma once

#include "common/contrast.h"
#include "common/layout.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <string_view>

// A top-level window built from its stored layout, with the controls the layout gives it, which
// it owns. They stand where the layout puts them, anchored to the top-left corner, so that
// resizing moves and stretches nothing. It is placed by its outer geometry, the frame that the
// window manager adds included: its position in the screen's own pixels at any density, its size
// scaled with the screen's density like its fonts and controls. The frame is only known once the
// window is first shown, so the size within it is set again then. It is painted in the colours
// common::windowColours and common::controlColours give for the mode of contrast the application
// follows.
class TForm : public QWidget {
public:
    // Builds the window from `layout`, hidden: its place, caption, colours and font, then its
    // controls in their order, their tab order and the fields each label names. `layout` must
    // outlive the window.
    explicit TForm(const common::FormLayout& layout);

    // Paints the window and its controls in the colours of `mode` from now on: the layout's own
    // in Normal, the application palette's in High. Texts, fonts, places and sizes stay as they
    // are.
    void SetContrast(common::ContrastMode mode);

    // The mode the window is painted for.
    common::ContrastMode Contrast() const noexcept { return contrast_; }

    // The control of class Control that the window built from `entry`. Throws std::logic_error
    // when it built none.
    template <typename Control> Control* Find(const common::ControlLayout& entry) const
    {
        const QString name = QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
        if (auto* control = findChild<Control*>(name, Qt::FindDirectChildrenOnly))
            return control;
        throw std::logic_error(
            "the window has no control " + std::string(entry.name) + " of the class asked for");
    }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls(const common::FormLayout& layout);
    void fitOuterGeometry();

    const common::FormLayout& layout_;
    QRect outer_;
    bool fitted_ { false };
    common::ContrastMode contrast_ { common::ContrastMode::Normal };
};
