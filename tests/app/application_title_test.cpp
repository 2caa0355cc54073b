// The application title made from the executable's file name.

#include "app/application_title.h"

#include <QTest>

// Qt Test pairs the two slots by name: the one ending in _data fills a table, and the other runs
// once for each of its rows.
class ApplicationTitleTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromTheFileName_data()
    {
        // Columns have to be declared before the first row, and each row gives its values in this
        // order.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("Linux program") << "/usr/local/bin/calc"
                                       << "calc";
        QTest::newRow("Windows program") << "C:/Program Files/Calc/CALC.EXE"
                                         << "Calc";
        // Only the text before the first dot counts, so MY is left; its first letter stays and the
        // rest is lowered, giving "My".
        QTest::newRow("cut at the first dot") << "MY.CALC.EXE"
                                              << "My";
        QTest::newRow("cut at the first dot, no extension") << "MY.CALC"
                                                            << "My";
        QTest::newRow("first letter keeps its case") << "cALC.exe"
                                                     << "calc";
        QTest::newRow("Cyrillic") << "/opt/КАЛЬКУЛЯТОР"
                                  << "Калькулятор";
        QTest::newRow("a dot in a folder is not cut") << "/home/a.b/Calc"
                                                      << "Calc";
        // Nothing stands before the first dot, so the title is empty.
        QTest::newRow("name that starts with a dot") << ".calc"
                                                     << "";
        // This first character takes two UTF-16 units in a QString; both must stay together while
        // BC is lowered to bc.
        QTest::newRow("first character outside the BMP") << "/bin/\U0001D400BC"
                                                         << "\U0001D400bc";
    }

    void titleFromTheFileName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(app::applicationTitle(path), title);
    }
};

QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
