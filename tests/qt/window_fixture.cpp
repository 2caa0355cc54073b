/*
 * Puts synthetic mouse, key, clipboard and drag input into the window Form1 and records what its
 * error box shows. runWindowTest has to come first: it creates and shows the form and waits until
 * it is active, and the other helpers use Form1 from then on. Clicks and shortcuts enter at the
 * window's handle, so that Qt routes them, while typed text and drags go straight to the field.
 * answerErrorBox does its work while its action is still blocked, from a timer that fires in the
 * open box's own event loop.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace window_test {

namespace {

// Whether `box` shows the style's icon of a critical failure.
bool showsStopIcon(const QWidget& box)
{
    // The icon is recognised by its pixels, so it is rendered at the size the style gives message
    // boxes; at another size the images would differ.
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QImage stop = box.style()
                            ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box)
                            .pixmap(size)
                            .toImage();
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->pixmap().toImage() == stop)
            return true;
    return false;
}

// Whether the end of the message that `box` shows stands in its visible part.
bool showsTheEnd(const QWidget& box)
{
    const auto* text = box.findChild<QPlainTextEdit*>();
    if (!text)
        return false;
    QTextCursor end(text->document());
    end.movePosition(QTextCursor::End);
    // Both rectangles are in the viewport's coordinates. A last line that is partly scrolled out
    // does not count as shown.
    return text->viewport()->rect().contains(text->cursorRect(end));
}

} // namespace

void click(QWidget* control, QPoint where)
{
    // QPoint(0, 0) is null too, so a click asked for at the control's very corner lands in its
    // centre.
    const QPoint local = where.isNull() ? control->rect().center() : where;
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, control->mapTo(Form1, local));
}

void press(Qt::Key key)
{
    QTest::keyClick(Form1->windowHandle(), key);
}

void typeInto(TEdit* field, const QString& text)
{
    click(field);
    // Selecting all and deleting first empties the field even when `text` is empty and no key
    // follows.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    for (const QChar character : text) {
        // QTest types Latin-1 only; a key of another script sends its text as a keyboard would.
        if (character.unicode() < 0x80)
            QTest::keyClick(field, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), {});
    }
}

const char* nameOf(PasteRoute route)
{
    switch (route) {
    case PasteRoute::CtrlV:
        return "Ctrl+V";
    case PasteRoute::ShiftInsert:
        return "Shift+Insert";
    case PasteRoute::ContextMenu:
        return "the context menu";
    case PasteRoute::Drop:
        return "a drop";
    case PasteRoute::MiddleButton:
        return "the middle button";
    }
    return "";
}

bool paste(TEdit* field, const QString& text, PasteRoute route)
{
    // The window's coordinates, for the routes that click at the window's handle; the drop uses
    // the field's own.
    const QPoint centre = field->mapTo(Form1, field->rect().center());
    switch (route) {
    case PasteRoute::CtrlV:
    case PasteRoute::ShiftInsert:
        QGuiApplication::clipboard()->setText(text);
        if (route == PasteRoute::CtrlV)
            QTest::keyClick(Form1->windowHandle(), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(Form1->windowHandle(), Qt::Key_Insert, Qt::ShiftModifier);
        return true;
    case PasteRoute::ContextMenu: {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, centre);
        QMenu* menu = nullptr;
        // The menu need not be up when the click returns, so its opening is awaited; after the
        // wait's time limit the paste counts as failed.
        if (!QTest::qWaitFor([&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu && menu->isVisible();
            }))
            return false;
        const QString pasteShortcut
            = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            // By the shortcut the toolkit writes after its text, which is in the user's language.
            if (action->isEnabled() && action->text().endsWith(u'\t' + pasteShortcut)) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return true;
            }
        }
        // Left open, the popup would take the input of the steps that follow.
        menu->close();
        return false;
    }
    case PasteRoute::Drop: {
        // A drag from another program: it enters the field, moves over it and is dropped.
        QMimeData data;
        data.setText(text);
        const QPoint at = field->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(field, &drop);
        // The field must have accepted both the entering drag and the drop; its answer to the move
        // is not looked at.
        return enter.isAccepted() && drop.isAccepted();
    }
    case PasteRoute::MiddleButton:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(Form1->windowHandle(), Qt::MiddleButton, {}, centre);
        // Says that the click was sent, not that the field took the text.
        return true;
    }
    return false;
}

TButton* buttonCaptioned(const QString& caption)
{
    for (TButton* button : { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 })
        if (button->text() == caption)
            return button;
    return nullptr;
}

ErrorBoxSeen answerErrorBox(
    const std::function<void()>& action, const std::function<void(layer::ErrorBox&)>& whileOpen)
{
    ErrorBoxSeen seen;
    QTimer watch;
    // Runs during `action`, once a modal box spins an event loop. A tick that finds no visible
    // error box does nothing, and the next one looks again.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = dynamic_cast<layer::ErrorBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before `whileOpen`, which may process events itself and would otherwise let a
        // second tick in.
        watch.stop();
        auto* buttons = box->findChild<QDialogButtonBox*>();
        QAbstractButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        // Recorded before `whileOpen` can change the box or the click on OK can close it.
        seen = { true, box->windowTitle(), box->Message(), showsStopIcon(*box),
            buttons ? buttons->buttons().size() : 0, ok != nullptr, showsTheEnd(*box) };
        if (whileOpen)
            whileOpen(*box);
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    watch.start(10);
    action();
    return seen;
}

void changeRegionalSettings(const char* locale)
{
    qputenv("LC_ALL", locale);
    QEvent change(QEvent::LocaleChange);
    // Sent, not posted: the change is handled before this returns, and the variable is already set
    // by then.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

int runWindowTest(int argc, char** argv, QObject& test)
{
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.ShowMainForm();
    // No test runs in a window that did not become active; the status 1 then reports the failure.
    if (!QTest::qWaitForWindowActive(Form1))
        return 1;
    return QTest::qExec(&test, argc, argv);
}

} // namespace window_test
