/*
 * Finds the running program's import table in its loaded image and overwrites the one slot that
 * holds the wanted function's address. The constructor records that slot only on a match, so a
 * lookup that fails earlier leaves the hook uninstalled; the destructor puts the original address
 * back through the same swap.
 */
#include "import_hook.h"

namespace window_test {

ImportHook::ImportHook(const char* dll, const char* function, void* replacement)
{
    const HMODULE library = GetModuleHandleA(dll);
    if (!library)
        return;
    original_ = reinterpret_cast<void*>(GetProcAddress(library, function));
    if (!original_)
        return;
    // The import table holds, for each imported function, the address it was bound to.
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports
        = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return;
    for (auto* descriptor
         = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         descriptor->Name != 0; ++descriptor) {
        // DLL names compare without case, and the search goes on past a descriptor that lacks the
        // function.
        if (lstrcmpiA(reinterpret_cast<const char*>(base + descriptor->Name), dll) != 0)
            continue;
        for (auto* bound = reinterpret_cast<IMAGE_THUNK_DATA*>(base + descriptor->FirstThunk);
             bound->u1.Function != 0; ++bound) {
            auto** entry = reinterpret_cast<void**>(&bound->u1.Function);
            // Matched by bound address, so an import by ordinal is found too.
            if (*entry == original_) {
                entry_ = entry;
                swap(replacement);
                return;
            }
        }
    }
}

ImportHook::~ImportHook()
{
    if (entry_)
        swap(original_);
}

void ImportHook::swap(void* address) noexcept
{
    DWORD protection = 0;
    // The slot may lie in a read-only page, so it is made writable just for the store.
    VirtualProtect(entry_, sizeof *entry_, PAGE_READWRITE, &protection);
    *entry_ = address;
    VirtualProtect(entry_, sizeof *entry_, protection, &protection);
    FlushInstructionCache(GetCurrentProcess(), entry_, sizeof *entry_);
}

} // namespace window_test
