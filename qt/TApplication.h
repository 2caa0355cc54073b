#pragma once

#include "TObject.h"
#include "common/contrast.h"
#include "common/handler_boundary.h"
#include "no_display_report.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <exception>
#include <memory>

namespace layer {
class DesktopContrast;
}

// The application object: the frame around the one calculator window. It takes its title from the
// executable's file name, carries the icon and the hint timing, keeps the decimal separator in
// step with the user's regional settings and the windows in step with the desktop's choice of
// high contrast, shows every failure of a handler in an error box, and owns the main window.
// Exactly one exists, made by main() before any window.
class TApplication final : private layer::NoDisplayReport, public QApplication {
public:
    // Starts the toolkit on the user's display. Where there is no display, says so in one line on
    // the standard error and ends the process with a failure status.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The start-up hook of the three entry calls; nothing in the calculator sets one.
    void Initialize() { }

    // Builds the main window of class `Form` from its stored layout, hidden, and stores it in
    // `reference`. The application owns it until the end of the program.
    template <typename Form> void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        mainForm_ = std::move(form);
    }

    // Shows the main window and runs the message loop until the window is closed. Returns the
    // exit status, always 0.
    int Run();

    // The first half of Run: shows the main window.
    void ShowMainForm();

    // Shows `failure`'s text (common::failureText) in the modal error box and gives the window back
    // as it was. Every failure of a control's handler comes here.
    void HandleException(const std::exception_ptr& failure);

    // The mode of contrast the desktop asks for (layer::DesktopContrast), read at start-up and
    // followed while the program runs: on every change each window is painted anew
    // (TForm::SetContrast), and in High the hints take the application palette's hint colours.
    common::ContrastMode Contrast() const noexcept { return contrast_; }

protected:
    // Reads the decimal separator again when the toolkit reports a change of regional settings;
    // gives the hints the application palette's colours again when it changes in high contrast.
    bool event(QEvent* event) override;

private:
    void followContrast(common::ContrastMode mode);
    void paintHints();

    QString title_;
    common::FailureDisplayScope failureDisplay_;
    std::unique_ptr<QWidget> mainForm_;
    QPalette toolkitHints_; // the hints' colours before high contrast, given back when it ends
    common::ContrastMode contrast_ = common::ContrastMode::Normal;
    std::unique_ptr<layer::DesktopContrast> desktopContrast_;
};
