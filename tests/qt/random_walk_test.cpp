// A seeded random walk of the real window: tokens typed and pasted into the fields (numbers with
// either separator, exponents, huge and tiny values, junk, line breaks, a million characters),
// clicks on every control, Space, Enter, Esc, Tab and Shift+Tab, error boxes dismissed each way a
// user dismisses one, and the window resized. Every answer and every failure the window shows is
// checked, at the walk's end, against calc-eval run as a program on the same field texts in the
// same order. The steps are printed as they are taken, so that a crash, a sanitizer's report or a
// hang shows the seed and the steps that led there.
//
// CALC_WALK_SEEDS (comma-separated) and CALC_WALK_STEPS choose the walks; the test command runs
// a few fixed seeds. Each seed replays the same walk.

#include "window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace window_test;

namespace {

// A click on one of the four buttons, as the walk saw it.
struct Answer {
    int step = 0;
    QString caption;
    QString first;
    QString second;
    QString before; // the answer field as the click began
    QString after; // the answer field once the click was done
    std::optional<QString> box; // the error box's message, where one opened
};

// A field's text as calc-eval reads it and writes it: a backslash, a tab, a line feed and a
// carriage return as \\ \t \n \r, every other control byte as \xHH, other bytes as they are.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (const char byte : text.toUtf8()) {
        const auto value = static_cast<unsigned char>(byte);
        if (byte == '\\')
            out += "\\\\";
        else if (byte == '\t')
            out += "\\t";
        else if (byte == '\n')
            out += "\\n";
        else if (byte == '\r')
            out += "\\r";
        else if (value < 0x20 || value == 0x7f)
            out += "\\x" + QByteArray::number(value, 16).rightJustified(2, '0').toUpper();
        else
            out += byte;
    }
    return out;
}

// What a single-line field keeps of a pasted text: all before its first line break.
QString firstLineOf(const QString& text)
{
    const qsizetype end = text.indexOf(QRegularExpression("[\r\n]"));
    return end < 0 ? text : text.left(end);
}

// A step's text in the printed log: short, whatever its length.
QString shown(const QString& text)
{
    QString kept = text.size() > 40
        ? text.left(20) + QStringLiteral("...(%1 characters)...").arg(text.size()) + text.right(8)
        : text;
    return QString::fromUtf8(escaped(kept));
}

class Walk {
public:
    Walk(std::uint64_t seed, int steps, QChar separator)
        : seed_(seed)
        , steps_(steps)
        , separator_(separator)
        , random_(seed)
    {
    }

    // Takes the walk; an empty text, or what went wrong.
    QString Run();

private:
    std::uint64_t pick(std::uint64_t count) { return random_() % count; }
    bool chance(int percent) { return pick(100) < std::uint64_t(percent); }
    QString token();
    QString number();
    void log(const QString& what);
    QString step();
    QString typeToken(TEdit* field);
    QString pasteToken(TEdit* field, bool given = false, QString text = {});
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    bool keysArrived();
    void watchBox();
    QString check(const std::vector<QByteArray>& oracle) const;

    std::uint64_t seed_;
    int steps_;
    QChar separator_;
    std::mt19937_64 random_;
    int current_ = 0;
    std::vector<Answer> answers_;
    std::optional<Answer> clicking_;
    QString fault_;
    bool longTyped_ = false;
    int keysSent_ = 0;
    int keysArrived_ = 0;
    // Counts a key once it reaches the control with the focus, where it was sent.
    struct Arrivals : QObject {
        int& count;
        explicit Arrivals(int& counted)
            : count(counted)
        {
        }
        bool eventFilter(QObject* receiver, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress && receiver == QApplication::focusWidget())
                ++count;
            return false;
        }
    } arrivals_ { keysArrived_ };
    QTimer boxWatch_;
    QElapsedTimer clock_;
    QPointer<QObject> dismissed_; // the box last dismissed, while it lives
};

