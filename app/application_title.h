#pragma once

#include <QString>

namespace app {

// The application title made from the executable's path: the folders dropped, the file name cut
// at its first ".", every character after the first in lower case ("CALC.EXE" gives "Calc",
// "MY.CALC.EXE" gives "My", "calc" gives "calc").
QString applicationTitle(const QString& executablePath);

} // namespace app
