#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// A top-level window whose controls stand where its stored layout puts them, anchored to the
// top-left corner, so that resizing moves and stretches nothing. It is placed by its outer
// geometry, the frame that the window manager adds included: its position in the screen's own
// pixels at any density, its size scaled with the screen's density like its fonts and controls.
class TForm : public QWidget {
public:
    explicit TForm(QWidget* parent = nullptr);

    // Where the window stands on the screen, in the screen's own pixels, and its size with the
    // frame at 96 pixels per inch. The frame is only known once the window is first shown, so the
    // size within it is set again then.
    void setOuterGeometry(const QRect& outer);

    // The colour of the window's client area.
    void setColor(const QColor& color);

    // The height of the window's font in pixels at 96 pixels per inch; the controls share it.
    void setFontPixelSize(int pixels);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitOuterGeometry();

    QRect outer_;
    bool fitted_ { false };
};