// A number with the window's separator or the other, with or without an exponent, of any size.
QString Walk::number()
{
    const QChar other = separator_ == u',' ? u'.' : u',';
    QString text = chance(20) ? "-" : "";
    const int digits = 1 + int(pick(chance(10) ? 25 : 6));
    for (int i = 0; i < digits; ++i)
        text += QChar(u'0' + int(pick(10)));
    if (chance(50)) {
        text += chance(80) ? separator_ : other;
        const int fraction = 1 + int(pick(chance(10) ? 25 : 5));
        for (int i = 0; i < fraction; ++i)
            text += QChar(u'0' + int(pick(10)));
    }
    if (chance(30)) {
        static const int exponents[]
            = { 1, 10, 307, 308, 309, 4931, 4932, 4933, 4951, 4952, 5000, 99999 };
        text += chance(50) ? "E" : "e";
        text += chance(50) ? "-" : (chance(30) ? "+" : "");
        text += QString::number(exponents[pick(std::size(exponents))]);
    }
    return text;
}

// One token a user might type or paste.
QString Walk::token()
{
    static const char* const fixed[]
        = { "0", "-0", "1,18973149535723176502E4932", "1.18973149535723176502E4932",
              "3,64519953188247460253E-4951", "1E-4951", "1E4932", "1e5000", "", " ", " 1", "1 ",
              "abc", "1,2,3", "1.2.3", "--1", "+1", "1e", "E5", ",", ".", "0x10", "inf", "NAN",
              "1\t2", "\xd9\xa1\xd9\xab\xd9\xa5", "\xc2\xbd", "9999999999999999999" };
    const std::uint64_t kind = pick(100);
    if (kind < 60)
        return number();
    // A million characters, once a walk: a number with a million digits, or junk as long. Each
    // focus of a field that holds them lays them out again, which takes a while.
    if (kind < 98 || longTyped_)
        return QString::fromUtf8(fixed[pick(std::size(fixed))]);
    longTyped_ = true;
    return chance(50) ? QString(999'999, u'0') + "7" : QString(1'000'000, u'x');
}

void Walk::log(const QString& what)
{
    std::printf("  seed %llu step %d (%.1f s): %s\n", static_cast<unsigned long long>(seed_),
        current_, double(clock_.elapsed()) / 1000, qPrintable(what));
    std::fflush(stdout);
}

void Walk::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ++keysSent_;
    QTest::keyClick(Form1->windowHandle(), key, modifiers);
}

// With an assistive technology on the bus, the toolkit hands each key to the bus first and
// delivers it once the bus has answered: the walk goes on once every key it sent has arrived.
bool Walk::keysArrived()
{
    return QTest::qWaitFor([&] { return keysArrived_ >= keysSent_; }, 60000);
}

QString Walk::typeToken(TEdit* field)
{
    const QString text = token();
    // A million keys take too long, and a tab key moves the focus on: such a token is pasted.
    if (text.size() > 1000 || text.contains(u'\t'))
        return pasteToken(field, true, text);
    log(QStringLiteral("type '%1' into %2").arg(shown(text), field->objectName()));
    click(field);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    for (const QChar character : text) {
        ++keysSent_;
        if (character.unicode() < 0x80)
            QTest::keyClick(Form1->windowHandle(), character.toLatin1());
        else // a key of another script sends its text as a keyboard would
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), {});
    }
    // Judged by what the field holds, as a key may reach it after another has arrived.
    if (!keysArrived() || !QTest::qWaitFor([&] { return field->text() == text; }, 60000))
        return QStringLiteral("%1 holds '%2' after typing '%3'")
            .arg(field->objectName(), shown(field->text()), shown(text));
    return {};
}

