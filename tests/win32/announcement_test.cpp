// A screen reader is told of the answer after each click that writes one, without the focus
// moving, and of nothing but the error box after a click that fails. Windows 10 (1709 and later)
// tells it with UI Automation's notification, which Wine does not have; everywhere else, Wine
// included, the answer field raises the live-region-changed event, which a screen reader's hook
// receives, as the hook here does.

#include "win32/wide_text.h"
#include "window_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace window_test;

namespace {

constexpr DWORD EventObjectLiveRegionChanged = 0x8019;

// What a screen reader's hook received: for each live region that changed, its window and the
// text it read there at that moment.
std::vector<std::pair<HWND, std::wstring>> heard;

// The test's own marker, an event on a child of the window that the calculator never raises,
// and whether the hook has heard it.
constexpr LONG MarkerChild = 0x7A11;
bool markerHeard = false;

void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (event != EventObjectLiveRegionChanged || object != OBJID_CLIENT)
        return;
    if (window == Form1->Handle() && child == MarkerChild)
        markerHeard = true;
    else if (child == CHILDID_SELF)
        heard.emplace_back(window, textOf(window));
}

// Raises the marker and waits until the hook hears it: a hook hears events in the order they were
// raised, so by then it has heard everything the window raised before, and nothing more is due.
void hearAllSoFar()
{
    markerHeard = false;
    NotifyWinEvent(EventObjectLiveRegionChanged, Form1->Handle(), OBJID_CLIENT, MarkerChild);
    ASSERT_TRUE(waitFor([] { return markerHeard; }, 5000)) << "the hook never heard the marker";
}

class AnnouncementTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (hasNotifications())
            GTEST_SKIP() << "this Windows has UI Automation's notifications, which no hook sees";
        hook_ = SetWinEventHook(EventObjectLiveRegionChanged, EventObjectLiveRegionChanged, nullptr,
            hear, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_TRUE(hook_);
        typeInto(*Form1->Edit1, L"2");
        typeInto(*Form1->Edit2, L"3");
        click(Form1->Button1->Handle());
        hearAllSoFar();
        heard.clear();
    }

    void TearDown() override
    {
        if (hook_)
            UnhookWinEvent(hook_);
    }

private:
    HWINEVENTHOOK hook_ = nullptr;
};

TEST_F(AnnouncementTest, SpaceOnPlusToldOfTheAnswerWithoutMovingTheFocus)
{
    press(VK_SPACE);
    hearAllSoFar();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, Form1->Edit3->Handle());
    EXPECT_EQ(layer::utf8Text(heard[0].second), "5");
    EXPECT_EQ(GetFocus(), Form1->Button1->Handle());

    // The same answer again is told again: the click still answered.
    press(VK_SPACE);
    hearAllSoFar();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], heard[0]);
}

TEST_F(AnnouncementTest, AFailingClickTellsOnlyTheErrorBox)
{
    for (const std::wstring first : { L"abc", L"1" }) {
        typeInto(*Form1->Edit1, first);
        typeInto(*Form1->Edit2, first == L"1" ? L"0" : L"1");
        const ErrorBoxSeen box = answerErrorBox([] { click(Form1->Button4->Handle()); });
        hearAllSoFar();
        EXPECT_TRUE(box.shown);
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(Form1->Edit3->Text(), "5");
    }
}

} // namespace
