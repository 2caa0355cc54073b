#pragma once

// Drives the real calculator window as a user would: started by the application frame, typed into
// with key presses and clicked through the window system's route, which honours a modal box.

#include "TApplication.h"
#include "error_box.h"
#include "ui/Unit1.h"

#include <QString>
#include <QTest>
#include <functional>

namespace window_test {

// What the error box showed while it was open.
struct ErrorBoxSeen {
    bool shown = false;
    QString title;
    QString text;
    bool stopIcon = false; // the style's icon of a critical failure
    qsizetype buttonCount = 0;
    bool okButton = false;
    bool endInView = false; // the message's last character stands in the box's visible part
};

// Clicks `control` of the calculator window with the left button, as the window system would.
void click(QWidget* control, QPoint where = {});

// Presses `key` in the calculator window, as the window system would.
void press(Qt::Key key);

// Gives `field` the focus with a click, replaces its text by typing `text`, key by key.
void typeInto(TEdit* field, const QString& text);

// The ways a user pastes into a field.
enum class PasteRoute { CtrlV, ShiftInsert, ContextMenu, Drop, MiddleButton };
const char* nameOf(PasteRoute route);

// Puts `text` where `route` takes it from (the clipboard, the X selection for the middle button, a
// drag's data) and pastes it into `field` that way: the keys pressed in the window, the context
// menu's Paste clicked, the text dropped on the field, or the middle button clicked in it. Whether
// the menu opened with its Paste, for the context menu's route.
bool paste(TEdit* field, const QString& text, PasteRoute route);

// The button of the calculator window whose caption is `caption`.
TButton* buttonCaptioned(const QString& caption);

// Runs `action`, answering the error box it opens with OK; `whileOpen` runs first, with the box
// up. What the box showed, or shown false when none opened.
ErrorBoxSeen answerErrorBox(const std::function<void()>& action,
    const std::function<void(layer::ErrorBox&)>& whileOpen = {});

// Sets LC_ALL as a user would change the regional settings, and lets the toolkit report the change.
void changeRegionalSettings(const char* locale);

// Starts the application with its window shown and active, runs the tests of `test`, and gives
// QTest's exit status.
int runWindowTest(int argc, char** argv, QObject& test);

} // namespace window_test

// A main() for a window test class: the application frame as the calculator starts it.
#define CALC_WINDOW_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        TestClass test;                                                                            \
        return window_test::runWindowTest(argc, argv, test);                                       \
    }
