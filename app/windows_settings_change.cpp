/*
 * Filters native messages and queues a LocaleChange event for the application, consuming none of
 * them.
 */
#include "app/windows_settings_change.h"

#include <QCoreApplication>
#include <QEvent>
#include <windows.h>

namespace app {

// The shell's message has no fixed number; registering its name yields it.
WindowsSettingsChange::WindowsSettingsChange()
    : taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated"))
{
}

bool WindowsSettingsChange::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    // The cast below relies on this check of the event type.
    if (eventType != "windows_generic_MSG")
        return false;
    const auto* windowsMessage = static_cast<const MSG*>(message);
    if (windowsMessage->message == WM_SETTINGCHANGE || windowsMessage->message == taskbarCreated_)
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
    // The toolkit still sees the message for its own use.
    return false;
}

} // namespace app
