// The window from the keyboard: focus at start, tab order, selection on focus, and keys that
// must start nothing.

#include "tests/ui/unit1_expected.h"
#include "window_fixture.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <vector>

using namespace window_test;

// Drives Form1 with real clicks and key presses and checks where the focus lands, what gets
// selected and what Edit3 then shows. The slots share that one window and run in the order they
// are declared, so the check of the untouched window has to stay first. Later slots set up the
// texts and focus they depend on themselves.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first, on the window as it opens.
    void opensEmptyWithTheFirstFieldFocused()
    {
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
        for (TEdit* field : { Form1->Edit1, Form1->Edit2, Form1->Edit3 })
            QVERIFY(field->text().isEmpty());
    }

    void tabVisitsTheControlsInOrder()
    {
        // The controls with a place in the tab order, by that place; Tab from the last goes round
        // to the first.
        std::vector<const expected::Control*> reached;
        for (const expected::Control& entry : expected::Controls)
            if (entry.tabOrder)
                reached.push_back(&entry);
        // The sort key dereferences tabOrder, which the loop above guarantees is set.
        std::ranges::sort(reached, {}, [](const expected::Control* c) { return *c->tabOrder; });
        QStringList order;
        // Starting at 1 and wrapping by the remainder lists where each Tab should land: with three
        // controls, the indexes 1, 2, 0.
        for (std::size_t step = 1; step <= reached.size(); ++step)
            order << QString::fromUtf8(reached[step % reached.size()]->name.data());

        click(Form1->findChild<QWidget*>(QString::fromUtf8(reached.front()->name.data())));
        QStringList visited;
        for (std::size_t step = 0; step < reached.size(); ++step) {
            press(Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    void tabbingIntoAFieldSelectsAllOfIt()
    {
        typeInto(Form1->Edit2, "123,45");
        // Focus has to leave Edit2 first, so that Tab brings it back in; this relies on Edit2
        // following Edit1 in the tab order.
        click(Form1->Edit1);
        press(Qt::Key_Tab);
        QCOMPARE(Form1->Edit2->selectedText(), "123,45");
        // Typing replaces the whole text.
        press(Qt::Key_9);
        QCOMPARE(Form1->Edit2->text(), "9");
    }

    void clickingIntoAFieldPlacesTheCaret()
    {
        typeInto(Form1->Edit2, "123,45");
        click(Form1->Edit1);
        click(Form1->Edit2);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit2);
        QVERIFY(!Form1->Edit2->hasSelectedText());
    }

    void activatingTheWindowSelectsTheFocusedField()
    {
        typeInto(Form1->Edit2, "7");
        // Proves that the selection found at the end comes from the activation and not from the
        // typing.
        QVERIFY(!Form1->Edit2->hasSelectedText());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), Form1->Edit2);
        QCOMPARE(Form1->Edit2->selectedText(), "7");
    }

    void keysThatStartNothing_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        for (const QString focused : { "Edit1", "Edit2", "Edit3", "Button1", "Button4" }) {
            // Five controls by three keys make 15 rows; the hexadecimal key code keeps their names
            // apart, as in "Edit1 key 1000004" for Return.
            for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape })
                QTest::addRow("%s key %x", qPrintable(focused), key) << focused << int(key);
        }
    }

    void keysThatStartNothing()
    {
        QFETCH(QString, focused);
        QFETCH(int, key);
        // Two valid operands and an empty Edit3 mean that a calculation started by mistake would
        // show up as text in Edit3.
        typeInto(Form1->Edit1, "2");
        typeInto(Form1->Edit2, "3");
        typeInto(Form1->Edit3, "");
        auto* control = Form1->findChild<QWidget*>(focused);
        QVERIFY(control);
        // Focus is set directly because a click on a button would itself start a calculation.
        control->setFocus(Qt::TabFocusReason);
        press(Qt::Key(key));
        QCOMPARE(Form1->Edit3->text(), "");
        QVERIFY(Form1->isVisible());
    }

    void spaceClicksTheFocusedButton()
    {
        typeInto(Form1->Edit1, "2");
        typeInto(Form1->Edit2, "3");
        click(Form1->Edit2);
        // Five Tabs lead from Edit2 to Button1; the comparison below stops the test if a changed
        // tab order puts the focus elsewhere, before Space is pressed.
        for (int step = 0; step < 5; ++step)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        press(Qt::Key_Space);
        QCOMPARE(Form1->Edit3->text(), "5");
    }
};

CALC_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
