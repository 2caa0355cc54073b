// A screen reader's ears, in a process of its own, as a screen reader is: an out-of-context
// WinEvent hook on the process that shows the window receives every event the window and its
// error boxes raise and, for each, asks the event's object through the system's accessibility
// interfaces (oleacc) for its name, role, value and state, so that every question crosses from
// this process to the window's.
//
//   assistive_asker PROCESS-ID
//
// It reports on its standard output, one record for each thing heard, as a line "KIND LENGTH"
// followed by LENGTH bytes of UTF-8 and a line break, so that any text, line breaks included,
// comes through whole:
//   ready   the hook is set (empty text)
//   answer  the value of a live region that changed: an answer spoken
//   box     the message of an error box, read while the box was up
//   fault   a question that an object found by its event left unanswered
//   heard   at the end: how many events came, how many objects answered every question, how
//           many questions were left to Wine's window objects, and how many objects went
//           unheard because their window had gone or was going
// It ends, with status 0, when its thread is sent WM_QUIT.

#include "win32/wide_text.h"
#include "win32/winapi.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <oleacc.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr DWORD EventObjectLiveRegionChanged = 0x8019;

// An interface of COM's, given back when it goes.
template <typename Interface> class ComPointer {
public:
    ComPointer() = default;
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    ~ComPointer()
    {
        if (pointer_)
            pointer_->Release();
    }
    Interface** out() noexcept { return &pointer_; }
    Interface& operator*() const noexcept { return *pointer_; }
    explicit operator bool() const noexcept { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

// A text of COM's, taken as a string.
std::wstring taken(BSTR text)
{
    std::wstring copy = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return copy;
}

void report(const char* kind, const std::string& text)
{
    std::printf("%s %zu\n", kind, text.size());
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void report(const char* kind, const std::wstring& text)
{
    report(kind, layer::utf8Text(text));
}

struct Counts {
    int events = 0;
    int answered = 0;
    int leftToWine = 0;
    int gone = 0;
};
Counts counts;
std::wstring lastBox;

// Whether the program runs under Wine, whose ntdll says its version.
bool underWine()
{
    static const bool wine
        = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

// The questions one object left unanswered, judged once it has been asked all of them.
class Questions {
public:
    Questions(std::string about, LONG object)
        : about_(std::move(about))
        , object_(object)
    {
    }

    // Notes `question` as unanswered when `result` says it failed. Wine 8.0's window objects (a
    // window's frame, OBJID_WINDOW, not its client area) answer no question: each is a stub that
    // returns E_NOTIMPL, the same for every window. Under Wine that answer of such an object is
    // Wine's, counted apart; anywhere else, and every other failure, is unanswered.
    void judge(HRESULT result, const char* question)
    {
        if (!FAILED(result))
            return;
        if (result == E_NOTIMPL && object_ == OBJID_WINDOW && underWine()) {
            ++counts.leftToWine;
            return;
        }
        char code[16];
        std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
        unanswered_.push_back(std::string(question) + " failed (" + code + ") " + about_);
    }

    // Reports each question unanswered as a fault, unless `window`, the object's window, has
    // gone meanwhile: the window's process answers for it no longer, as for an event whose object
    // has gone before it is heard. Whether every question was answered.
    bool settle(HWND window)
    {
        if (unanswered_.empty()) {
            ++counts.answered;
            return true;
        }
        if (!IsWindow(window)) {
            ++counts.gone;
            return false;
        }
        for (const std::string& fault : unanswered_)
            report("fault", fault);
        return false;
    }

private:
    std::string about_;
    LONG object_;
    std::vector<std::string> unanswered_;
};

// The name, role, value and state of `item` of `accessible`, as a screen reader asks them; the
// value, or the name where it has none. Each question must be answered; an object with no value
// says so as Windows' own controls do (DISP_E_MEMBERNOTFOUND), which is an answer.
std::wstring askAbout(IAccessible& accessible, VARIANT item, Questions& questions)
{
    BSTR name = nullptr;
    BSTR value = nullptr;
    VARIANT role;
    VARIANT state;
    VariantInit(&role);
    VariantInit(&state);
    questions.judge(accessible.get_accRole(item, &role), "get_accRole");
    questions.judge(accessible.get_accState(item, &state), "get_accState");
    questions.judge(accessible.get_accName(item, &name), "get_accName");
    const HRESULT valued = accessible.get_accValue(item, &value);
    if (valued != DISP_E_MEMBERNOTFOUND)
        questions.judge(valued, "get_accValue");
    VariantClear(&role);
    VariantClear(&state);
    std::wstring said = taken(value);
    const std::wstring named = taken(name);
    return said.empty() ? named : said;
}

// Reports the message of the error box `box`, read as a screen reader reads a message box: the
// name of its static text 0xFFFF, unless the box is closing or has closed meanwhile. A box still up
// whose text cannot be found or read is a fault.
void readBox(HWND box)
{
    const HWND text = GetDlgItem(box, 0xFFFF);
    Questions questions("about the box's text", OBJID_CLIENT);
    ComPointer<IAccessible> accessible;
    const HRESULT found = AccessibleObjectFromWindow(text, static_cast<DWORD>(OBJID_CLIENT),
        __uuidof(IAccessible), reinterpret_cast<void**>(accessible.out()));
    std::wstring message;
    if (FAILED(found) || !accessible) {
        questions.judge(FAILED(found) ? found : E_POINTER, "AccessibleObjectFromWindow");
    } else {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        message = askAbout(*accessible, self, questions);
    }
    if (!questions.settle(text))
        return;
    // A box is hidden before it is destroyed, and its text freed before its window: what was read
    // of a box no longer shown is not what the user saw.
    if (!IsWindowVisible(box)) {
        ++counts.gone;
        return;
    }
    if (message != lastBox) {
        lastBox = message;
        report("box", message);
    }
}

void CALLBACK ask(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    ++counts.events;
    wchar_t kind[64] = {};
    if (window)
        GetClassNameW(window, kind, 64);
    char about[160];
    std::snprintf(about, sizeof about, "about event 0x%lX, object %ld, child %ld of a %ls",
        static_cast<unsigned long>(event), static_cast<long>(object), static_cast<long>(child),
        window ? kind : L"desktop");
    // An object that has gone by the time its event is heard cannot be found: that is no fault.
    ComPointer<IAccessible> accessible;
    VARIANT item;
    VariantInit(&item);
    if (FAILED(AccessibleObjectFromEvent(window, object, child, accessible.out(), &item))
        || !accessible)
        return;
    Questions questions(about, object);
    const std::wstring said = askAbout(*accessible, item, questions);
    VariantClear(&item);
    if (!questions.settle(window ? window : GetDesktopWindow()))
        return;
    if (event == EventObjectLiveRegionChanged)
        report("answer", said);
    wchar_t className[16] = {};
    const HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (root && GetClassNameW(root, className, 16) && std::wstring(className) == L"#32770"
        && GetDlgItem(root, 0xFFFF))
        readBox(root);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: assistive_asker PROCESS-ID\n");
        return 2;
    }
    // The records' lengths count bytes: no line break may become two on the way.
    _setmode(_fileno(stdout), _O_BINARY);
    const auto process = static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10));
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    const HWINEVENTHOOK hook
        = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, ask, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return 1;
    report("ready", std::string());
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    UnhookWinEvent(hook);
    char summary[96];
    std::snprintf(summary, sizeof summary, "%d %d %d %d", counts.events, counts.answered,
        counts.leftToWine, counts.gone);
    report("heard", std::string(summary));
    CoUninitialize();
    return 0;
}
