#pragma once

#include "TForm.h"
#include "calc/decimal_separator.h"
#include "common/contrast.h"
#include "common/handler_boundary.h"
#include "winapi.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// The application object: the frame around the one calculator window. It takes its title from the
// executable's file name, carries the icon and the hint timing, keeps the decimal separator in
// step with the user's regional settings, tells the windows which mode of contrast Windows is in,
// runs the message loop, shows every failure of a handler in the modal error box, and owns the
// main window. Exactly one exists, made by main() before any window.
class TApplication final {
public:
    // Reads the title and the decimal separator, and registers the window class of the forms.
    // The command line is not used.
    TApplication();
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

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

    // Shows the main window and runs the message loop until the window is closed; the window is
    // freed then. Returns the exit status, always 0.
    int Run();

    // The first half of Run: shows the main window as the program was started to show it
    // (maximised, minimised, or else normal).
    void ShowMainForm();

    // Handles every message waiting in the thread's queue as Run would, and returns. False once
    // the application has been told to end.
    bool ProcessMessages();

    // The main window, or nullptr before CreateForm.
    TForm* MainForm() const noexcept { return mainForm_.get(); }

    // Shows `failure`'s text (common::failureText) in the modal error box, owned by the active
    // window, and gives the window back as it was: active, with the focus where it stood. Every
    // failure that reaches the layer's boundary comes here.
    void HandleException(const std::exception_ptr& failure) noexcept;

    // Where the regional decimal separator comes from: the user's settings unless replaced.
    using SeparatorReader = std::function<calc::DecimalSeparator()>;

    // Replaces the reader of the regional decimal separator from the next reading on.
    void SetSeparatorReader(SeparatorReader reader) { separatorReader_ = std::move(reader); }

    // Reads the decimal separator again, as on a change of the system's regional settings.
    void ReadRegionalSettings();

    // Where the mode of contrast comes from: Windows' own setting (layer::systemContrast) unless
    // replaced.
    using ContrastReader = std::function<common::ContrastMode()>;

    // Replaces the reader of the mode of contrast from the next reading on; gives back the one
    // it replaces.
    ContrastReader SetContrastReader(ContrastReader reader)
    {
        return std::exchange(contrastReader_, std::move(reader));
    }

    // The mode of contrast Windows is in now, as the reader says. A window asks when it is made
    // and whenever Windows says that its colours or its settings changed (WM_SYSCOLORCHANGE,
    // WM_SETTINGCHANGE); Normal where there is no reader.
    common::ContrastMode ReadContrast() const
    {
        return contrastReader_ ? contrastReader_() : common::ContrastMode::Normal;
    }

    // The message the shell broadcasts when its taskbar was made anew, after which regional
    // settings are read again.
    UINT TaskbarCreatedMessage() const noexcept { return taskbarCreated_; }

    // The application, or nullptr when none exists.
    static TApplication* Instance() noexcept { return instance_; }

private:
    void handle(MSG& message);

    static inline TApplication* instance_ = nullptr;
    std::wstring title_;
    SeparatorReader separatorReader_;
    ContrastReader contrastReader_;
    UINT taskbarCreated_ = 0;
    bool ended_ = false;
    common::FailureDisplayScope failureDisplay_;
    std::unique_ptr<TForm> mainForm_;
};
