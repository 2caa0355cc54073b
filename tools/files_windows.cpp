// Files on Windows, whose C library opens the standard streams in text mode and whose command line
// is UTF-16.
#include "tools/files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <system_error>
#include <windows.h>

namespace tools {
namespace {

std::string utf8Of(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(std::max(size, 1)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back(); // the terminating NUL
    return bytes;
}

std::wstring utf16Of(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring characters(static_cast<std::size_t>(std::max(size, 1)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, characters.data(), size);
    characters.pop_back();
    return characters;
}

} // namespace

std::vector<std::string> commandLineArguments(int argc, char* argv[])
{
    // argv holds the arguments in the ANSI code page, which may lose characters of a file name.
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    if (!arguments)
        return { argv + 1, argv + argc };
    std::vector<std::string> utf8;
    for (int i = 1; i < count; ++i)
        utf8.push_back(utf8Of(arguments.get()[i]));
    return utf8;
}

InputFile::InputFile() noexcept
    : descriptor_(_fileno(stdin))
    , opened_(false)
{
    _setmode(descriptor_, _O_BINARY);
}

InputFile::InputFile(const std::string& path)
    : descriptor_(_wopen(utf16Of(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT))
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
