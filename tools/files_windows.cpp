// Files on Windows, whose C library opens the standard streams in text mode.
#include "tools/files.h"
#include "win32/winapi.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <system_error>

namespace tools {
InputFile::InputFile() noexcept
    : descriptor_(_fileno(stdin))
    , opened_(false)
{
    _setmode(descriptor_, _O_BINARY);
}

InputFile::InputFile(const std::string& path)
    : descriptor_(_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT))
    , opened_(true)
{
    if (descriptor_ < 0)
        throw std::system_error(errno, std::generic_category());
}

InputFile::~InputFile()
{
    if (opened_)
        _close(descriptor_);
}

std::size_t InputFile::read(char* buffer, std::size_t size)
{
    const int count
        = _read(descriptor_, buffer, static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX)));
    if (count < 0)
        throw std::system_error(errno, std::generic_category());
    return static_cast<std::size_t>(count);
}

bool InputFile::atHand() const noexcept
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor_));
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
        return true;
    case FILE_TYPE_PIPE: {
        DWORD available = 0;
        // A pipe whose writer has gone fails here, and a read then returns at once at its end.
        return !PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) || available > 0;
    }
    default: // a console, which cannot say
        return false;
    }
}

void passStandardOutputBytesUnchanged() noexcept
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void writeStandardOutput(std::string_view bytes)
{
    while (!bytes.empty()) {
        const int count = _write(_fileno(stdout), bytes.data(),
            static_cast<unsigned>(std::min<std::size_t>(bytes.size(), INT_MAX)));
        if (count < 0)
            throw std::system_error(errno, std::generic_category());
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

} // namespace tools