// Pastes `text` where `given`, else a token with a line break before or after it, or none.
QString Walk::pasteToken(TEdit* field, bool given, QString text)
{
    static const char* const breaks[] = { "\n", "\r\n", "\r" };
    if (!given) {
        text = token();
        if (chance(70)) {
            const QString lineBreak = breaks[pick(std::size(breaks))];
            text = chance(80) ? text + lineBreak + token() : lineBreak + text;
        }
    }
    // The middle button pastes only where the window system has a selection (X11).
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    const auto route = PasteRoute(pick(selection ? 5 : 4));
    log(QStringLiteral("paste '%1' into %2 by %3")
            .arg(shown(text), field->objectName(), nameOf(route)));
    const QString kept = firstLineOf(text);
    click(field);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    // A drop is sent straight to the field, so the keys must have emptied it first.
    if (!keysArrived() || !QTest::qWaitFor([&] { return field->text().isEmpty(); }, 60000))
        return "the field was not emptied by Ctrl+A and Delete";
    if (route == PasteRoute::CtrlV || route == PasteRoute::ShiftInsert)
        ++keysSent_;
    if (!paste(field, text, route))
        return QStringLiteral("no paste by %1").arg(nameOf(route));
    if (!keysArrived())
        return "the paste's keys never arrived";
    if (!QTest::qWaitFor([&] { return field->text() == kept; }, 60000))
        return QStringLiteral("%1 holds '%2' after a paste of '%3'")
            .arg(field->objectName(), shown(field->text()), shown(text));
    return {};
}

// Dismisses each error box as it opens, one of the ways a user would: its OK button, Enter,
// Space, Esc, or the window's close box; and notes its message for the click that opened it.
void Walk::watchBox()
{
    auto* box = dynamic_cast<layer::ErrorBox*>(QApplication::activeModalWidget());
    // A key goes to the active window: the box is answered once the window system has made it
    // active, and a key sent to it judged once it has arrived.
    if (!box || !box->isVisible() || QApplication::activeWindow() != box
        || keysArrived_ < keysSent_)
        return;
    if (box != dismissed_)
        for (QWidget* control : box->findChildren<QWidget*>())
            control->installEventFilter(&arrivals_);
    // A way that left the box open (Space where OK has no focus) is followed by another.
    const bool again = box == dismissed_;
    dismissed_ = box;
    if (!again && !clicking_)
        fault_ = "an error box opened with no button clicked: " + shown(box->Message());
    else if (!again && clicking_->box)
        fault_ = "a second error box opened for one click";
    else if (!again)
        clicking_->box = box->Message();
    static const char* const ways[] = { "OK", "Enter", "Space", "Esc", "the close box" };
    // With an assistive technology on the bus, Qt 6.4's bridge leaks a key it holds for a box
    // that the key closes: the box is answered by the mouse there, by either way elsewhere.
    const std::uint64_t way
        = QAccessible::isActive() ? (chance(50) ? 0 : 4) : pick(std::size(ways));
    log(again ? QStringLiteral("the error box is still open, its focus on %1; dismissed by %2")
                    .arg(box->focusWidget() ? box->focusWidget()->metaObject()->className()
                                            : "nothing",
                        ways[way])
              : QStringLiteral("the error box says '%1'; dismissed by %2")
                    .arg(shown(box->Message()), ways[way]));
    auto* buttons = box->findChild<QDialogButtonBox*>();
    QAbstractButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    switch (way) {
    case 0:
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case 1:
        ++keysSent_;
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        break;
    case 2:
        ++keysSent_;
        QTest::keyClick(box->windowHandle(), Qt::Key_Space);
        break;
    case 3:
        ++keysSent_;
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        break;
    default:
        box->windowHandle()->close();
        break;
    }
}

