#include "no_display_report.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace layer {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A message handler is a plain function, so what it needs lives at file scope, filled only
// from NoDisplayReport's construction to its release, on the one thread of the start-up.
struct Watch {
    QByteArray programName;
    std::vector<HeldMessage> heldMessages;
};
Watch watch;

[[noreturn]] void reportNoDisplay()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray where = display.isEmpty()
        ? QByteArray("there is no display (DISPLAY is not set)")
        : "display \"" + display + "\" does not answer";
    const QByteArray& program = watch.programName;
    // Pieced together, not formatted: no call of the printf family, which the arm64 build's
    // compiler cannot fortify.
    const QByteArray line = program + ": cannot open the calculator window: " + where
        + "; start it from a desktop session, or without one under a virtual display: xvfb-run "
        + program + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The toolkit's only fatal message at start-up is that no platform could be opened.
    if (type == QtFatalMsg)
        reportNoDisplay();
    watch.heldMessages.push_back({ type, QByteArray(context.category), text });
}

} // namespace

NoDisplayReport::NoDisplayReport(const char* programPath)
    : previous_(qInstallMessageHandler(holdMessage))
{
    watch.programName = programPath
        ? QFileInfo(QString::fromLocal8Bit(programPath)).fileName().toLocal8Bit()
        : QByteArray(CALC_PROGRAM);
}

NoDisplayReport::~NoDisplayReport()
{
    release();
}

void NoDisplayReport::release()
{
    if (!previous_)
        return;
    qInstallMessageHandler(previous_);
    previous_ = nullptr;
    for (const HeldMessage& message : std::exchange(watch.heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace layer
