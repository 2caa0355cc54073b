#pragma once

#include <QColor>
#include <QLabel>
#include <QSize>

// A caption that paints its whole rectangle in its own colour behind the text, in its own font,
// and sizes itself to its caption whenever it is shown and whenever its font changes: never
// smaller than the size its layout gave it, never so small that the caption is cut.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent = nullptr);

    // The colour of the label's rectangle.
    void setColor(const QColor& color);

    // The colour of the caption's text.
    void setFontColor(const QColor& color);

    // The height of the caption's font in pixels at 96 pixels per inch.
    void setFontPixelSize(int pixels);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitCaption();

    QSize layoutSize_;
    bool layoutSizeTaken_ { false };
};
