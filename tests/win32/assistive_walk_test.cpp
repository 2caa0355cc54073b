// The window as a Windows screen reader meets it: a WinEvent hook receives every event that the
// window and its error boxes raise and, for each one, asks the event's object through the system's
// accessibility interfaces (oleacc) for its name, role, value and state, as a screen reader does,
// while the walk answers, opens each kind of box and tabs round the window. The window answers
// every question and goes on working.

#include "calc/errors.h"
#include "win32/wide_text.h"
#include "window_fixture.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace window_test;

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

// What the screen reader's hook took in: how many events came and how many objects answered its
// questions, the value of each live region that changed (the answer spoken), the message of each
// error box it read while the box was up, and each question an object it had found left
// unanswered: a fault.
struct Heard {
    int events = 0;
    int answered = 0;
    std::vector<std::wstring> answers;
    std::vector<std::wstring> boxes;
    std::vector<std::string> unanswered;
    int leftToWine = 0;
};
Heard heard;

// What was asked about, for the record of a question unanswered, and its object's id.
std::string asked;
LONG askedObject = OBJID_CLIENT;

// Whether the program runs under Wine, whose ntdll says its version.
bool underWine()
{
    static const bool wine
        = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

// Notes `question` as unanswered when `result` says it failed. Wine 8.0's window objects (a
// window's frame, OBJID_WINDOW, not its client area) answer no question: each is a stub that
// returns E_NOTIMPL, the same for every window. Under Wine that answer of such an object is
// Wine's, counted apart; anywhere else, and every other failure, is a fault.
void judge(HRESULT result, const char* question)
{
    if (!FAILED(result))
        return;
    if (result == E_NOTIMPL && askedObject == OBJID_WINDOW && underWine()) {
        ++heard.leftToWine;
        return;
    }
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    heard.unanswered.push_back(std::string(question) + " failed (" + code + ") " + asked);
}

// The name, role, value and state of `item` of `accessible`, as a screen reader asks them; the
// value, or the name where it has none. Each question must be answered; an object with no value
// says so as Windows' own controls do (DISP_E_MEMBERNOTFOUND), which is an answer.
std::wstring askAbout(IAccessible& accessible, VARIANT item)
{
    BSTR name = nullptr;
    BSTR value = nullptr;
    VARIANT role;
    VARIANT state;
    VariantInit(&role);
    VariantInit(&state);
    const std::size_t before = heard.unanswered.size();
    judge(accessible.get_accRole(item, &role), "get_accRole");
    judge(accessible.get_accState(item, &state), "get_accState");
    judge(accessible.get_accName(item, &name), "get_accName");
    const HRESULT valued = accessible.get_accValue(item, &value);
    if (valued != DISP_E_MEMBERNOTFOUND)
        judge(valued, "get_accValue");
    VariantClear(&role);
    VariantClear(&state);
    heard.answered += heard.unanswered.size() == before ? 1 : 0;
    std::wstring said = taken(value);
    const std::wstring named = taken(name);
    return said.empty() ? named : said;
}

// The message of the error box `box`, read as a screen reader reads a message box: the name of its
// static text 0xFFFF; a box whose text cannot be found is a fault.
std::wstring messageOf(HWND box)
{
    asked = "about the box's text";
    askedObject = OBJID_CLIENT;
    ComPointer<IAccessible> text;
    const HRESULT found
        = AccessibleObjectFromWindow(GetDlgItem(box, 0xFFFF), static_cast<DWORD>(OBJID_CLIENT),
            __uuidof(IAccessible), reinterpret_cast<void**>(text.out()));
    if (FAILED(found) || !text) {
        judge(FAILED(found) ? found : E_POINTER, "the box's text, AccessibleObjectFromWindow");
        return {};
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return askAbout(*text, self);
}

void CALLBACK ask(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    ++heard.events;
    wchar_t kind[64] = {};
    if (window)
        GetClassNameW(window, kind, 64);
    char about[160];
    std::snprintf(about, sizeof about, "about event 0x%lX, object %ld, child %ld of a %ls",
        static_cast<unsigned long>(event), static_cast<long>(object), static_cast<long>(child),
        window ? kind : L"desktop");
    asked = about;
    askedObject = object;
    ComPointer<IAccessible> accessible;
    VARIANT item;
    VariantInit(&item);
    if (FAILED(AccessibleObjectFromEvent(window, object, child, accessible.out(), &item))
        || !accessible)
        return;
    const std::wstring said = askAbout(*accessible, item);
    VariantClear(&item);
    if (event == EventObjectLiveRegionChanged)
        heard.answers.push_back(said);
    wchar_t className[16] = {};
    const HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    if (root && GetClassNameW(root, className, 16) && std::wstring(className) == L"#32770"
        && GetDlgItem(root, 0xFFFF)) {
        const std::wstring message = messageOf(root);
        if (heard.boxes.empty() || heard.boxes.back() != message)
            heard.boxes.push_back(message);
    }
}

// How long the hook may take to hear something: under qemu-i386 a million characters take a while.
constexpr int hearingTime = 60000;

class AssistiveWalkTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        hook_ = SetWinEventHook(
            EVENT_MIN, EVENT_MAX, nullptr, ask, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_TRUE(hook_);
        heard = {};
    }

    void TearDown() override
    {
        std::vector<std::string> kinds = heard.unanswered;
        std::sort(kinds.begin(), kinds.end());
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
        std::string listed;
        for (const std::string& kind : kinds)
            listed += "\n  " + kind;
        EXPECT_TRUE(heard.unanswered.empty())
            << heard.unanswered.size() << " questions unanswered:" << listed;
        std::printf("%d events, %d objects answered every question, %d questions left to Wine's "
                    "window objects\n",
            heard.events, heard.answered, heard.leftToWine);
        if (hook_)
            UnhookWinEvent(hook_);
        CoUninitialize();
    }

    // Opens the box that `fail` throws from "--", waits for the hook to have read `message` in it
    // while it is up, answers it, and checks that the window answers the next click.
    static void readWhileOpen(const std::function<void()>& fail, const std::wstring& message)
    {
        const TNotifyEvent saved = Form1->Button2->OnClick;
        Form1->Button2->OnClick = [&](TObject*) { fail(); };
        // Wine's oleacc names a window with at most the first 1,023 characters of its text,
        // where Windows names it with the whole: at least that start is read, and nothing else.
        const std::size_t wholeFrom = std::min<std::size_t>(message.size(), 1023);
        const auto readWhole = [&] {
            return !heard.boxes.empty() && heard.boxes.back().size() >= wholeFrom
                && message.starts_with(heard.boxes.back());
        };
        bool read = false;
        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button2->Handle()); },
            [&] { read = waitFor(readWhole, hearingTime); });
        Form1->Button2->OnClick = saved;
        EXPECT_TRUE(box.shown);
        EXPECT_TRUE(read) << "the hook read " << heard.boxes.size() << " boxes, the last of "
                          << (heard.boxes.empty() ? 0 : heard.boxes.back().size()) << " characters";

        typeInto(*Form1->Edit1, L"7");
        typeInto(*Form1->Edit2, L"2");
        click(Form1->Button2->Handle());
        EXPECT_EQ(Form1->Edit3->Text(), "5");
    }

