#include "common/regional_settings.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace layer {

namespace {

QString regionalDecimalPointNow()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Read again at each call: the toolkit reads the variables only once, at start-up.
    return QLocale(QString::fromLatin1(common::numericLocaleName())).decimalPoint();
#else
    return QLocale::system().decimalPoint();
#endif
}

} // namespace

} // namespace layer

calc::DecimalSeparator common::regionalDecimalSeparator()
{
    return calc::separatorOfRegionalSetting(layer::regionalDecimalPointNow().toStdString());
}
