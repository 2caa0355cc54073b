// A screen reader hears the answer after each click that writes one, without the focus moving,
// and hears only the error box after a click that fails.

#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QStringList>

using namespace window_test;

namespace {

// What a screen reader took from the window: the words of each notification that showed.
QStringList notificationsHeard;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && source
        && source->role() == QAccessible::Notification)
        notificationsHeard << source->text(QAccessible::Name);
}

} // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The toolkit's bridge is on once it has reached the accessibility bus; from then on,
        // what it would pass on to a screen reader goes to hear() instead.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(hear);
    }

    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void aClickSpeaksTheAnswerOnceWithoutMovingTheFocus_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("heard");
        QTest::newRow("2 + 3") << "2"
                               << "3"
                               << "+"
                               << "Ответ 5";
        QTest::newRow("1,5 x 2,5") << "1,5"
                                   << "2,5"
                                   << "x"
                                   << "Ответ 3,75";
        QTest::newRow("1 / 3") << "1"
                               << "3"
                               << "/"
                               << "Ответ 0,333333333333333";
        QTest::newRow("a negative answer") << "2"
                                           << "3"
                                           << "--"
                                           << "Ответ -1";
    }

    void aClickSpeaksTheAnswerOnceWithoutMovingTheFocus()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, button);
        QFETCH(QString, heard);
        typeInto(Form1->Edit1, first);
        typeInto(Form1->Edit2, second);
        click(buttonCaptioned(button));
        notificationsHeard.clear();

        // Space on the focused button, as a blind user clicks it.
        press(Qt::Key_Space);

        QCOMPARE(notificationsHeard, QStringList { heard });
        QCOMPARE(QApplication::focusWidget(), buttonCaptioned(button));
        // The notification speaks for the answer field, and is no control of its own.
        QCOMPARE(Form1->Edit3->text(), heard.section(u' ', 1));
        QVERIFY(!Form1->findChild<QWidget*>("announcement"));
    }

    // The same answer again is spoken again: the click still answered.
    void theSameAnswerIsSpokenAgain()
    {
        typeInto(Form1->Edit1, "2");
        typeInto(Form1->Edit2, "3");
        notificationsHeard.clear();
        click(Form1->Button1);
        click(Form1->Button1);
        QCOMPARE(notificationsHeard, QStringList({ "Ответ 5", "Ответ 5" }));
    }

    void aFailingClickSpeaksOnlyTheErrorBox_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("a letter") << "abc"
                                  << "1";
        QTest::newRow("division by zero") << "1"
                                          << "0";
    }

    void aFailingClickSpeaksOnlyTheErrorBox()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        typeInto(Form1->Edit1, "2");
        typeInto(Form1->Edit2, "3");
        click(Form1->Button4);
        typeInto(Form1->Edit1, first);
        typeInto(Form1->Edit2, second);
        notificationsHeard.clear();

        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button4); });

        QVERIFY(box.shown);
        QVERIFY(notificationsHeard.isEmpty());
        QCOMPARE(Form1->Edit3->text(), "0,666666666666667");
    }
};

CALC_WINDOW_TEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"
