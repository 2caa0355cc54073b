#include "desktop_contrast.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QVariant>
#include <utility>

namespace layer {

namespace {

const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString ContrastKey = QStringLiteral("contrast");
const QString GnomeGroup = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString HighContrastKey = QStringLiteral("high-contrast");

// Whether the session's bus has an address: without one, the D-Bus library would start a bus of
// its own for the calculator (its "autolaunch"), which nobody could have set anything on.
bool sessionBusKnown()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

QDBusMessage readCall(const QString& group, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        Portal, PortalPath, SettingsInterface, QStringLiteral("Read"));
    call << group << key;
    return call;
}

// The value the portal's answer carries. Its Read wraps the value in a variant, and portals
// before version 2 of the interface (Debian 12's) in a variant within a variant.
QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// The value of a method's answer `reply`, or an invalid one for an error.
QVariant valueOf(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return unwrapped(reply.arguments().constFirst());
}

bool late(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ErrorMessage
        && (reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NoReply")
            || reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.Timeout"));
}

} // namespace

DesktopContrast::DesktopContrast(ModeChanged changed)
    : changed_(std::move(changed))
{
    if (!sessionBusKnown())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Qt 6.4 finds a slot's parameter types by name, and has not named this one.
    qRegisterMetaType<QDBusVariant>();
    // Listened to first, so that a change made while the settings are read is not missed.
    bus.connect(Portal, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(settingChanged(QString, QString, QDBusVariant)));
    const std::pair<QString, QString> settings[]
        = { { AppearanceGroup, ContrastKey }, { GnomeGroup, HighContrastKey } };
    bool waiting = true;
    for (const auto& [group, key] : settings) {
        // A portal that keeps start-up waiting once is not waited for again; it answers later.
        if (waiting && read(group, key, StartupWaitMs) != Answer::Late)
            continue;
        waiting = false;
        readLater(group, key);
    }
}

common::ContrastMode DesktopContrast::Mode() const noexcept
{
    // The portal's own setting speaks for whichever desktop runs; GNOME's key only where the
    // portal has none.
    const std::optional<bool> high = appearance_ ? appearance_ : gnome_;
    return high.value_or(false) ? common::ContrastMode::High : common::ContrastMode::Normal;
}

DesktopContrast::Answer DesktopContrast::read(
    const QString& group, const QString& key, int timeoutMs)
{
    const QDBusMessage reply
        = QDBusConnection::sessionBus().call(readCall(group, key), QDBus::Block, timeoutMs);
    if (late(reply))
        return Answer::Late;
    const QVariant value = valueOf(reply);
    if (!value.isValid())
        return Answer::Missing;
    take(group, key, value);
    return Answer::Taken;
}

void DesktopContrast::readLater(const QString& group, const QString& key)
{
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(readCall(group, key)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, group, key](QDBusPendingCallWatcher* answered) {
            answered->deleteLater();
            const QVariant value = valueOf(answered->reply());
            if (!value.isValid())
                return;
            const common::ContrastMode before = Mode();
            take(group, key, value);
            if (Mode() != before && changed_)
                changed_(Mode());
        });
}

void DesktopContrast::settingChanged(
    const QString& group, const QString& key, const QDBusVariant& value)
{
    const common::ContrastMode before = Mode();
    take(group, key, unwrapped(value.variant()));
    if (Mode() != before && changed_)
        changed_(Mode());
}

void DesktopContrast::take(const QString& group, const QString& key, const QVariant& value)
{
    if (group == AppearanceGroup && key == ContrastKey) {
        // An unsigned number, 0: no preference, 1: higher contrast; a value of another type is
        // no answer.
        const bool isNumber
            = value.userType() == QMetaType::UInt || value.userType() == QMetaType::Int;
        appearance_ = isNumber ? std::optional<bool>(value.toUInt() == 1) : std::nullopt;
    } else if (group == GnomeGroup && key == HighContrastKey) {
        gnome_ = value.userType() == QMetaType::Bool ? std::optional<bool>(value.toBool())
                                                     : std::nullopt;
    }
}

} // namespace layer
