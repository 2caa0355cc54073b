// The window as a user sees it: where everything stands, its colours and fonts, the hints and
// cursors of the buttons, and what a screen reader says.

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

QWidget* control(const QString& name)
{
    return Form1->findChild<QWidget*>(name);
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
        const qreal density = Form1->devicePixelRatio();
        const QPointF corner = QPointF(Form1->frameGeometry().topLeft()) * density;
        QVERIFY2(qAbs(corner.x() - 455) <= density / 2 && qAbs(corner.y() - 210) <= density / 2,
            qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
        QCOMPARE(Form1->frameGeometry().size(), QSize(551, 325));
        QCOMPARE(Form1->windowTitle(), "Калькулятор");
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void controlsStandWhereTheLayoutSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Edit1") << "Edit1" << QRect(16, 16, 169, 21);
        QTest::newRow("Edit2") << "Edit2" << QRect(16, 56, 169, 21);
        QTest::newRow("Edit3") << "Edit3" << QRect(16, 96, 169, 21);
        QTest::newRow("Button1") << "Button1" << QRect(24, 160, 49, 33);
        QTest::newRow("Button2") << "Button2" << QRect(96, 160, 57, 33);
        QTest::newRow("Button3") << "Button3" << QRect(176, 160, 57, 33);
        QTest::newRow("Button4") << "Button4" << QRect(256, 160, 49, 33);
        // Labels size themselves to their captions, which the stand-in font keeps at these sizes.
        QTest::newRow("Label1") << "Label1" << QRect(208, 16, 125, 24);
        QTest::newRow("Label2") << "Label2" << QRect(208, 56, 123, 24);
        QTest::newRow("Label3") << "Label3" << QRect(208, 104, 57, 24);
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
        QCOMPARE(pixelAt(window, { 4, 4 }), QColor(200, 70, 15));
        const QRect label1 = Form1->Label1->geometry();
        const QRect label3 = Form1->Label3->geometry();
        QCOMPARE(pixelAt(window, label1.topLeft()), QColor(128, 255, 255));
        QCOMPARE(pixelAt(window, label3.topLeft()), QColor(0, 255, 0));
        QVERIFY(anyPixelOf(window, label1, QColor(255, 0, 0)));
        QVERIFY(anyPixelOf(window, label3, QColor(255, 255, 0)));

        QCOMPARE(Form1->font().pixelSize(), 11);
        QCOMPARE(Form1->Edit1->font().pixelSize(), 11);
        QCOMPARE(Form1->Button1->font().pixelSize(), 11);
        QCOMPARE(Form1->Label1->font().pixelSize(), 19);
        // Where the layout's font is missing, a stand-in with Cyrillic and much the same widths.
        const QFontInfo shown(Form1->Label1->font());
        QVERIFY2(shown.family() == "MS Sans Serif" || shown.family() == "Liberation Sans",
            qPrintable(shown.family()));
    }

    void buttonsShowTheirCursors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("shape");
        QTest::newRow("+") << "Button1" << int(Qt::BitmapCursor);
        QTest::newRow("--") << "Button2" << int(Qt::BitmapCursor);
        QTest::newRow("x") << "Button3" << int(Qt::CrossCursor);
        QTest::newRow("/") << "Button4" << int(Qt::CrossCursor);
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
        QTest::newRow("+") << "Button1"
                           << "Сложение";
        QTest::newRow("--") << "Button2"
                            << "Вычитание";
        QTest::newRow("x") << "Button3"
                           << "Умножение";
        QTest::newRow("/") << "Button4"
                           << "Деление";
        QTest::newRow("first field") << "Edit1"
                                     << "";
        QTest::newRow("answer field") << "Edit3"
                                      << "";
        QTest::newRow("label") << "Label1"
                               << "";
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
        QTest::newRow("Edit1") << "Edit1"
                               << "Первое число";
        QTest::newRow("Edit2") << "Edit2"
                               << "Второе число";
        QTest::newRow("Edit3") << "Edit3"
                               << "Ответ";
        QTest::newRow("Button1") << "Button1"
                                 << "Сложение";
        QTest::newRow("Button2") << "Button2"
                                 << "Вычитание";
        QTest::newRow("Button3") << "Button3"
                                 << "Умножение";
        QTest::newRow("Button4") << "Button4"
                                 << "Деление";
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
