#include "announcement.h"

#include <algorithm>
#include <iterator>
#include <oleauto.h>
#include <uiautomationcore.h>

namespace layer {

namespace {

// Not in every SDK's headers: the values of UI Automation's NotificationKind and
// NotificationProcessing, and Windows' event of a live region that changed.
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingImportantMostRecent = 1;
constexpr DWORD EventObjectLiveRegionChanged = 0x8019;

using HostProviderFromHwndFunction = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEventFunction
    = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

// UI Automation's two calls that raise a notification for a control, looked up when first needed
// so that the program still starts on a Windows without them; null where it lacks either.
struct NotificationCalls {
    HostProviderFromHwndFunction hostProviderFromHwnd = nullptr;
    RaiseNotificationEventFunction raiseNotificationEvent = nullptr;
};

template <typename Function> Function lookUp(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

const NotificationCalls& notificationCalls()
{
    static const NotificationCalls calls = [] {
        NotificationCalls found;
        // From the system's folder only, never from the program's: a library of the same name
        // beside it would run in the calculator.
        wchar_t path[MAX_PATH] = {};
        const UINT length = GetSystemDirectoryW(path, MAX_PATH);
        const wchar_t name[] = L"\\uiautomationcore.dll";
        if (length == 0 || length + std::size(name) > MAX_PATH)
            return found;
        std::copy(std::begin(name), std::end(name), path + length);
        // Kept loaded for the rest of the program, as the calls found in it are.
        const HMODULE module = LoadLibraryW(path);
        if (!module)
            return found;
        found.hostProviderFromHwnd
            = lookUp<HostProviderFromHwndFunction>(module, "UiaHostProviderFromHwnd");
        found.raiseNotificationEvent
            = lookUp<RaiseNotificationEventFunction>(module, "UiaRaiseNotificationEvent");
        if (!found.hostProviderFromHwnd || !found.raiseNotificationEvent)
            found = {};
        return found;
    }();
    return calls;
}

// Raises UI Automation's notification of `text` for `source`; whether it was raised.
bool raiseNotification(HWND source, const std::wstring& text) noexcept
{
    const NotificationCalls& calls = notificationCalls();
    if (!calls.raiseNotificationEvent)
        return false;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(calls.hostProviderFromHwnd(source, &provider)) || !provider)
        return false;
    const BSTR spoken = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    const BSTR activity = SysAllocString(L"Answer");
    const HRESULT raised = spoken && activity
        ? calls.raiseNotificationEvent(provider, NotificationKindActionCompleted,
            NotificationProcessingImportantMostRecent, spoken, activity)
        : E_OUTOFMEMORY;
    SysFreeString(activity);
    SysFreeString(spoken);
    provider->Release();
    return SUCCEEDED(raised);
}

} // namespace

void announce(HWND source, const std::wstring& text) noexcept
{
    if (!raiseNotification(source, text))
        NotifyWinEvent(EventObjectLiveRegionChanged, source, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace layer
