// Files on POSIX systems, which never change their bytes.
#include "tools/files.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace tools {

InputFile::InputFile() noexcept
    : descriptor_(STDIN_FILENO)
    , opened_(false)
{
}

InputFile::InputFile(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    , opened_(true)
{
    if (descriptor_ < 0)
        throw std::system_error(errno, std::generic_category());
}

InputFile::~InputFile()
{
    if (opened_)
        ::close(descriptor_);
}

std::size_t InputFile::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer, size);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category());
    }
}

bool InputFile::atHand() const noexcept
{
    // A regular file is always ready; a pipe or a terminal when a writer has written or left.
    pollfd input { descriptor_, POLLIN, 0 };
    return ::poll(&input, 1, 0) > 0;
}

void passStandardOutputBytesUnchanged() noexcept
{
}

void writeStandardOutput(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw std::system_error(errno, std::generic_category());
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

} // namespace tools
