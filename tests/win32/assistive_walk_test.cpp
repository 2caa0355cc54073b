// The window as a Windows screen reader meets it: a screen reader's ears in a process of their own
// (assistive_asker, started here in the same Wine prefix) hook every event that the window and its
// error boxes raise and, for each one, ask the event's object through the system's accessibility
// interfaces (oleacc) for its name, role, value and state, across the process boundary as a screen
// reader does, while the walk answers, opens each kind of box and tabs round the window. Every
// question is answered, what is heard is the texts written here, and the window goes on working.

#include "calc/errors.h"
#include "win32/wide_text.h"
#include "window_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace window_test;

namespace {

// What the asker reported: the value of each live region that changed (the answer spoken), the
// message of each error box it read while the box was up, each question an object it had found
// left unanswered (a fault), and at the end its counts.
struct Heard {
    bool ready = false;
    std::vector<std::wstring> answers;
    std::vector<std::wstring> boxes;
    std::vector<std::string> faults;
    std::string counts;
};

// The asker, started on this process and read through a pipe on its standard output without
// blocking, so that the window goes on answering the questions it sends while the test waits.
class Asker {
public:
    Asker()
    {
        SECURITY_ATTRIBUTES inherited { sizeof inherited, nullptr, TRUE };
        HANDLE write = nullptr;
        if (!CreatePipe(&output_, &write, &inherited, 1 << 20))
            return;
        SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        std::wstring line = L"\"" CALC_ASKER L"\" " + std::to_wstring(GetCurrentProcessId());
        PROCESS_INFORMATION started {};
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                &startup, &started)) {
            process_ = started.hProcess;
            thread_ = started.dwThreadId;
            CloseHandle(started.hThread);
        }
        CloseHandle(write);
    }
    Asker(const Asker&) = delete;
    Asker& operator=(const Asker&) = delete;
    ~Asker()
    {
        if (process_) {
            TerminateProcess(process_, 1);
            CloseHandle(process_);
        }
        if (output_)
            CloseHandle(output_);
    }

    bool started() const noexcept { return process_ != nullptr; }

    // Takes in whatever the asker has reported so far; what it has heard.
    const Heard& hear()
    {
        DWORD waiting = 0;
        while (output_ && PeekNamedPipe(output_, nullptr, 0, nullptr, &waiting, nullptr)
            && waiting > 0)
            take(waiting);
        // Each record: "KIND LENGTH", a line break, LENGTH bytes and a line break.
        for (;;) {
            const std::size_t end = pending_.find('\n');
            if (end == std::string::npos)
                break;
            const std::size_t space = pending_.find(' ');
            const std::size_t length = std::strtoul(pending_.c_str() + space + 1, nullptr, 10);
            if (space < end && pending_.size() < end + 1 + length + 1)
                break;
            const std::string kind = pending_.substr(0, space);
            const std::string text = pending_.substr(end + 1, length);
            if (space > end || pending_[end + 1 + length] != '\n') {
                heard_.faults.push_back("a record of the asker's out of shape: " + pending_);
                pending_.clear();
                break;
            }
            pending_.erase(0, end + 1 + length + 1);
            if (kind == "ready")
                heard_.ready = true;
            else if (kind == "answer")
                heard_.answers.push_back(layer::wideText(text));
            else if (kind == "box")
                heard_.boxes.push_back(layer::wideText(text));
            else if (kind == "fault")
                heard_.faults.push_back(text);
            else if (kind == "heard")
                heard_.counts = text;
            else
                heard_.faults.push_back("an unknown record from the asker: " + kind);
        }
        return heard_;
    }

    // Tells the asker to end and waits for it, still answering its questions; its exit status,
    // or 1 when it did not end in `timeoutMs` and was ended here.
    DWORD stop(int timeoutMs)
    {
        PostThreadMessageW(thread_, WM_QUIT, 0, 0);
        const bool ended = waitFor(
            [&] {
                hear();
                return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
            },
            timeoutMs);
        if (!ended) {
            TerminateProcess(process_, 1);
            WaitForSingleObject(process_, INFINITE);
        }
        // What it wrote last, up to the end of the pipe, which its end closed.
        while (take(4096) > 0) { }
        hear();
        DWORD status = STILL_ACTIVE;
        GetExitCodeProcess(process_, &status);
        return status;
    }

private:
    // Reads at most `most` bytes of the asker's output, waiting for them; how many it read.
    DWORD take(DWORD most)
    {
        std::string bytes(most, '\0');
        DWORD read = 0;
        if (!ReadFile(output_, bytes.data(), most, &read, nullptr))
            return 0;
        pending_.append(bytes, 0, read);
        return read;
    }

    HANDLE process_ = nullptr;
    DWORD thread_ = 0;
    HANDLE output_ = nullptr;
    std::string pending_;
    Heard heard_;
};

