#pragma once

#include "win32/winapi.h"

namespace window_test {

// While it lives, the running program's calls of `function` of the DLL `dll` reach `replacement`
// instead: its entry in the program's import table is swapped, as a test needs to see what the
// program asks of Windows and to choose Windows' answer. Only the program's own calls are turned;
// Windows' calls among its own DLLs are not.
class ImportHook {
public:
    ImportHook(const char* dll, const char* function, void* replacement);
    ~ImportHook();
    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;

    // Whether the program imports the function, so that its calls are turned.
    bool Installed() const noexcept { return entry_ != nullptr; }

    // The function itself, for the replacement to pass calls on to.
    void* Original() const noexcept { return original_; }

private:
    void swap(void* address) noexcept;

    void** entry_ = nullptr;
    void* original_ = nullptr;
};

} // namespace window_test
