// Standard streams on Windows, whose C library opens them in text mode.
#include "tools/standard_streams.h"

#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>

namespace tools {

void passStandardStreamBytesUnchanged() noexcept
{
    for (FILE* stream : { stdin, stdout, stderr })
        _setmode(_fileno(stream), _O_BINARY);
}

} // namespace tools