// How long the asker may take to hear something: under qemu-i386 a million characters take a while.
constexpr int hearingTime = 60000;

// The asker of the test that runs, and what it has heard so far.
Asker* asker = nullptr;
const Heard& heard()
{
    return asker->hear();
}

class AssistiveWalkTest : public testing::Test {
protected:
    void SetUp() override
    {
        asker_ = std::make_unique<Asker>();
        asker = asker_.get();
        ASSERT_TRUE(asker->started()) << "assistive_asker did not start: " << GetLastError();
        ASSERT_TRUE(waitFor([] { return heard().ready; }, hearingTime))
            << "assistive_asker did not set its hook";
    }

    void TearDown() override
    {
        if (asker->started()) {
            EXPECT_EQ(asker->stop(hearingTime), 0u);
        }
        const Heard& all = heard();
        std::vector<std::string> kinds = all.faults;
        std::sort(kinds.begin(), kinds.end());
        kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
        std::string listed;
        for (const std::string& kind : kinds)
            listed += "\n  " + kind;
        EXPECT_TRUE(all.faults.empty()) << all.faults.size() << " questions unanswered:" << listed;
        // Events, objects that answered every question, questions left to Wine's window objects,
        // objects unheard because their window had gone or was going.
        int events = 0;
        int answered = 0;
        int leftToWine = 0;
        int gone = 0;
        EXPECT_EQ(
            std::sscanf(all.counts.c_str(), "%d %d %d %d", &events, &answered, &leftToWine, &gone),
            4)
            << "the asker's counts: '" << all.counts << "'";
        EXPECT_GT(events, 0);
        EXPECT_GT(answered, 0);
        std::printf("the asker heard %d events, %d objects answered every question, %d questions "
                    "were left to Wine's window objects, %d objects went unheard as their "
                    "windows went\n",
            events, answered, leftToWine, gone);
        asker = nullptr;
        asker_.reset();
    }

    // Opens the box that `fail` throws from "--", waits for the asker to have read `message` in it
    // while it is up, answers it, and checks that the window answers the next click.
    static void readWhileOpen(const std::function<void()>& fail, const std::wstring& message)
    {
        const TNotifyEvent saved = Form1->Button2->OnClick;
        Form1->Button2->OnClick = [&](TObject*) { fail(); };
        // Wine's oleacc names a window with at most the first 1,023 characters of its text,
        // where Windows names it with the whole: at least that start is read, and nothing else.
        const std::size_t wholeFrom = std::min<std::size_t>(message.size(), 1023);
        const auto readWhole = [&] {
            return !heard().boxes.empty() && heard().boxes.back().size() >= wholeFrom
                && message.starts_with(heard().boxes.back());
        };
        bool read = false;
        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button2->Handle()); },
            [&] { read = waitFor(readWhole, hearingTime); });
        Form1->Button2->OnClick = saved;
        EXPECT_TRUE(box.shown);
        EXPECT_TRUE(read) << "the asker read " << heard().boxes.size() << " boxes, the last of "
                          << (heard().boxes.empty() ? 0 : heard().boxes.back().size())
                          << " characters";

        typeInto(*Form1->Edit1, L"7");
        typeInto(*Form1->Edit2, L"2");
        click(Form1->Button2->Handle());
        EXPECT_EQ(Form1->Edit3->Text(), "5");
    }

private:
    std::unique_ptr<Asker> asker_;
};

TEST_F(AssistiveWalkTest, HearsEachAnswerOnceAndOnlyTheBoxOfAFailure)
{
    typeInto(*Form1->Edit1, L"2");
    typeInto(*Form1->Edit2, L"3");
    click(Form1->Button1->Handle());
    click(Form1->Button1->Handle());

    typeInto(*Form1->Edit2, L"abc");
    const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button1->Handle()); },
        [] { waitFor([] { return !heard().boxes.empty(); }, hearingTime); });
    EXPECT_TRUE(box.shown);
    typeInto(*Form1->Edit2, L"4");
    click(Form1->Button3->Handle());
    EXPECT_EQ(Form1->Edit3->Text(), "8");
    // Where Windows has UI Automation's notifications, the answer is told through them, which
    // no WinEvent hook receives.
    if (!hasNotifications()) {
        ASSERT_TRUE(waitFor([] { return heard().answers.size() == 3; }, hearingTime));
        EXPECT_EQ(heard().answers, (std::vector<std::wstring> { L"5", L"5", L"8" }));
    }
    EXPECT_EQ(
        heard().boxes, std::vector<std::wstring> { L"'abc' is not a valid floating point value." });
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
}

} // namespace