QString Walk::step()
{
    TEdit* const fields[] = { Form1->Edit1, Form1->Edit2 };
    TButton* const buttons[] = { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 };
    const std::uint64_t kind = pick(100);
    if (kind < 30)
        return typeToken(fields[pick(2)]);
    if (kind < 45)
        return pasteToken(fields[pick(2)]);
    if (kind < 70) {
        TButton* button = buttons[pick(4)];
        log(QStringLiteral("click %1").arg(button->text()));
        click(button);
        return {};
    }
    if (kind < 80) {
        static const Qt::Key keys[] = { Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape };
        const Qt::Key pressed = keys[pick(3)];
        log(QStringLiteral("press %1 in %2")
                .arg(QKeySequence(pressed).toString(),
                    QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "-"));
        key(pressed);
        return keysArrived() ? QString() : "the key never arrived";
    }
    if (kind < 90) {
        const bool back = chance(40);
        log(back ? "press Shift+Tab" : "press Tab");
        // Judged by the focus, which Tab always moves on in this window.
        QWidget* const from = QApplication::focusWidget();
        key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return keysArrived()
                && QTest::qWaitFor([&] { return QApplication::focusWidget() != from; }, 60000)
            ? QString()
            : "the focus did not move on";
    }
    if (kind < 95) {
        QWidget* const places[]
            = { Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Label1, Form1 };
        QWidget* place = places[pick(std::size(places))];
        log("click " + place->objectName());
        if (place == Form1)
            QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
        else
            click(place);
        return {};
    }
    const QSize size(80 + int(pick(600)), 60 + int(pick(400)));
    log(QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()));
    const QSize before = Form1->size();
    Form1->resize(size);
    if (Form1->grab().size() != size)
        return "the window was not drawn at its new size";
    // Back to a size that shows every control, which the walk goes on to click.
    Form1->resize(before);
    return {};
}

QString Walk::Run()
{
    std::printf("seed %llu, %d steps, separator '%s'; to replay: CALC_WALK_SEEDS=%llu "
                "CALC_WALK_STEPS=%d with the command of this test\n",
        static_cast<unsigned long long>(seed_), steps_, qPrintable(QString(separator_)),
        static_cast<unsigned long long>(seed_), steps_);
    clock_.start();
    const QSize startingSize = Form1->size();
    std::vector<QMetaObject::Connection> connections;
    for (QWidget* control : std::initializer_list<QWidget*> { Form1->Edit1, Form1->Edit2,
             Form1->Edit3, Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 })
        control->installEventFilter(&arrivals_);
    for (TButton* button : { Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4 }) {
        connections.push_back(QObject::connect(button, &QAbstractButton::pressed, [this, button] {
            clicking_ = Answer { current_, button->text(), {}, {}, Form1->Edit3->text(), {}, {} };
        }));
        // After the calculator's own handler, which was connected first.
        connections.push_back(QObject::connect(button, &QAbstractButton::clicked, [this, button] {
            if (!clicking_ || clicking_->caption != button->text()) {
                fault_ = "a click with no press of " + button->text();
                return;
            }
            clicking_->first = Form1->Edit1->text();
            clicking_->second = Form1->Edit2->text();
            clicking_->after = Form1->Edit3->text();
            answers_.push_back(*clicking_);
            clicking_.reset();
        }));
    }
    QObject::connect(&boxWatch_, &QTimer::timeout, [this] { watchBox(); });
    boxWatch_.start(5);

    QString failure;
    for (current_ = 1; current_ <= steps_ && failure.isEmpty(); ++current_) {
        failure = step();
        if (failure.isEmpty())
            failure = fault_;
        if (failure.isEmpty()
            && !QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 60000))
            failure = "an error box stayed open";
        // A press that never became a click (a key let go elsewhere) answers nothing.
        if (clicking_ && !QApplication::mouseButtons() && !clicking_->box)
            clicking_.reset();
    }
    boxWatch_.stop();
    boxWatch_.disconnect();
    for (const auto& connection : connections)
        QObject::disconnect(connection);
    for (QWidget* control : Form1->findChildren<QWidget*>())
        control->removeEventFilter(&arrivals_);
    Form1->resize(startingSize);
    if (!failure.isEmpty())
        return QStringLiteral("seed %1 step %2: %3").arg(seed_).arg(current_ - 1).arg(failure);

    // The oracle: calc-eval, given the same texts in the same order.
    QByteArray input;
    for (const Answer& answer : answers_)
        input += escaped(answer.caption) + '\t' + escaped(answer.first) + '\t'
            + escaped(answer.second) + '\n';
    QProcess calcEval;
    calcEval.start(CALC_EVAL, { "--separator", QString(separator_) });
    if (!calcEval.waitForStarted())
        return "calc-eval did not start";
    calcEval.write(input);
    calcEval.closeWriteChannel();
    if (!calcEval.waitForFinished(120000) || calcEval.exitStatus() != QProcess::NormalExit
        || calcEval.exitCode() != 0)
        return "calc-eval failed: " + QString::fromUtf8(calcEval.readAllStandardError());
    std::vector<QByteArray> oracle;
    for (const QByteArray& line : calcEval.readAllStandardOutput().split('\n'))
        oracle.push_back(line);
    const QString wrong = check(oracle);
    std::printf("seed %llu: %zu answers checked against calc-eval\n",
        static_cast<unsigned long long>(seed_), answers_.size());
    return wrong.isEmpty() ? QString() : QStringLiteral("seed %1 %2").arg(seed_).arg(wrong);
}

