// The window in the desktop's high-contrast mode: told by the desktop portal, it drops every colour
// of its layout for the application palette's, each caption measures at least 7:1 from its drawn
// pixels, and the change takes effect both ways while the program runs. The portal is a stand-in
// of the test's own, on a session bus of the test's own that starts no service
// (tests/qt/private_bus.conf), so that nothing of the machine's desktop answers there.

#include "contrast_ratio.h"
#include "control_appearance.h"
#include "desktop_contrast.h"
#include "ui/Unit1_layout.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using namespace window_test;

namespace {

const common::FormLayout& layout = ui::Unit1::Form;

const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString Gnome = QStringLiteral("org.gnome.desktop.a11y.interface");

// What the toolkit said before the tests began (warnings and worse): start-up says nothing.
QStringList saidAtStartUp;
QtMessageHandler toolkitHandler = nullptr;

void remember(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        saidAtStartUp << message;
    if (toolkitHandler)
        toolkitHandler(type, context, message);
}

} // namespace

// The desktop portal's settings, as much of them as the calculator reads: their method Read and
// their signal SettingChanged. It answers on a connection of its own, from a thread of its own,
// as another program would, so that the window's waiting for an answer at start-up does not keep
// it from answering.
class StandInPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    static constexpr const char* Connection = "stand-in portal";

    // Offers `value` for `key` of `group` from now on, and tells the bus, as the portal does.
    void Offer(const QString& group, const QString& key, const QVariant& value)
    {
        {
            const QMutexLocker locked(&mutex_);
            settings_[{ group, key }] = value;
        }
        QDBusMessage changed
            = QDBusMessage::createSignal(PortalPath, SettingsInterface, "SettingChanged");
        changed << group << key << QVariant::fromValue(QDBusVariant(value));
        QDBusConnection(Connection).send(changed);
    }

    // Offers `value` for `key` of `group` from now on, and says nothing of it.
    void Keep(const QString& group, const QString& key, const QVariant& value)
    {
        const QMutexLocker locked(&mutex_);
        settings_[{ group, key }] = value;
    }

    // Answers each Read only `ms` milliseconds after it came, as a portal busy starting; at once
    // for 0.
    void AnswerAfter(int ms)
    {
        const QMutexLocker locked(&mutex_);
        answerAfterMs_ = ms;
    }

    // Offers nothing from now on, as a portal that never had a setting; says nothing of it.
    void WithdrawAll()
    {
        const QMutexLocker locked(&mutex_);
        settings_.clear();
    }

public slots:
    // The portal's Read: the value in a variant within a variant, as Debian 12's portal gives
    // it, or the portal's error for a setting it does not have.
    QDBusVariant Read(const QString& group, const QString& key)
    {
        const QMutexLocker locked(&mutex_);
        const auto found = settings_.constFind({ group, key });
        const QDBusMessage reply = found == settings_.constEnd()
            ? message().createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                QStringLiteral("Requested setting not found"))
            : message().createReply(
                QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(*found)))));
        setDelayedReply(true);
        QTimer::singleShot(
            answerAfterMs_, this, [reply] { QDBusConnection(Connection).send(reply); });
        return {};
    }

private:
    QMutex mutex_;
    QMap<QPair<QString, QString>, QVariant> settings_;
    int answerAfterMs_ = 0;
};

// Hears the portal's SettingChanged signal on the application's own connection to the bus, the
// connection the window listens on: once it has heard one, the window has been handed it too.
class SettingsHeard : public QObject {
    Q_OBJECT

public:
    QStringList keys;

public slots:
    void Changed(const QString&, const QString& key, const QDBusVariant&) { keys << key; }
};

namespace {

// The stand-in portal on the session bus, under the portal's name, while it lives.
class PortalOnTheBus {
public:
    PortalOnTheBus()
    {
        thread_.start();
        portal_ = new StandInPortal;
        portal_->moveToThread(&thread_);
        QDBusConnection bus
            = QDBusConnection::connectToBus(QDBusConnection::SessionBus, StandInPortal::Connection);
        registered_ = bus.registerObject(PortalPath, portal_, QDBusConnection::ExportAllSlots)
            && bus.registerService(PortalName);
    }
    ~PortalOnTheBus()
    {
        QDBusConnection::disconnectFromBus(StandInPortal::Connection);
        // Deleted here once its thread has ended: the test may outlive the application, and with
        // it the event loop that a later deletion would need.
        thread_.quit();
        thread_.wait();
        delete portal_;
    }
    PortalOnTheBus(const PortalOnTheBus&) = delete;
    PortalOnTheBus& operator=(const PortalOnTheBus&) = delete;

