#pragma once

namespace tools {

// Makes standard input, output and error pass bytes as they are: no CR added before each LF, no
// end of input at Ctrl-Z. Where the system's streams already do (every system but Windows), it
// does nothing. Call it before the first read or write.
void passStandardStreamBytesUnchanged() noexcept;

} // namespace tools