// Each answer the window showed beside calc-eval's line for the same click.
QString Walk::check(const std::vector<QByteArray>& oracle) const
{
    if (oracle.size() != answers_.size() + 1 || !oracle.back().isEmpty())
        return QStringLiteral(": calc-eval gave %1 lines for %2 clicks")
            .arg(oracle.size() - 1)
            .arg(answers_.size());
    static const QRegularExpression failure(
        "^E[A-Za-z]+: (.*)$", QRegularExpression::DotMatchesEverythingOption);
    for (std::size_t i = 0; i < answers_.size(); ++i) {
        const Answer& answer = answers_[i];
        const QString expected = QString::fromUtf8(oracle[i]);
        const QRegularExpressionMatch failed = failure.match(expected);
        QString wrong;
        if (failed.hasMatch()) {
            if (!answer.box)
                wrong = "no error box; the answer field shows '" + shown(answer.after) + "'";
            else if (escaped(*answer.box) != failed.captured(1).toUtf8())
                wrong = "the error box says '" + shown(*answer.box) + "'";
            else if (answer.after != answer.before)
                wrong = "the answer field changed to '" + shown(answer.after) + "'";
        } else if (answer.box) {
            wrong = "an error box: '" + shown(*answer.box) + "'";
        } else if (escaped(answer.after) != oracle[i]) {
            wrong = "the answer field shows '" + shown(answer.after) + "'";
        }
        if (!wrong.isEmpty())
            return QStringLiteral("step %1: %2 %3 %4 gives %5, where calc-eval gives '%6'")
                .arg(answer.step)
                .arg(shown(answer.first), answer.caption, shown(answer.second), wrong,
                    shown(expected));
    }
    return {};
}

} // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void walk_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QString>("locale");
        const QString seeds = qEnvironmentVariable("CALC_WALK_SEEDS", "1,2,3");
        for (const QString& seed : seeds.split(u',', Qt::SkipEmptyParts)) {
            // Each seed in one of the two separators' regional settings.
            const quint64 value = seed.toULongLong();
            QTest::addRow("seed %llu", static_cast<unsigned long long>(value))
                << value << QString(value % 2 ? "C.UTF-8" : "ru_RU.UTF-8");
        }
    }

    void walk()
    {
        QFETCH(quint64, seed);
        QFETCH(QString, locale);
        changeRegionalSettings(qPrintable(locale));
        const int steps = qEnvironmentVariableIntValue("CALC_WALK_STEPS");
        Walk walk(seed, steps > 0 ? steps : 150, locale.startsWith("ru") ? u',' : u'.');
        const QString failure = walk.Run();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

CALC_WINDOW_TEST_MAIN(RandomWalkTest)
#include "random_walk_test.moc"
