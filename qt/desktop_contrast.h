#pragma once

#include "common/contrast.h"

#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace layer {

// The desktop's choice of high contrast, as the desktop portal gives it over the session bus
// (org.freedesktop.portal.Settings): its appearance setting "contrast" of
// org.freedesktop.appearance (1: higher contrast) where the portal offers it, else GNOME's key
// "high-contrast" of org.gnome.desktop.a11y.interface, which GNOME's portal passes on (Debian
// 12's GNOME 43 offers only that one). Read at start-up, and again whenever the portal says one
// of them changed. Where neither can be read (no session bus, no portal, neither setting), the
// mode is Normal, and nothing is said of it.
class DesktopContrast final : public QObject {
    Q_OBJECT

public:
    // What to do with a mode that differs from the one before.
    using ModeChanged = std::function<void(common::ContrastMode)>;

    // Reads the desktop's choice now, waiting for the portal's answer at most StartupWaitMs; an
    // answer later than that is taken when it comes. `changed` is called on every change after
    // this, on the window's thread; it may be empty.
    explicit DesktopContrast(ModeChanged changed);

    // The mode the desktop asks for, as last read.
    common::ContrastMode Mode() const noexcept;

    // How long start-up waits for each of the portal's answers, in milliseconds.
    static constexpr int StartupWaitMs = 500;

private slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    enum class Answer { Taken, Missing, Late };
    Answer read(const QString& group, const QString& key, int timeoutMs);
    void readLater(const QString& group, const QString& key);
    void take(const QString& group, const QString& key, const QVariant& value);

    ModeChanged changed_;
    std::optional<bool> appearance_; // the portal's "contrast", where offered
    std::optional<bool> gnome_; // GNOME's "high-contrast", where offered
};

} // namespace layer
