#pragma once

#include <QAbstractNativeEventFilter>

namespace app {

// On Windows, turns the system's broadcasts that regional settings may have changed
// (WM_SETTINGCHANGE, which is WM_WININICHANGE, and the shell's "TaskbarCreated") into the
// toolkit's locale-change event for the application, which reads them again.
class WindowsSettingsChange final : public QAbstractNativeEventFilter {
public:
    WindowsSettingsChange();
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    unsigned taskbarCreated_ { 0 };
};

} // namespace app