    bool Registered() const { return registered_; }
    StandInPortal& operator*() const { return *portal_; }
    StandInPortal* operator->() const { return portal_; }

private:
    QThread thread_;
    StandInPortal* portal_ = nullptr;
    bool registered_ = false;
};

common::Rgb rgbOf(const QColor& color)
{
    return { static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
        static_cast<std::uint8_t>(color.blue()) };
}

QColor colorOf(common::Rgb color)
{
    return layer::colorOf(color);
}

// The colours the layout gives: the window's and the labels' backgrounds and texts.
std::vector<common::Rgb> layoutColours()
{
    std::vector<common::Rgb> colours { layout.color };
    for (const common::ControlLayout& entry : layout.controls)
        for (const auto& own : { entry.color, entry.fontColor })
            if (own && std::find(colours.begin(), colours.end(), *own) == colours.end())
                colours.push_back(*own);
    return colours;
}

// The window as drawn, at one pixel per pixel of its own coordinates.
QImage drawn(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::vector<common::Rgb> pixelsIn(const QImage& image, const QRect& area)
{
    std::vector<common::Rgb> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            pixels.push_back(rgbOf(image.pixelColor(x, y)));
    return pixels;
}

QWidget* controlOf(QWidget& window, const common::ControlLayout& entry)
{
    return window.findChild<QWidget*>(layer::fromUtf8(entry.name));
}

// Where a control's caption or text is drawn: inside the frame of a field or a button.
QRect captionArea(QWidget& control, common::ControlKind kind)
{
    const int frame = kind == common::ControlKind::Label ? 0 : 4;
    return control.geometry().adjusted(frame, frame, -frame, -frame);
}

// The window in the colours of its layout, as the appearance suite checks them.
void checkLayoutColours(QWidget& window)
{
    const QImage image = drawn(window);
    QCOMPARE(image.pixelColor(4, 4), colorOf(layout.color));
    for (const common::ControlLayout& entry : layout.controls) {
        if (entry.kind != common::ControlKind::Label)
            continue;
        const QRect area = controlOf(window, entry)->geometry();
        QCOMPARE(image.pixelColor(area.topLeft()), colorOf(*entry.color));
        const std::vector<common::Rgb> pixels = pixelsIn(image, area);
        QVERIFY(std::find(pixels.begin(), pixels.end(), *entry.fontColor) != pixels.end());
    }
}

// The window in high contrast, in `palette`: no pixel in any colour of the layout, the window and
// the labels in the palette's window and window text, and every caption and every field's text
// at 7:1 or more, as read from the drawn pixels.
void checkHighContrast(QWidget& window, const QPalette& palette)
{
    const QImage image = drawn(window);
    const std::vector<common::Rgb> everyPixel = pixelsIn(image, image.rect());
    for (const common::Rgb colour : layoutColours()) {
        const auto found = std::find(everyPixel.begin(), everyPixel.end(), colour);
        QVERIFY2(found == everyPixel.end(),
            qPrintable(QStringLiteral("a pixel of the layout's %1 at %2")
                           .arg(colorOf(colour).name())
                           .arg(found - everyPixel.begin())));
    }
    QCOMPARE(image.pixelColor(4, 4), palette.color(QPalette::Window));
    for (const common::ControlLayout& entry : layout.controls) {
        QWidget* control = controlOf(window, entry);
        // A field shows its text, where it has any.
        if (entry.kind == common::ControlKind::Edit
            && static_cast<QLineEdit*>(control)->text().isEmpty())
            continue;
        const std::vector<common::Rgb> pixels = pixelsIn(image, captionArea(*control, entry.kind));
        const CaptionColours seen = captionColours(pixels);
        qInfo("%s: %s on %s measures %.2f:1", qPrintable(layer::fromUtf8(entry.name)),
            qPrintable(colorOf(seen.text).name()), qPrintable(colorOf(seen.background).name()),
            seen.ratio);
        QVERIFY2(seen.ratio >= 7.0,
            qPrintable(QStringLiteral("%1: %2 on %3 measures %4:1")
                           .arg(layer::fromUtf8(entry.name), colorOf(seen.text).name(),
                               colorOf(seen.background).name())
                           .arg(seen.ratio, 0, 'f', 2)));
        if (entry.kind == common::ControlKind::Label) {
            QCOMPARE(colorOf(seen.background), palette.color(QPalette::Window));
            QCOMPARE(colorOf(seen.text), palette.color(QPalette::WindowText));
        }
    }
}

// A palette of light text on black, as a high-contrast theme gives, in no colour of the layout.
QPalette lightOnBlack()
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    QPalette palette(white, black);
    for (const QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Button,
             QPalette::ToolTipBase, QPalette::AlternateBase })
        palette.setColor(role, black);
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text,
             QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText })
        palette.setColor(role, white);
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, black);
    return palette;
}

