#pragma once

#include <string>
#include <string_view>

namespace common {

// The application title made from the executable's path, both UTF-8: the folders dropped (after
// the last of `folderSeparators`, the characters the system parts folders with), the file name cut
// at its first ".", every character after the first in lower case ("CALC.EXE" gives "Calc",
// "MY.CALC.EXE" gives "My", "calc" gives "calc"). Lower case is that of the Latin, Greek, Cyrillic,
// Armenian and Georgian alphabets and of the fullwidth Latin letters; other characters, and bytes
// that are not UTF-8, are kept as they are. Throws only std::bad_alloc.
std::string applicationTitle(std::string_view executablePath, std::string_view folderSeparators);

} // namespace common
