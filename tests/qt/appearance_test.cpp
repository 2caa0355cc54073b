// The window as a user sees it: where everything stands, its colours and fonts, the hints and
// cursors of the buttons, and what a screen reader says, each as the stored layout's table has it.

#include "control_appearance.h"
#include "ui/Unit1_layout.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QCursor>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QStyle>
#include <QToolTip>

using namespace window_test;

namespace {

const ui::FormLayout& layout = ui::Unit1::Form;

QWidget* control(const QString& name)
{
    return Form1->findChild<QWidget*>(name);
}

using layer::colorOf;
using layer::fromUtf8;
using layer::rectOf;

// What a screen reader says for a control: a field is named by the label whose buddy it is, a
// button by its hint.
QString spokenName(const ui::ControlLayout& entry)
{
    for (const ui::ControlLayout& label : layout.controls)
        if (label.buddy == entry.name)
            return fromUtf8(label.text);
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

// Puts the pointer on `target` once no hint is up.
void restThePointerOn(QWidget* target)
{
    QTest::mouseMove(Form1->windowHandle(), Form1->rect().bottomRight() - QPoint(8, 8));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::mouseMove(Form1->windowHandle(), target->geometry().center());
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT

private slots:
    void windowStandsWhereItsLayoutSays()
    {
        // The position is in the screen's own pixels, at any density; the size scales with it. A
        // window stands on whole pixels of its scaled coordinates, so at the nearest of them.
        const QRect outer = rectOf(layout.outerRect);
        const qreal density = Form1->devicePixelRatio();
        const QPointF corner = QPointF(Form1->frameGeometry().topLeft()) * density;
        QVERIFY2(qAbs(corner.x() - outer.x()) <= density / 2
                && qAbs(corner.y() - outer.y()) <= density / 2,
            qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
        QCOMPARE(Form1->frameGeometry().size(), outer.size());
        QCOMPARE(Form1->windowTitle(), fromUtf8(layout.caption));
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void controlsStandWhereTheLayoutSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Labels size themselves to their captions, which the stand-in font keeps at these sizes.
        for (const ui::ControlLayout& entry : layout.controls)
            QTest::addRow("%s", qPrintable(fromUtf8(entry.name)))
                << fromUtf8(entry.name) << rectOf(entry.rect);
    }

    void controlsStandWhereTheLayoutSays()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QWidget* widget = control(name);
        QVERIFY(widget);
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

    void coloursAndFontsAreThoseOfTheLayout()
    {
        const QImage window = Form1->grab().toImage();
        QCOMPARE(pixelAt(window, { 4, 4 }), colorOf(layout.color));
        QCOMPARE(Form1->font().pixelSize(), layout.fontPixelSize);
        for (const ui::ControlLayout& entry : layout.controls) {
            QWidget* shown = control(fromUtf8(entry.name));
            QVERIFY(shown);
            QCOMPARE(shown->font().pixelSize(), entry.fontPixelSize);
            // The layout's font, or where it is missing the first stand-in the application names
            // (family names are compared as the toolkit does, whatever their case).
            const QString family = fromUtf8(entry.fontFamily);
            const QString drawn = QFontInfo(shown->font()).family();
            QVERIFY2(!drawn.compare(family, Qt::CaseInsensitive)
                    || !drawn.compare(QFont::substitute(family), Qt::CaseInsensitive),
                qPrintable(drawn));
            const QRect area = shown->geometry();
            if (entry.color)
                QCOMPARE(pixelAt(window, area.topLeft()), colorOf(*entry.color));
            if (entry.fontColor)
                QVERIFY(anyPixelOf(window, area, colorOf(*entry.fontColor)));
        }
    }

    void buttonsShowTheirCursors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("shape");
        for (const ui::ControlLayout& entry : layout.controls) {
            if (entry.kind != ui::ControlKind::Button)
                continue;
            const Qt::CursorShape shape = entry.cursor == TCursor::crDrag ? Qt::BitmapCursor
                : entry.cursor == TCursor::crCross                        ? Qt::CrossCursor
                                                                          : Qt::ArrowCursor;
            QTest::addRow("%s", qPrintable(fromUtf8(entry.text)))
                << fromUtf8(entry.name) << int(shape);
        }
    }

    void buttonsShowTheirCursors()
    {
        QFETCH(QString, name);
        QFETCH(int, shape);
        const QCursor cursor = control(name)->cursor();
        QCOMPARE(int(cursor.shape()), shape);
        if (shape != Qt::BitmapCursor)
            return;
        // The drag cursor: its hot spot at the tip of a dark arrow, a light rectangle below.
        QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
        const QImage image = cursor.pixmap().toImage();
        QVERIFY(qAlpha(image.pixel(0, 0)) > 0);
        QCOMPARE(image.pixelColor(4, 6), QColor(Qt::black));
        QCOMPARE(image.pixelColor(10, 22), QColor(Qt::white));
        QCOMPARE(image.pixelColor(20, 28).alpha(), 0);
    }

    // Runs before any other hint, which would make the next one quick.
    void hintWaitsForThePointerToRest()
    {
        QCOMPARE(Form1->Button1->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
        QElapsedTimer resting;
        restThePointerOn(Form1->Button1);
        resting.start();
        QTRY_VERIFY(QToolTip::isVisible());
        // Timers may fire a little early, never much.
        QVERIFY2(resting.elapsed() >= 450, qPrintable(QString::number(resting.elapsed())));
    }

    void hintsShowOnlyOnTheButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        for (const ui::ControlLayout& entry : layout.controls)
            QTest::addRow("%s", qPrintable(fromUtf8(entry.name)))
                << fromUtf8(entry.name) << fromUtf8(entry.hint);
    }

    void hintsShowOnlyOnTheButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        restThePointerOn(control(name));
        if (hint.isEmpty()) {
            QTest::qWait(1000);
            QVERIFY(!QToolTip::isVisible());
            return;
        }
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
    }

    void hintStaysUpForItsTime()
    {
        restThePointerOn(Form1->Button4);
        QTRY_VERIFY(QToolTip::isVisible());
        QElapsedTimer shown;
        shown.start();
        // The toolkit's own time for a short hint is 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 6000);
        // 2500 ms on a coarse timer, which may fire 5 % early.
        QVERIFY2(shown.elapsed() >= 2300, qPrintable(QString::number(shown.elapsed())));
    }

    void screenReaderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spoken");
        for (const ui::ControlLayout& entry : layout.controls) {
            if (entry.kind != ui::ControlKind::Label)
                QTest::addRow("%s", qPrintable(fromUtf8(entry.name)))
                    << fromUtf8(entry.name) << spokenName(entry);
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
