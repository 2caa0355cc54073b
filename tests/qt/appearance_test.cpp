// The window as a user sees it: where everything stands, its colours and fonts, the hints and
// cursors of the buttons, and what a screen reader says, each as the window written out by hand in
// tests/ui/unit1_expected.h has it.

#include "common/hint_timing.h"
#include "control_appearance.h"
#include "tests/ui/unit1_expected.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QPointer>
#include <QStyle>
#include <QToolTip>
#include <optional>

using namespace window_test;

namespace {

QWidget* control(const QString& name)
{
    return Form1->findChild<QWidget*>(name);
}

using layer::fromUtf8;
using layer::rectOf;

// The colour roles a control of `kind` paints its background and its text in.
struct ColourRoles {
    QPalette::ColorRole background;
    QPalette::ColorRole text;
};

ColourRoles rolesOf(common::ControlKind kind)
{
    switch (kind) {
    case common::ControlKind::Edit:
        return { QPalette::Base, QPalette::Text };
    case common::ControlKind::Button:
        return { QPalette::Button, QPalette::ButtonText };
    case common::ControlKind::Label:
        break;
    }
    return { QPalette::Window, QPalette::WindowText };
}

// The toolkit's colour for `colour`: a system colour is the application palette's.
QColor toolkitColour(const expected::Colour& colour)
{
    if (const auto* own = std::get_if<common::Rgb>(&colour))
        return layer::colorOf(*own);
    switch (std::get<expected::SystemColour>(colour)) {
    case expected::SystemColour::clWindow:
        return QApplication::palette().color(QPalette::Base);
    case expected::SystemColour::clBtnFace:
        return QApplication::palette().color(QPalette::Button);
    case expected::SystemColour::clWindowText:
        break;
    }
    return QApplication::palette().color(QPalette::WindowText);
}

// The cursor shape the toolkit shows for `cursor` over a control of `kind`: the drag cursor is a
// picture; the default is the toolkit's for the kind, a field's being the text cursor.
Qt::CursorShape shapeOf(TCursor cursor, common::ControlKind kind)
{
    switch (cursor) {
    case TCursor::crDrag:
        return Qt::BitmapCursor;
    case TCursor::crCross:
        return Qt::CrossCursor;
    case TCursor::crDefault:
        break;
    }
    return kind == common::ControlKind::Edit ? Qt::IBeamCursor : Qt::ArrowCursor;
}

// What a screen reader says for a control: a field is named by the label beside it (EditN by
// LabelN), a button by its hint.
QString spokenName(const expected::Control& entry)
{
    if (entry.kind == common::ControlKind::Edit)
        return fromUtf8(expected::control("Label" + std::string(entry.name.substr(4))).text);
    return fromUtf8(entry.hint);
}

// The colour of the window's pixel at `where`, in the window's own coordinates.
QColor pixelAt(const QImage& window, QPoint where)
{
    return window.pixelColor(where * window.devicePixelRatio());
}

// Whether some pixel of `area` of the window has exactly `colour`.
bool anyPixelOf(const QImage& window, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pixelAt(window, { x, y }) == colour)
                return true;
    return false;
}

// Times the hints from a moment the test marks: when the toolkit asks a control of the window for
// its hint (the pointer has rested long enough), and when a hint shows and goes.
class HintWatch final : public QObject {
public:
    HintWatch() { qApp->installEventFilter(this); }
    ~HintWatch() override { qApp->removeEventFilter(this); }
    HintWatch(const HintWatch&) = delete;
    HintWatch& operator=(const HintWatch&) = delete;

    // Forgets what was seen and starts the clock.
    void start()
    {
        asked = nullptr;
        askedAt = shownAt = hiddenAt = std::nullopt;
        clock_.start();
    }

    QPointer<QWidget> asked; // the control first asked for its hint since start()
    std::optional<qint64> askedAt, shownAt, hiddenAt; // milliseconds after start()

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!clock_.isValid())
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::ToolTip && !askedAt && widget && widget->parent() == Form1) {
            asked = widget;
            askedAt = clock_.elapsed();
        } else if (watched->inherits("QTipLabel")) {
            if (event->type() == QEvent::Show && !shownAt)
                shownAt = clock_.elapsed();
            else if (event->type() == QEvent::Hide && shownAt && !hiddenAt)
                hiddenAt = clock_.elapsed();
        }
        return false;
    }

private:
    QElapsedTimer clock_;
};

