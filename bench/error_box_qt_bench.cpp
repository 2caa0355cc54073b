// Click-to-box time of the error box: the calculator window with a first field that is not a
// number, a click on "+", and the time until the box is shown and its contents drawn. Runs each
// field length given (default: a short field and one of a million characters) the given number
// of times and prints the median and the slowest run of each, in milliseconds.
//
// With --screen-reader, the box is left for a screen reader on the accessibility bus to read and
// answer (tests/qt/box_reader.py), and the time until it has done so is printed too.
//
// Usage: error_box_bench [--screen-reader] [runs] [field length...]

#include "TApplication.h"
#include "ui/Unit1.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Who answers the box once it is drawn.
enum class Answer { ByTheBenchmark, ByAScreenReader };

// The times of one click, in milliseconds from the click; -1 where it did not happen.
struct ClickTimes {
    double drawn = -1; // the box shown and drawn
    double answered = -1; // the box answered, by the screen reader where it reads the box
};

// A screen reader that has not answered the box in this time is taken to have missed it.
constexpr int screenReaderPatienceMs = 10000;

// Times one click on "+" until the modal box it opens has been drawn, and until it is answered.
class ClickToBox : public QObject {
public:
    explicit ClickToBox(Answer answer)
        : answer_(answer)
    {
    }

    ClickTimes run()
    {
        times_ = {};
        missed_ = false;
        qApp->installEventFilter(this);
        clock_.start();
        Form1->Button1->click();
        qApp->removeEventFilter(this);
        if (!missed_)
            times_.answered = elapsed();
        return times_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QDialog*>(watched);
        if (box && event->type() == QEvent::Show && times_.drawn < 0) {
            // Once shown, draw the whole box as the screen would, then answer it or wait.
            QTimer::singleShot(0, box, [this, box] {
                box->grab();
                times_.drawn = elapsed();
                if (answer_ == Answer::ByTheBenchmark)
                    box->accept();
            });
            if (answer_ == Answer::ByAScreenReader)
                QTimer::singleShot(screenReaderPatienceMs, box, [this, box] {
                    missed_ = true;
                    box->accept();
                });
        }
        return false;
    }

private:
    double elapsed() const { return double(clock_.nsecsElapsed()) / 1e6; }

    Answer answer_;
    QElapsedTimer clock_;
    ClickTimes times_;
    bool missed_ = false;
};

// The median and the slowest of `times`, as printed; "missed" where any is missing.
void printSpread(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    if (times.front() < 0)
        std::printf("  %10s  %11s", "missed", "missed");
    else
        std::printf("  %10.1f  %11.1f", times[times.size() / 2], times.back());
}

} // namespace

int main(int argc, char* argv[])
{
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.ShowMainForm();
    QCoreApplication::processEvents();

    const bool screenReader = argc > 1 && std::strcmp(argv[1], "--screen-reader") == 0;
    const Answer answer = screenReader ? Answer::ByAScreenReader : Answer::ByTheBenchmark;
    const int first = screenReader ? 2 : 1;
    const int runs = argc > first ? std::max(1, std::atoi(argv[first])) : 5;
    std::vector<long> lengths;
    for (int i = first + 1; i < argc; ++i)
        lengths.push_back(std::atol(argv[i]));
    if (lengths.empty())
        lengths = { 5, 1000000 };

    ClickToBox clickToBox(answer);
    std::printf("field length    median ms   slowest ms");
    if (answer == Answer::ByAScreenReader)
        std::printf("   read: median ms   slowest ms");
    std::printf("\n");
    for (const long length : lengths) {
        // Digits that end in a letter: read whole, then rejected, quoted whole in the box.
        Form1->Edit1->setText(QString(qsizetype(std::max(1L, length) - 1), u'1') + u'x');
        Form1->Edit2->setText(QStringLiteral("1"));
        // Drawn before the click, as a user sees the field: its first layout of a long text takes
        // a second of its own and is no part of the box.
        Form1->Edit1->repaint();
        QCoreApplication::processEvents();
        std::vector<double> drawn;
        std::vector<double> answered;
        for (int run = 0; run < runs; ++run) {
            const ClickTimes times = clickToBox.run();
            drawn.push_back(times.drawn);
            answered.push_back(times.answered);
        }
        std::printf("%12ld", length);
        printSpread(drawn);
        if (answer == Answer::ByAScreenReader) {
            std::printf("      ");
            printSpread(answered);
        }
        std::printf("\n");
    }
    return 0;
}
