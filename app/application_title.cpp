#include "app/application_title.h"

#include <QFileInfo>

namespace app {

QString applicationTitle(const QString& executablePath)
{
    const QString fileName = QFileInfo(executablePath).fileName();
    const QString name = fileName.left(fileName.indexOf(u'.'));
    if (name.isEmpty())
        return name;
    // The first character may be a surrogate pair; it keeps its case whole.
    const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

} // namespace app