private:
    HWINEVENTHOOK hook_ = nullptr;
};

TEST_F(AssistiveWalkTest, HearsEachAnswerOnceAndOnlyTheBoxOfAFailure)
{
    typeInto(*Form1->Edit1, L"2");
    typeInto(*Form1->Edit2, L"3");
    click(Form1->Button1->Handle());
    click(Form1->Button1->Handle());

    typeInto(*Form1->Edit2, L"abc");
    const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1->Handle()); },
        [] { waitFor([] { return !heard.boxes.empty(); }, hearingTime); });
    EXPECT_TRUE(box.shown);
    typeInto(*Form1->Edit2, L"4");
    click(Form1->Button3->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "8");
    // Where Windows has UI Automation's notifications, the answer is told through them, which
    // no WinEvent hook receives.
    if (!hasNotifications()) {
        ASSERT_TRUE(waitFor([] { return heard.answers.size() == 3; }, hearingTime));
        EXPECT_EQ(heard.answers, (std::vector<std::wstring> { L"5", L"5", L"8" }));
    }
    EXPECT_EQ(
        heard.boxes, std::vector<std::wstring> { L"'abc' is not a valid floating point value." });
    EXPECT_GT(heard.answered, 0);
}

TEST_F(AssistiveWalkTest, ReadsEveryKindOfBoxWhileItIsUp)
{
    struct Case {
        const char* what;
        std::string thrown;
        std::wstring read;
    };
    const Case cases[] = {
        { "a short message", "Out of paper", L"Out of paper." },
        { "the message's own line breaks", "Out of\npaper\r\nagain", L"Out of\npaper\r\nagain." },
        { "only line breaks", "\n\r\n\n", L"\n\r\n\n" },
        { "6,000 characters", std::string(6000, '1'), std::wstring(6000, L'1') + L"." },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        readWhileOpen([&] { throw std::runtime_error(row.thrown); }, row.read);
    }
}

// A million digits would take Wine's own field hours to hold, so the failure such a field would
// give is thrown by the handler: the box, a million characters long, is the same.
TEST_F(AssistiveWalkTest, ReadsAMillionCharacterBoxWhileItIsUp)
{
    readWhileOpen([] { throw calc::EConvertError(std::string(999'999, '1') + "x"); },
        L"'" + std::wstring(999'999, L'1') + L"x' is not a valid floating point value.");
}

TEST_F(AssistiveWalkTest, TabGoesRoundTheWindowAndTheWindowAnswers)
{
    click(Form1->Edit1->Handle());
    for (const HWND next : { Form1->Edit2->Handle(), Form1->Edit3->Handle(),
             Form1->Button2->Handle(), Form1->Button3->Handle(), Form1->Button4->Handle(),
             Form1->Button1->Handle(), Form1->Edit1->Handle() }) {
        press(VK_TAB);
        EXPECT_TRUE(waitFor([&] { return GetFocus() == next; }));
    }
    typeInto(*Form1->Edit1, L"1");
    typeInto(*Form1->Edit2, L"4");
    click(Form1->Button4->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "0.25");
    EXPECT_GT(heard.events, 0);
}

} // namespace
