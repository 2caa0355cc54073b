// The calculator started where there is no display: one clear line and a failure status, in
// place of the toolkit's abort.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Starts the calculator as a separate process with a doctored environment, once per data row, and
// checks its exit status and its standard error output.
class NoDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void saysSoInOneLine_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("said");
        QTest::newRow("no display set") << ""
                                        << "there is no display (DISPLAY is not set)";
        QTest::newRow("display not answering") << ":4711"
                                               << "display \":4711\" does not answer";
    }

    void saysSoInOneLine()
    {
        QFETCH(QString, display);
        QFETCH(QString, said);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Any of these inherited from the test's own session could let the window open after all.
        for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(name);
        // The empty row leaves DISPLAY unset, not set to an empty text.
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        QProcess calculator;
        calculator.setProcessEnvironment(environment);
        calculator.start(CALC_PROGRAM, {});
        // A calculator that did open its window would keep running and fail here after 30 seconds.
        QVERIFY(calculator.waitForFinished(30000));

        // An abort counts as a crash exit, and the exit code means something only after a normal
        // one.
        QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(calculator.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(calculator.readAllStandardError());
        // One line feed, together with the check that it ends the text, means exactly one line.
        QCOMPARE(error.count('\n'), 1);
        QVERIFY2(error.endsWith('\n'), qPrintable(error));
        QVERIFY2(error.startsWith("duocalc: cannot open the calculator window: " + said),
            qPrintable(error));
        QVERIFY2(error.contains("xvfb-run duocalc"), qPrintable(error));
    }
};

// No application object is created, so the test itself runs without a display.
QTEST_APPLESS_MAIN(NoDisplayTest)
#include "no_display_test.moc"
