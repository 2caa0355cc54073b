// What Qt itself draws speaks the user's language: a field's context menu under Russian settings
// reads as Qt's Russian translation has it. (The window's own texts, checked by the other window
// tests under the same settings, stay as they are.)

#include "window_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QStringList>

using namespace window_test;

class ToolkitLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void qtsTranslationsAreInstalled()
    {
        // Without them every Qt program speaks English, and the test below would say nothing.
        const QString russian
            = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
        QVERIFY2(QFileInfo::exists(russian),
            qPrintable(russian + QStringLiteral(" is missing: install qt6-translations-l10n")));
    }

    void aFieldsContextMenuIsInRussian()
    {
        typeInto(Form1->Edit1, QStringLiteral("12,5"));
        // A right click on the field, through the window as the window system sends it.
        QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {},
            Form1->Edit1->mapTo(Form1, Form1->Edit1->rect().center()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "a right click opened no menu on the first field");
        QStringList items;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        menu->close();
        // The words of Qt's Russian translation (qtbase_ru), in the menu's order.
        const QStringList russian = { QStringLiteral("Отменить действие"),
            QStringLiteral("Повторить действие"), QStringLiteral("Вырезать"),
            QStringLiteral("Копировать"), QStringLiteral("Вставить"), QStringLiteral("Удалить"),
            QStringLiteral("Выделить всё") };
        QCOMPARE(items, russian);
    }
};

CALC_WINDOW_TEST_MAIN(ToolkitLanguageTest)
#include "toolkit_language_test.moc"
