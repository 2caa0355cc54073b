#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace window_test {

void click(QWidget* control, QPoint where)
{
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

TButton* buttonCaptioned(const QString& caption)
{
    for (TButton* button : { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 })
        if (button->text() == caption)
            return button;
    return nullptr;
}

ErrorBoxSeen answerErrorBox(
    const std::function<void()>& action, const std::function<void(QMessageBox&)>& whileOpen)
{
    ErrorBoxSeen seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        watch.stop();
        seen = { true, box->windowTitle(), box->text(), box->icon(), box->buttons().size(),
            box->button(QMessageBox::Ok) != nullptr };
        if (whileOpen)
            whileOpen(*box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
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
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

int runWindowTest(int argc, char** argv, QObject& test)
{
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.ShowMainForm();
    if (!QTest::qWaitForWindowActive(Form1))
        return 1;
    return QTest::qExec(&test, argc, argv);
}

} // namespace window_test
