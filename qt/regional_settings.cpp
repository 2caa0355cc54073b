#include "app/regional_settings.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace app {

namespace {

QString regionalDecimalPointNow()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // The same order of variables as the toolkit's own reading, which it does only once, at
    // start-up.
    QByteArray name = qgetenv("LC_ALL");
    if (name.isEmpty())
        name = qgetenv("LC_NUMERIC");
    if (name.isEmpty())
        name = qgetenv("LANG");
    return QLocale(QString::fromLatin1(name)).decimalPoint();
#else
    return QLocale::system().decimalPoint();
#endif
}

} // namespace

calc::DecimalSeparator regionalDecimalSeparator()
{
    return calc::separatorOfRegionalSetting(regionalDecimalPointNow().toStdString());
}

} // namespace app
