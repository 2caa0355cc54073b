// The window as an assistive technology in another process meets it
// (tests/qt/with_assistive_client): it hears every answer once, reads every kind of error box whole
// while it is open, and the window answers all it asks and goes on working.

#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <stdexcept>

using namespace window_test;

namespace {

// What the assistive technology has heard so far, a line each.
QStringList heard()
{
    QFile file(qEnvironmentVariable("CALC_HEARD"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// How long the assistive technology may take to hear and read something: a million characters
// cross the bus a few times.
constexpr int readingTime = 60000;

// The line the assistive technology writes when it has read an alert of this test whose message
// is `text`, `length` characters: the text on one line, as the client writes it.
QString alertHeard(int length, QString text)
{
    text.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'\n', QLatin1String("\\n"))
        .replace(u'\r', QLatin1String("\\r"));
    return QString("alert assistive_walk_test %1 %2").arg(length).arg(text);
}

// Types `text` into `field` and waits for it to arrive: with an assistive technology on the bus,
// the toolkit hands each key to the bus first and delivers it once the bus has answered.
bool typed(TEdit* field, const QString& text)
{
    typeInto(field, text);
    return QTest::qWaitFor([&] { return field->text() == text; }, readingTime);
}

} // namespace

class AssistiveWalkTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(qEnvironmentVariableIsSet("CALC_HEARD")); }

    // Each answering click is heard once, the same answer again too; a failing click is heard
    // only as its box, so the next answer is the next line.
    void hearsEachAnswerOnce()
    {
        QVERIFY(typed(Form1->Edit1, "2"));
        QVERIFY(typed(Form1->Edit2, "3"));
        click(Form1->Button1);
        QTRY_COMPARE_WITH_TIMEOUT(heard(), QStringList { "notification Ответ 5" }, readingTime);
        click(Form1->Button1);
        QTRY_COMPARE_WITH_TIMEOUT(heard().size(), 2, readingTime);
        QCOMPARE(heard().last(), "notification Ответ 5");

        QVERIFY(typed(Form1->Edit2, "abc"));
        answerErrorBox([] { click(Form1->Button1); },
            [](layer::ErrorBox&) { QTRY_COMPARE_WITH_TIMEOUT(heard().size(), 3, readingTime); });
        QVERIFY(typed(Form1->Edit2, "4"));
        click(Form1->Button3);
        QTRY_COMPARE_WITH_TIMEOUT(heard().size(), 4, readingTime);
        QCOMPARE(heard().mid(2),
            QStringList({ alertHeard(42, "'abc' is not a valid floating point value."),
                "notification Ответ 8" }));
    }

    // Each kind of box is read whole while it is open, as the box shows it (a full stop after a
    // message that ends in a letter or digit), and the window works on after OK.
    void readsEveryKindOfBoxWhole_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("read");
        QTest::newRow("an empty message") << "" << 0 << "";
        QTest::newRow("a short message") << "Out of paper" << 13 << "Out of paper.";
        QTest::newRow("the message's own line breaks")
            << "Out of\npaper\r\n\nagain" << 21 << "Out of\npaper\r\n\nagain.";
        QTest::newRow("only line breaks") << "\n\r\n\n" << 4 << "\n\r\n\n";
        QTest::newRow("6,000 characters")
            << QString(6000, u'1') << 6001 << QString(6000, u'1') + u'.';
        QTest::newRow("a million characters")
            << QString(1'000'000, u'x') << 1'000'001 << QString(1'000'000, u'x') + u'.';
    }

    void readsEveryKindOfBoxWhole()
    {
        QFETCH(QString, message);
        QFETCH(int, length);
        QFETCH(QString, read);
        const TNotifyEvent saved = Form1->Button2->OnClick;
        Form1->Button2->OnClick
            = [&](TObject*) { throw std::runtime_error(message.toStdString()); };
        const qsizetype before = heard().size();
        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button2); },
            [&](layer::ErrorBox&) {
                QTRY_VERIFY_WITH_TIMEOUT(
                    heard().mid(before).contains(alertHeard(length, read)), readingTime);
            });
        Form1->Button2->OnClick = saved;
        QVERIFY(box.shown);

        QVERIFY(typed(Form1->Edit1, "7"));
        QVERIFY(typed(Form1->Edit2, "2"));
        click(Form1->Button2);
        QCOMPARE(Form1->Edit3->text(), "5");
    }

    // Tab takes the focus round the window and back, with the assistive technology following.
    void tabGoesRoundTheWindow()
    {
        click(Form1->Edit1);
        for (QWidget* next : QList<QWidget*> { Form1->Edit2, Form1->Edit3, Form1->Button2,
                 Form1->Button3, Form1->Button4, Form1->Button1, Form1->Edit1 }) {
            press(Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), next);
        }
        QVERIFY(typed(Form1->Edit1, "1"));
        QVERIFY(typed(Form1->Edit2, "4"));
        const qsizetype before = heard().size();
        click(Form1->Button4);
        QCOMPARE(Form1->Edit3->text(), "0,25");
        QTRY_COMPARE_WITH_TIMEOUT(
            heard().mid(before), QStringList { "notification Ответ 0,25" }, readingTime);
    }
};

CALC_WINDOW_TEST_MAIN(AssistiveWalkTest)
#include "assistive_walk_test.moc"
