#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tools {

// A file read a block at a time: standard input, or a file opened by name. Its bytes pass as they
// are: no CR dropped before an LF, no end of input at Ctrl-Z.
class InputFile {
public:
    // Standard input.
    InputFile() noexcept;

    // Opens the file named `path`, in the system's encoding of file names, for reading. Throws
    // std::system_error when it cannot.
    explicit InputFile(const std::string& path);

    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Closes a file opened by name.
    ~InputFile();

    // Reads at most `size` bytes into `buffer`, waiting until there is one at least; returns how
    // many, 0 at the end of the file. Throws std::system_error when the read fails.
    std::size_t read(char* buffer, std::size_t size);

    // Whether a read would return at once, with bytes or at the end of the file, rather than wait
    // for a writer; false when the system cannot tell.
    bool atHand() const noexcept;

private:
    int descriptor_;
    bool opened_;
};

// Makes standard output and standard error pass bytes as they are (no CR added before each LF).
// Call it before the first write.
void passStandardOutputBytesUnchanged() noexcept;

// Writes all of `bytes` to standard output. Throws std::system_error when it cannot.
void writeStandardOutput(std::string_view bytes);

} // namespace tools
