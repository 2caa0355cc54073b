// Click-to-box time of the error box: the calculator window with a first field that is not a
// number, a click on "+", and the time until the box is shown and its contents drawn. Runs each
// field length given (default: a short field and one of a million characters) the given number
// of times and prints the median and the slowest run of each, in milliseconds.
//
// Usage: error_box_bench [runs] [field length...]

#include "TApplication.h"
#include "ui/Unit1.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Times one click on "+" until the modal box it opens has been drawn, then closes the box.
class ClickToBox : public QObject {
public:
    double run()
    {
        drawn_ = -1;
        qApp->installEventFilter(this);
        clock_.start();
        Form1->Button1->click();
        qApp->removeEventFilter(this);
        return drawn_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QDialog*>(watched);
        if (box && event->type() == QEvent::Show && drawn_ < 0) {
            // Once shown, draw the whole box as the screen would, then answer it.
            QTimer::singleShot(0, box, [this, box] {
                box->grab();
                drawn_ = double(clock_.nsecsElapsed()) / 1e6;
                box->accept();
            });
        }
        return false;
    }

private:
    QElapsedTimer clock_;
    double drawn_ = -1;
};

} // namespace

int main(int argc, char* argv[])
{
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.ShowMainForm();
    QCoreApplication::processEvents();

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<long> lengths;
    for (int i = 2; i < argc; ++i)
        lengths.push_back(std::atol(argv[i]));
    if (lengths.empty())
        lengths = { 5, 1000000 };

    ClickToBox clickToBox;
    std::printf("field length    median ms   slowest ms\n");
    for (const long length : lengths) {
        // Digits that end in a letter: read whole, then rejected, quoted whole in the box.
        Form1->Edit1->setText(QString(qsizetype(std::max(1L, length) - 1), u'1') + u'x');
        Form1->Edit2->setText(QStringLiteral("1"));
        std::vector<double> times;
        for (int run = 0; run < runs; ++run)
            times.push_back(clickToBox.run());
        std::sort(times.begin(), times.end());
        std::printf("%12ld  %10.1f  %11.1f\n", length, times[times.size() / 2], times.back());
    }
    return 0;
}
