#pragma once

#include "app/no_display_report.h"

#include <QApplication>
#include <QDialog>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QAbstractNativeEventFilter;
class QObject;
class QPlainTextEdit;

// The sender of an event: the control whose event called the handler.
using TObject = QObject;

// A handler bound to a control's event; it takes the sender and may throw.
using TNotifyEvent = std::function<void(TObject* Sender)>;

namespace app {

// The modal error box of a failure: the stop icon, the message and one OK button, captioned with
// the application's title. The message shows whole however long it is, wrapped to fit within the
// screen; where it is taller than the screen it scrolls, and the box opens at its end, where the
// message says what was wrong.
class ErrorBox final : public QDialog {
public:
    // Builds the box for `message` over `owner` (or over no window), hidden.
    ErrorBox(const QString& title, const QString& message, QWidget* owner);

    // The message as given.
    const QString& Message() const noexcept { return message_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString message_;
    QPlainTextEdit* text_;
};

} // namespace app

// The application object: the frame around the one calculator window. It takes its title from the
// executable's file name, carries the icon and the hint timing, keeps the decimal separator in
// step with the user's regional settings, shows every failure of a handler in an error box, and
// owns the main window. Exactly one exists, made by main() before any window.
class TApplication final : private app::NoDisplayReport, public QApplication {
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

    // The first half of Run: shows the main window as the program was started to show it.
    void ShowMainForm();

    // The main window, or nullptr before CreateForm.
    QWidget* MainForm() const noexcept { return mainForm_.get(); }

    // The title made from the executable's file name; the caption of every error box.
    const QString& Title() const noexcept { return title_; }

    // Calls `handler` with `sender`, and shows whatever it throws in an error box: the boundary
    // between the calculator's handlers and the toolkit, which must never see an exception.
    static void Dispatch(const TNotifyEvent& handler, TObject* sender) noexcept;

    // Shows `failure`'s message in the modal error box and gives the window back as it was.
    void HandleException(const std::exception& failure);

protected:
    // Reads the decimal separator again when the toolkit reports a change of regional settings.
    bool event(QEvent* event) override;

private:
    QString title_;
    std::unique_ptr<QAbstractNativeEventFilter> settingsChange_;
    std::unique_ptr<QWidget> mainForm_;
};
