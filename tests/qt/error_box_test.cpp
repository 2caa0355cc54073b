// A failing operation's error box: what it shows, that the window waits for it, and that the
// window is as it was once it is answered.

#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>
#include <QTextCursor>
#include <QWindow>
#include <functional>
#include <stdexcept>
#include <utility>

using namespace window_test;

namespace {

// Counts the times the window system blocked and unblocked a window for a modal box.
class BlockCount : public QObject {
public:
    int blocked = 0;
    int unblocked = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            ++blocked;
        if (event->type() == QEvent::WindowUnblocked)
            ++unblocked;
        return false;
    }
};

// The labels within `part`, as a screen reader finds them.
QList<QAccessibleInterface*> labelsWithin(QAccessibleInterface* part)
{
    QList<QAccessibleInterface*> labels;
    for (int i = 0; i < part->childCount(); ++i) {
        QAccessibleInterface* child = part->child(i);
        if (child->role() == QAccessible::StaticText)
            labels << child;
        labels << labelsWithin(child);
    }
    return labels;
}

// Puts `text` into `field` as a paste would, however long it is.
void pasteInto(TEdit* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    typeInto(field, "");
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheMessageWithAFullStopUnderTheTitle()
    {
        typeInto(Form1->Edit1, "1");
        typeInto(Form1->Edit2, "0");
        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button4); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, "Floating point division by zero.");
        // The title is the executable's name, cut at its first "." ("error_box_test" here).
        QCOMPARE(box.title, "error_box_test");
        QVERIFY(box.stopIcon);
        QVERIFY(box.endInView);
        QCOMPARE(box.buttonCount, 1);
        QVERIFY(box.okButton);
    }

    void windowTakesNoInputWhileTheBoxIsOpen()
    {
        typeInto(Form1->Edit1, "1");
        typeInto(Form1->Edit2, "0");
        typeInto(Form1->Edit3, "before");
        BlockCount blocks;
        Form1->installEventFilter(&blocks);

        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button4); },
            [&](layer::ErrorBox&) {
                QCOMPARE(blocks.blocked, 1);
                // "+" would show 1, and a key would reach the focused field or button.
                click(Form1->Button1);
                click(Form1->Edit1);
                press(Qt::Key_7);
                press(Qt::Key_Space);
            });

        Form1->removeEventFilter(&blocks);
        QVERIFY(box.shown);
        QCOMPARE(blocks.unblocked, 1);
        QCOMPARE(Form1->Edit1->text(), "1");
        QCOMPARE(Form1->Edit3->text(), "before");
    }

    // A field of thousands of characters is quoted whole, wrapped within the screen, and the box
    // opens with the end of its message in view.
    void showsAVeryLongMessageWholeWithinTheScreen()
    {
        const QString field = QString(6000, u'1') + "x";
        pasteInto(Form1->Edit1, field);
        typeInto(Form1->Edit2, "1");

        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1); },
            [&](layer::ErrorBox& open) {
                const QRect screen = open.screen()->availableGeometry();
                QVERIFY2(screen.contains(open.frameGeometry()),
                    qPrintable(QString("%1,%2 %3x%4 on %5x%6")
                                   .arg(open.frameGeometry().x())
                                   .arg(open.frameGeometry().y())
                                   .arg(open.frameGeometry().width())
                                   .arg(open.frameGeometry().height())
                                   .arg(screen.right())
                                   .arg(screen.bottom())));
                // Wrapped, with no character lost.
                const auto* text = open.findChild<QPlainTextEdit*>();
                QVERIFY(text);
                QCOMPARE(text->toPlainText().remove(u'\n'), open.Message());
            });

        QVERIFY(box.shown);
        QVERIFY(box.endInView);
        QCOMPARE(box.text, "'" + field + "' is not a valid floating point value.");
    }

    // A screen reader announces the box as an alert and reads its message whole, as written: not
    // broken into the lines the box shows.
    void isAnAlertWhoseMessageReadsAsALabel_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("a short message") << "abc";
        QTest::newRow("a message of many lines") << QString(6000, u'1') + "x";
    }

    void isAnAlertWhoseMessageReadsAsALabel()
    {
        QFETCH(QString, field);
        pasteInto(Form1->Edit1, field);
        typeInto(Form1->Edit2, "1");

        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1); },
            [](layer::ErrorBox& open) {
                QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&open);
                QVERIFY(alert);
                QCOMPARE(alert->role(), QAccessible::AlertMessage);
                QCOMPARE(alert->text(QAccessible::Name), "error_box_test");
                QCOMPARE(alert->text(QAccessible::Value), open.Message());
                const QList<QAccessibleInterface*> labels = labelsWithin(alert);
                QCOMPARE(labels.size(), 1);
                QCOMPARE(labels[0]->text(QAccessible::Name), open.Message());

                // Read as text too, at offsets in the message as written: the end of the
                // message selected through it is the end the box selects, past every break the
                // box made.
                QAccessibleTextInterface* text = labels[0]->textInterface();
                QVERIFY(text);
                const int length = int(open.Message().size());
                QCOMPARE(text->characterCount(), length);
                QCOMPARE(text->text(0, length), open.Message());
                text->setSelection(0, length - 6, length);
                QCOMPARE(open.findChild<QPlainTextEdit*>()->textCursor().selectedText(), "value.");
                int start = 0;
                int end = 0;
                text->selection(0, &start, &end);
                QCOMPARE(std::pair(start, end), std::pair(length - 6, length));
                QCOMPARE(text->cursorPosition(), length);

                // Line by line it reads as the box shows it, so that a screen reader reviewing
                // it meets lines of the box's width: each line one of the box's, at offsets in the
                // message, and together the message.
                const QStringList shown
                    = open.findChild<QPlainTextEdit*>()->toPlainText().split(u'\n');
                QStringList read;
                for (int offset = 0; offset < length;) {
                    int lineEnd = 0;
                    read << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &lineEnd);
                    QCOMPARE(start, offset);
                    offset = lineEnd;
                }
                QCOMPARE(read, shown);
                QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end),
                    shown.value(1));
                QCOMPARE(text->textBeforeOffset(length, QAccessible::LineBoundary, &start, &end),
                    shown.value(shown.size() - 2));
            });

        QVERIFY(box.shown);
        QCOMPARE(box.text, "'" + field + "' is not a valid floating point value.");
    }

    // A failure's own line breaks end lines in the box, as they would in a message box, and a
    // screen reader's offsets count them as the message has them.
    void endsLinesAtTheMessagesOwnBreaks()
    {
        const TNotifyEvent saved = Form1->Button1->OnClick;
        Form1->Button1->OnClick
            = [](TObject*) { throw std::runtime_error("Out of\npaper\r\nagain"); };
        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1); },
            [](layer::ErrorBox& open) {
                auto* view = open.findChild<QPlainTextEdit*>();
                QVERIFY(view);
                QCOMPARE(view->toPlainText(), "Out of\npaper\nagain.");
                QAccessibleInterface* label
                    = labelsWithin(QAccessible::queryAccessibleInterface(&open)).value(0);
                QVERIFY(label);
                QAccessibleTextInterface* text = label->textInterface();
                QVERIFY(text);
                text->setSelection(0, 7, 12);
                QCOMPARE(view->textCursor().selectedText(), "paper");
                QTextCursor again(view->document());
                again.setPosition(13);
                again.setPosition(18, QTextCursor::KeepAnchor);
                view->setTextCursor(again);
                int start = 0;
                int end = 0;
                text->selection(0, &start, &end);
                QCOMPARE(std::pair(start, end), std::pair(14, 19));
                QCOMPARE(text->text(start, end), "again");
            });
        Form1->Button1->OnClick = saved;
        QVERIFY(box.shown);
        QCOMPARE(box.text, "Out of\npaper\r\nagain.");
    }

    // Whatever a handler throws stops at the layer, which shows it; nothing reaches the toolkit.
    void showsAnyFailureOfAHandler_data()
    {
        QTest::addColumn<std::function<void()>>("fail");
        QTest::addColumn<QString>("text");
        QTest::newRow("a standard failure")
            << std::function<void()>([] { throw std::runtime_error("Out of paper"); })
            << "Out of paper.";
        QTest::newRow("not a standard failure")
            << std::function<void()>([] { throw 42; }) << "Unknown failure.";
    }

    void showsAnyFailureOfAHandler()
    {
        QFETCH(std::function<void()>, fail);
        QFETCH(QString, text);
        const TNotifyEvent saved = Form1->Button1->OnClick;
        TObject* sender = nullptr;
        Form1->Button1->OnClick = [&](TObject* Sender) {
            sender = Sender;
            fail();
        };
        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1); });
        Form1->Button1->OnClick = saved;
        QVERIFY(box.shown);
        QCOMPARE(box.text, text);
        QCOMPARE(sender, Form1->Button1);
    }

    void windowIsAsItWasAfterOk()
    {
        typeInto(Form1->Edit1, "abc");
        typeInto(Form1->Edit2, "2");
        typeInto(Form1->Edit3, "kept");

        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button2); });

        QVERIFY(box.shown);
        QCOMPARE(box.text, "'abc' is not a valid floating point value.");
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QCOMPARE(QApplication::focusWidget(), Form1->Button2);
        QCOMPARE(Form1->Edit1->text(), "abc");
        QCOMPARE(Form1->Edit2->text(), "2");
        QCOMPARE(Form1->Edit3->text(), "kept");

        typeInto(Form1->Edit1, "5");
        const ErrorBoxSeen none = answerErrorBox([] { click(Form1->Button2); });
        QVERIFY(!none.shown);
        QCOMPARE(Form1->Edit3->text(), "3");
    }
};

CALC_WINDOW_TEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