// The hint's label while one is up.
QWidget* shownHint()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PortalOnTheBus> portal_;

    // The stand-in portal, on the bus from the first call on.
    StandInPortal& portal()
    {
        if (!portal_)
            portal_ = std::make_unique<PortalOnTheBus>();
        return **portal_;
    }

    // The desktop's choice made `high` by `key` of `group`, and the window in step with it.
    bool offer(const QString& group, const QString& key, const QVariant& value, bool high)
    {
        portal().Offer(group, key, value);
        const auto mode = high ? common::ContrastMode::High : common::ContrastMode::Normal;
        return QTest::qWaitFor([&] { return Form1->Contrast() == mode; });
    }

    // By GNOME's key, while the portal has no setting of its own.
    bool setGnomeKey(bool high) { return offer(Gnome, "high-contrast", high, high); }

    // By the portal's own setting, which GNOME's key no longer changes once it is there.
    bool setPortalsContrast(bool high)
    {
        return offer(Appearance, "contrast", high ? 1u : 0u, high);
    }

    // Fills the three fields, and leaves the focus in the first, out of the captions' way.
    void typeANumberIntoEveryField()
    {
        typeInto(Form1->Edit1, "12,5");
        typeInto(Form1->Edit2, "4");
        click(Form1->Button3);
        QCOMPARE(Form1->Edit3->text(), "50");
        click(Form1->Edit1);
    }

    void checkTheFieldsAreAsTyped()
    {
        QCOMPARE(Form1->Edit1->text(), "12,5");
        QCOMPARE(Form1->Edit2->text(), "4");
        QCOMPARE(Form1->Edit3->text(), "50");
    }

