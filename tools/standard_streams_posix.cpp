// Standard streams where the system never changes their bytes.
#include "tools/standard_streams.h"

namespace tools {

void passStandardStreamBytesUnchanged() noexcept
{
}

} // namespace tools