// Puts the pointer away from every control and waits until no hint is up.
void takeThePointerAway()
{
    QTest::mouseMove(Form1->windowHandle(), Form1->rect().bottomRight() - QPoint(8, 8));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Moves the pointer onto `target`.
void moveThePointerOnto(QWidget* target)
{
    QTest::mouseMove(Form1->windowHandle(), target->geometry().center());
}

// Checks that `elapsed` milliseconds, timed from before the event that starts it, is the toolkit's
// timer of `wanted` milliseconds. Its timers may fire up to 5 % early or late (the clock reads
// whole milliseconds, so 2 ms more early); a busy machine may let a timer wait up to 300 ms more
// for the window's thread. Nothing here runs under an emulator, so no more slack is given.
void expectTimerOf(qint64 elapsed, int wanted)
{
    const qint64 earliest = wanted - wanted / 20 - 2;
    const qint64 latest = wanted + wanted / 20 + 300;
    QVERIFY2(elapsed >= earliest && elapsed <= latest,
        qPrintable(QString("%1 ms, not within %2..%3 ms").arg(elapsed).arg(earliest).arg(latest)));
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void windowStandsWhereItShould()
    {
        // The position is in the screen's own pixels, at any density; the size scales with it. A
        // window stands on whole pixels of its scaled coordinates, so at the nearest of them.
        const QRect outer = rectOf(expected::Form1.outer);
        const qreal density = Form1->devicePixelRatio();
        const QPointF corner = QPointF(Form1->frameGeometry().topLeft()) * density;
        QVERIFY2(qAbs(corner.x() - outer.x()) <= density / 2
                && qAbs(corner.y() - outer.y()) <= density / 2,
            qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
        QCOMPARE(Form1->frameGeometry().size(), outer.size());
        QCOMPARE(Form1->windowTitle(), fromUtf8(expected::Form1.caption));
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void controlsStandWhereTheyShould_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // Labels size themselves to their captions, which the stand-in font keeps at these sizes.
        for (const expected::Control& entry : expected::Controls)
            QTest::addRow("%s", entry.name.data())
                << fromUtf8(entry.name) << rectOf(entry.rect) << fromUtf8(entry.text);
    }

    void controlsStandWhereTheyShould()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* widget = control(name);
        QVERIFY(widget);
        const QString shownText = widget->property("text").toString();
        QCOMPARE(shownText, text);
        const auto check = [&] {
            if (auto* label = dynamic_cast<TLabel*>(widget)) {
                QCOMPARE(label->pos(), geometry.topLeft());
                const QSize shown = label->size();
                QVERIFY2(qAbs(shown.width() - geometry.width()) <= 2
                        && shown.height() == geometry.height(),
                    qPrintable(QString("%1x%2").arg(shown.width()).arg(shown.height())));
                // The whole caption shows.
                const QSize caption = label->fontMetrics().size(0, label->text());
                QVERIFY(caption.width() <= shown.width() && caption.height() <= shown.height());
            } else {
                QCOMPARE(widget->geometry(), geometry);
            }
        };
        check();
        // Resizing the window moves and stretches nothing.
        Form1->showMaximized();
        QTRY_VERIFY(Form1->isMaximized());
        check();
        Form1->showNormal();
        QTRY_VERIFY(!Form1->isMaximized());
        check();
    }

    void coloursAndFontsAreTheirOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("textColour");
        QTest::addColumn<bool>("ownColours");
        // The window paints as a label does, in the window's roles.
        const expected::Form& form = expected::Form1;
        QTest::addRow("%s", form.name.data())
            << QString() << int(common::ControlKind::Label) << layer::colorOf(form.colour)
            << fromUtf8(form.font.family) << form.font.pixelHeight
            << toolkitColour(form.font.colour) << true;
        for (const expected::Control& entry : expected::Controls)
            QTest::addRow("%s", entry.name.data())
                << fromUtf8(entry.name) << int(entry.kind) << toolkitColour(entry.colour)
                << fromUtf8(entry.font.family) << entry.font.pixelHeight
                << toolkitColour(entry.font.colour)
                << std::holds_alternative<common::Rgb>(entry.colour);
    }

    void coloursAndFontsAreTheirOwn()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QColor, colour);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(QColor, textColour);
        QFETCH(bool, ownColours);
        QWidget* shown = name.isEmpty() ? Form1 : control(name);
        QVERIFY(shown);
        const ColourRoles roles = rolesOf(common::ControlKind(kind));
        QCOMPARE(shown->palette().color(roles.background), colour);
        QCOMPARE(shown->palette().color(roles.text), textColour);
        QCOMPARE(shown->font().pixelSize(), pixels);
        // The font asked for, or where it is missing the first stand-in the application names
        // (family names are compared as the toolkit does, whatever their case).
        const QString drawn = QFontInfo(shown->font()).family();
        QVERIFY2(!drawn.compare(family, Qt::CaseInsensitive)
                || !drawn.compare(QFont::substitute(family), Qt::CaseInsensitive),
            qPrintable(drawn));
        // A colour of the window's own is painted as it stands: the background at its corner,
        // and the text somewhere on it. The system's are drawn as the style draws them.
        if (!ownColours)
            return;
        const QImage window = Form1->grab().toImage();
        const QRect area = shown == Form1 ? QRect(4, 4, 1, 1) : shown->geometry();
        QCOMPARE(pixelAt(window, area.topLeft()), colour);
        if (shown != Form1)
            QVERIFY(anyPixelOf(window, area, textColour));
    }

    void controlsShowTheirCursors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("kind");
        for (const expected::Control& entry : expected::Controls)
            QTest::addRow("%s", entry.name.data())
                << fromUtf8(entry.name) << int(entry.cursor) << int(entry.kind);
    }

    void controlsShowTheirCursors()
    {
        QFETCH(QString, name);
        QFETCH(int, cursor);
        QFETCH(int, kind);
        QWidget* widget = control(name);
        QVERIFY(widget);
        const QCursor shown = widget->cursor();
        QCOMPARE(int(shown.shape()), int(shapeOf(TCursor(cursor), common::ControlKind(kind))));
        if (TCursor(cursor) != TCursor::crDrag)
            return;
        // The drag cursor: its hot spot at the tip of a dark arrow, a light rectangle below.
        QCOMPARE(shown.hotSpot(), QPoint(0, 0));
        const QImage image = shown.pixmap().toImage();
        QVERIFY(qAlpha(image.pixel(0, 0)) > 0);
        QCOMPARE(image.pixelColor(4, 6), QColor(Qt::black));
        QCOMPARE(image.pixelColor(10, 22), QColor(Qt::white));
        QCOMPARE(image.pixelColor(20, 28).alpha(), 0);
    }

    void hintsShowOnlyOnTheButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        for (const expected::Control& entry : expected::Controls)
            QTest::addRow("%s", entry.name.data()) << fromUtf8(entry.name) << fromUtf8(entry.hint);
    }

    void hintsShowOnlyOnTheButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        HintWatch watch;
        takeThePointerAway();
        watch.start();
        moveThePointerOnto(control(name));
        // Once the pointer has rested, the toolkit asks the control for its hint; a control
        // without one has then shown none.
        QTRY_VERIFY_WITH_TIMEOUT(watch.askedAt, 2000);
        QCOMPARE(watch.asked.data(), control(name));
        expectTimerOf(*watch.askedAt, common::HintPause);
        if (hint.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
            return;
        }
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
    }

    void nextButtonsHintWaitsThePauseAgain()
    {
        HintWatch watch;
        takeThePointerAway();
        moveThePointerOnto(Form1->Button1);
        QTRY_VERIFY(QToolTip::isVisible()
            && QToolTip::text() == fromUtf8(expected::control("Button1").hint));
        watch.start();
        moveThePointerOnto(Form1->Button2);
        QTRY_VERIFY_WITH_TIMEOUT(watch.askedAt, 2000);
        QCOMPARE(watch.asked.data(), Form1->Button2);
        expectTimerOf(*watch.askedAt, common::HintPause);
        QTRY_VERIFY(QToolTip::isVisible()
            && QToolTip::text() == fromUtf8(expected::control("Button2").hint));
    }

    void hintStaysUpForItsTime()
    {
        HintWatch watch;
        takeThePointerAway();
        watch.start();
        moveThePointerOnto(Form1->Button4);
        // The toolkit's own time for a short hint is 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(watch.hiddenAt, 6000);
        QVERIFY(watch.shownAt);
        expectTimerOf(*watch.hiddenAt - *watch.shownAt, common::HintHidePause);
    }

    void screenReaderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        for (const expected::Control& entry : expected::Controls) {
            if (entry.kind != common::ControlKind::Label)
                QTest::addRow("%s", entry.name.data()) << fromUtf8(entry.name) << spokenName(entry);
        }
    }

    void screenReaderNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, spoken);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }
};

CALC_WINDOW_TEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
