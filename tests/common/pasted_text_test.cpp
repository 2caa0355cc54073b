// What a single-line field keeps of a paste, in the characters of either toolkit.

#include "common/pasted_text.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

TEST(PastedTextTest, KeepsEverythingUpToTheFirstLineBreak)
{
    const struct {
        std::u16string_view pasted;
        std::u16string_view kept;
    } cases[] = {
        { u"12,5", u"12,5" }, { u"12\n34", u"12" }, { u"12\r\n34", u"12" },
        { u"12\r34\n56", u"12" }, // a bare "\r" breaks the line too
        { u"\n12", u"" }, { u"", u"" },
        { u"1\u2028"
          u"2",
            u"1\u2028"
            u"2" }, // only "\n" and "\r" end a field's line
    };
    for (const auto& c : cases) {
        EXPECT_EQ(common::firstLine(c.pasted), c.kept);
        // Windows holds text as wchar_t: the same rule there.
        const std::wstring wide(c.pasted.begin(), c.pasted.end());
        EXPECT_EQ(common::firstLine(std::wstring_view(wide)).size(), c.kept.size());
    }
}

} // namespace