private slots:
    // Runs first, as the window opened: no portal was on the bus then (in another run there is
    // not even a bus), and the window shows its layout's colours without a word.
    void startsInTheLayoutsColoursWhereNoSettingIsRead()
    {
        const auto* application = static_cast<TApplication*>(QCoreApplication::instance());
        QCOMPARE(application->Contrast(), common::ContrastMode::Normal);
        QCOMPARE(Form1->Contrast(), common::ContrastMode::Normal);
        checkLayoutColours(*Form1);
        QVERIFY2(saidAtStartUp.isEmpty(), qPrintable(saidAtStartUp.join('\n')));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // GNOME's schema missing, or a portal of another desktop: neither setting is there.
    void readsNormalFromAPortalWithoutEitherSetting()
    {
        portal().WithdrawAll();
        QVERIFY(portal_->Registered());
        const layer::DesktopContrast startingNow({});
        QCOMPARE(startingNow.Mode(), common::ContrastMode::Normal);
        SettingsHeard heard;
        QVERIFY(QDBusConnection::sessionBus().connect(PortalName, PortalPath, SettingsInterface,
            "SettingChanged", &heard, SLOT(Changed(QString, QString, QDBusVariant))));
        portal().Offer("org.gnome.desktop.interface", "color-scheme", 1u);
        QTRY_VERIFY(heard.keys.contains("color-scheme"));
        // The bus hands one signal to each slot of the connection at once, as events of this
        // thread: the window's, if not handled before this one, is handled now.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Form1->Contrast(), common::ContrastMode::Normal);
        checkLayoutColours(*Form1);
    }

    void followsGnomesKeyBothWaysWhileRunning()
    {
        typeANumberIntoEveryField();
        const QPalette palette = QApplication::palette();
        for (int round = 0; round < 2; ++round) {
            QVERIFY(setGnomeKey(true));
            checkHighContrast(*Form1, palette);
            checkTheFieldsAreAsTyped();
            QVERIFY(setGnomeKey(false));
            checkLayoutColours(*Form1);
            checkTheFieldsAreAsTyped();
        }
    }

    // From here on the portal has a setting of its own, which the window keeps to.
    void thePortalsOwnSettingComesBeforeGnomesKey_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("high");
        // In this order, each row on what the rows before it left.
        QTest::newRow("GNOME's key on") << Gnome << QVariant(true) << true;
        QTest::newRow("no preference of the portal's") << Appearance << QVariant(0u) << false;
        QTest::newRow("the portal's higher contrast") << Appearance << QVariant(1u) << true;
        QTest::newRow("GNOME's key off") << Gnome << QVariant(false) << true;
        QTest::newRow("the portal's no preference again") << Appearance << QVariant(0u) << false;
    }

    void thePortalsOwnSettingComesBeforeGnomesKey()
    {
        QFETCH(QString, group);
        QFETCH(QVariant, value);
        QFETCH(bool, high);
        portal().Offer(group, group == Gnome ? "high-contrast" : "contrast", value);
        const auto mode = high ? common::ContrastMode::High : common::ContrastMode::Normal;
        QTRY_COMPARE(Form1->Contrast(), mode);
        if (high)
            checkHighContrast(*Form1, QApplication::palette());
        else
            checkLayoutColours(*Form1);
    }

    void readsTheDesktopsChoiceAtStartUp_data()
    {
        QTest::addColumn<QVariant>("contrast");
        QTest::addColumn<QVariant>("gnomeKey");
        QTest::addColumn<bool>("high");
        const QVariant none;
        QTest::newRow("the portal's higher contrast") << QVariant(1u) << none << true;
        QTest::newRow("the portal's no preference") << QVariant(0u) << none << false;
        QTest::newRow("GNOME's key on") << none << QVariant(true) << true;
        QTest::newRow("GNOME's key off") << none << QVariant(false) << false;
        QTest::newRow("the portal's over GNOME's") << QVariant(0u) << QVariant(true) << false;
    }

    void readsTheDesktopsChoiceAtStartUp()
    {
        QFETCH(QVariant, contrast);
        QFETCH(QVariant, gnomeKey);
        QFETCH(bool, high);
        portal().WithdrawAll();
        if (contrast.isValid())
            portal().Offer(Appearance, "contrast", contrast);
        if (gnomeKey.isValid())
            portal().Offer(Gnome, "high-contrast", gnomeKey);
        const layer::DesktopContrast startingNow({});
        QCOMPARE(
            startingNow.Mode(), high ? common::ContrastMode::High : common::ContrastMode::Normal);
    }

    // A portal that answers only after the window has shown, start-up having waited for it as
    // long as it may: its answer is taken when it comes, and the window told.
    void takesAPortalsLateAnswer()
    {
        portal().WithdrawAll();
        portal().Keep(Appearance, "contrast", 1u);
        portal().AnswerAfter(3 * layer::DesktopContrast::StartupWaitMs);
        std::optional<common::ContrastMode> told;
        const layer::DesktopContrast startingNow([&](common::ContrastMode mode) { told = mode; });
        portal().AnswerAfter(0);
        QCOMPARE(startingNow.Mode(), common::ContrastMode::Normal);
        QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 10000);
        QCOMPARE(*told, common::ContrastMode::High);
        QCOMPARE(startingNow.Mode(), common::ContrastMode::High);
        portal().WithdrawAll();
    }

    void aWindowMadeInHighContrastStartsInIt()
    {
        QVERIFY(setPortalsContrast(true));
        TForm1 another;
        QCOMPARE(another.Contrast(), common::ContrastMode::High);
        checkHighContrast(another, QApplication::palette());
        QVERIFY(setPortalsContrast(false));
    }

    void takesTheApplicationPalettesColoursAndHints()
    {
        const QPalette toolkits = QApplication::palette();
        const QPalette hints = QToolTip::palette();
        QVERIFY(setPortalsContrast(true));
        // A palette the desktop changes to, the window follows while in high contrast.
        const QPalette changed = lightOnBlack();
        QApplication::setPalette(changed);
        QTRY_COMPARE(Form1->palette().color(QPalette::Window), changed.color(QPalette::Window));
        checkHighContrast(*Form1, changed);
        QCOMPARE(
            QToolTip::palette().color(QPalette::ToolTipBase), changed.color(QPalette::ToolTipBase));

        // The hint is drawn in the palette's hint colours, at 7:1 or more.
        QTest::mouseMove(Form1->windowHandle(), Form1->rect().bottomRight() - QPoint(8, 8));
        QToolTip::hideText();
        QTest::mouseMove(Form1->windowHandle(), Form1->Button4->geometry().center());
        QTRY_VERIFY(shownHint());
        const QImage hint = shownHint()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const CaptionColours seen
            = captionColours(pixelsIn(hint, hint.rect().adjusted(2, 2, -2, -2)));
        qInfo("the hint: %s on %s measures %.2f:1", qPrintable(colorOf(seen.text).name()),
            qPrintable(colorOf(seen.background).name()), seen.ratio);
        QCOMPARE(colorOf(seen.background), changed.color(QPalette::ToolTipBase));
        QVERIFY2(seen.ratio >= 7.0, qPrintable(QString::number(seen.ratio)));
        QToolTip::hideText();

        QApplication::setPalette(toolkits);
        QVERIFY(setPortalsContrast(false));
        checkLayoutColours(*Form1);
        QCOMPARE(QToolTip::palette(), hints);
    }
};

int main(int argc, char* argv[])
{
    toolkitHandler = qInstallMessageHandler(remember);
    ContrastTest test;
    return runWindowTest(argc, argv, test);
}

#include "contrast_test.moc"
