#include "app/regional_settings.h"

#include <QLocale>
#include <QString>
#include <stdexcept>

namespace app {

calc::DecimalSeparator regionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.isEmpty())
        return {};
    // One character may be a surrogate pair in UTF-16.
    const qsizetype length = point.at(0).isHighSurrogate() && point.size() > 1 ? 2 : 1;
    try {
        return calc::DecimalSeparator(point.left(length).toStdString());
    } catch (const std::invalid_argument&) {
        return {};
    }
}

} // namespace app
