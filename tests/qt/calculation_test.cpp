// The four buttons with the real calculation, typed and clicked: the golden table of the
// calculator's answers and failures, and the decimal separator from the regional settings.

#include "calc/decimal_separator.h"
#include "golden_table.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <vector>

using namespace window_test;

namespace {

// Regional settings that give each decimal separator of the golden table.
const char* localeWithSeparator(const QString& separator)
{
    return separator == "," ? "ru_RU.UTF-8" : "C.UTF-8";
}

} // namespace

class CalculationTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: the separator was read from the regional settings at start-up (LC_ALL is
    // Russian for this test).
    void startsWithTheRegionalSeparator()
    {
        QCOMPARE(calc::currentDecimalSeparator().text(), ",");
        typeInto(Form1->Edit1, "2,5");
        typeInto(Form1->Edit2, "4");
        click(Form1->Button3);
        QCOMPARE(Form1->Edit3->text(), "10");
    }

    void showsTheGoldenAnswer_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("shown");
        for (const GoldenRow& row : readGoldenTable()) {
            // A tab cannot be typed into a field: the key moves the focus on.
            if (row.first.find('\\') != std::string::npos
                || row.second.find('\\') != std::string::npos)
                continue;
            QTest::addRow("line %d", row.line)
                << QString::fromStdString(row.separator) << QString::fromStdString(row.caption)
                << QString::fromStdString(row.first) << QString::fromStdString(row.second)
                << QString::fromStdString(row.shown);
        }
    }

    void showsTheGoldenAnswer()
    {
        QFETCH(QString, separator);
        QFETCH(QString, caption);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, shown);
        changeRegionalSettings(localeWithSeparator(separator));
        typeInto(Form1->Edit1, first);
        typeInto(Form1->Edit2, second);
        const QString answerBefore = Form1->Edit3->text();
        TButton* button = buttonCaptioned(caption);
        QVERIFY(button);

        const ErrorBoxSeen box = answerErrorBox([&] { click(button); });

        const QRegularExpression failure("^E[A-Za-z]+: (.*)$");
        const QRegularExpressionMatch expectedFailure = failure.match(shown);
        if (expectedFailure.hasMatch()) {
            QVERIFY(box.shown);
            QCOMPARE(box.text, expectedFailure.captured(1));
            QCOMPARE(Form1->Edit3->text(), answerBefore);
        } else {
            QVERIFY2(!box.shown, qPrintable(box.text));
            QCOMPARE(Form1->Edit3->text(), shown);
        }
        QCOMPARE(Form1->Edit1->text(), first);
        QCOMPARE(Form1->Edit2->text(), second);
    }

    // A field takes a number longer than the toolkit's usual limit of 32767 characters.
    void readsAFieldOfAnyLength()
    {
        const QString longNumber = QString(40000, u'0') + "7";
        QGuiApplication::clipboard()->setText(longNumber);
        typeInto(Form1->Edit1, "");
        QTest::keyClick(Form1->Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Form1->Edit1->text(), longNumber);
        typeInto(Form1->Edit2, "1");
        click(Form1->Button1);
        QCOMPARE(Form1->Edit3->text(), "8");
    }

    // A pasted text keeps what comes before its first line break, as a single-line field does,
    // so that a number copied with its line's end reads as that number: whichever way it is
    // pasted, the middle button's selection too where the window system has one (X11, where
    // CALC_SELECTION_PASTE says it must be tried).
    void pasteKeepsTheFirstLine_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("kept");
        std::vector<PasteRoute> routes { PasteRoute::CtrlV, PasteRoute::ShiftInsert,
            PasteRoute::ContextMenu, PasteRoute::Drop };
        if (QGuiApplication::clipboard()->supportsSelection())
            routes.push_back(PasteRoute::MiddleButton);
        else
            QVERIFY2(!qEnvironmentVariableIsSet("CALC_SELECTION_PASTE"),
                "the window system has no selection to paste with the middle button");
        struct Case {
            const char* name;
            const char* copied;
            const char* kept;
        };
        const Case cases[] = { { "CR LF after", "12\r\n", "12" }, { "two lines", "12\n34", "12" },
            { "a bare CR", "12\r34", "12" }, { "LF before", "\n12", "" } };
        for (const PasteRoute route : routes)
            for (const Case& row : cases)
                QTest::addRow("%s by %s", row.name, nameOf(route))
                    << int(route) << QString(row.copied) << QString(row.kept);
    }

    void pasteKeepsTheFirstLine()
    {
        QFETCH(int, route);
        QFETCH(QString, copied);
        QFETCH(QString, kept);
        typeInto(Form1->Edit1, "");
        QVERIFY(paste(Form1->Edit1, copied, PasteRoute(route)));
        QTRY_COMPARE(Form1->Edit1->text(), kept);
        // What was kept is the field's number.
        typeInto(Form1->Edit2, "1");
        if (!kept.isEmpty()) {
            click(Form1->Button1);
            QCOMPARE(Form1->Edit3->text(), "13");
        }
    }

    // A change of the regional settings takes effect from the next click; the answer already
    // shown keeps its separator.
    void settingsChangeTakesEffectFromTheNextClick()
    {
        changeRegionalSettings("de_DE.UTF-8");
        typeInto(Form1->Edit1, "1");
        typeInto(Form1->Edit2, "2");
        click(Form1->Button4);
        QCOMPARE(Form1->Edit3->text(), "0,5");

        changeRegionalSettings("en_GB.UTF-8");
        QCOMPARE(Form1->Edit3->text(), "0,5");
        typeInto(Form1->Edit1, "0.5");
        typeInto(Form1->Edit2, "0.25");
        click(Form1->Button1);
        QCOMPARE(Form1->Edit3->text(), "0.75");

        // A separator outside ASCII, typed as it is.
        changeRegionalSettings("ar_EG.UTF-8");
        typeInto(Form1->Edit1, QString::fromUtf8("1\u066B5"));
        typeInto(Form1->Edit2, "2");
        click(Form1->Button3);
        QCOMPARE(Form1->Edit3->text(), "3");
    }
};

CALC_WINDOW_TEST_MAIN(CalculationTest)
#include "calculation_test.moc"
