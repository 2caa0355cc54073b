// The baseline of the startup benchmark: a bare Qt window with as many widgets as the calculator
// (three fields, three labels, four buttons) in the same places, with none of the calculator's own
// frame, layer, layout file or calculation.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(455, 210, 551, 325);
    for (const QRect field :
        { QRect(16, 16, 169, 21), QRect(16, 56, 169, 21), QRect(16, 96, 169, 21) })
        (new QLineEdit(&window))->setGeometry(field);
    for (const QRect label :
        { QRect(208, 16, 125, 24), QRect(208, 56, 123, 24), QRect(208, 104, 57, 24) })
        (new QLabel(QStringLiteral("Label"), &window))->setGeometry(label);
    for (const QRect button : { QRect(24, 160, 49, 33), QRect(96, 160, 57, 33),
             QRect(176, 160, 57, 33), QRect(256, 160, 49, 33) })
        (new QPushButton(QStringLiteral("+"), &window))->setGeometry(button);
    window.show();
    return application.exec();
}
