// The table made of the real Unit1.ui holds the window written out by hand in unit1_expected.h,
// every control and every value of it.

#include "ui/Unit1_layout.h"
#include "unit1_expected.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// What the table must say for `colour`: a colour of the window's own as it stands; a system
// colour as none, since each toolkit has its own.
std::optional<common::Rgb> tableColour(const expected::Colour& colour)
{
    if (const auto* own = std::get_if<common::Rgb>(&colour))
        return *own;
    return std::nullopt;
}

TEST(Unit1LayoutTest, HoldsTheWindow)
{
    const common::FormLayout& form = ui::Unit1::Form;
    const expected::Form& want = expected::Form1;
    EXPECT_EQ(form.name, want.name);
    EXPECT_EQ(form.outerRect, want.outer);
    EXPECT_EQ(form.caption, want.caption);
    EXPECT_EQ(form.color, want.colour);
    EXPECT_EQ(form.fontFamily, want.font.family);
    EXPECT_EQ(form.fontPixelSize, want.font.pixelHeight);
    // The window's text colour is the system's, which the table leaves to each toolkit.
    EXPECT_EQ(want.font.colour, expected::Colour(expected::SystemColour::clWindowText));
}

TEST(Unit1LayoutTest, HoldsEveryControlInItsOrder)
{
    const auto& controls = ui::Unit1::Form.controls;
    ASSERT_EQ(controls.size(), expected::Controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const common::ControlLayout& entry = controls[i];
        const expected::Control& want = expected::Controls[i];
        SCOPED_TRACE(std::string(want.name));
        EXPECT_EQ(entry.name, want.name);
        EXPECT_EQ(entry.kind, want.kind);
        EXPECT_EQ(entry.rect, want.rect);
        EXPECT_EQ(entry.text, want.text);
        EXPECT_EQ(entry.color, tableColour(want.colour));
        EXPECT_EQ(entry.fontColor, tableColour(want.font.colour));
        EXPECT_EQ(entry.fontFamily, want.font.family);
        EXPECT_EQ(entry.fontPixelSize, want.font.pixelHeight);
        EXPECT_EQ(entry.hint, want.hint);
        EXPECT_EQ(entry.cursor, want.cursor);
        EXPECT_EQ(entry.tabPosition, want.tabOrder);
    }
}

TEST(Unit1LayoutTest, TabVisitsTheControlsInTheirTabOrder)
{
    std::vector<const expected::Control*> reached;
    for (const expected::Control& want : expected::Controls)
        if (want.tabOrder)
            reached.push_back(&want);
    std::ranges::sort(reached, {}, [](const expected::Control* c) { return *c->tabOrder; });
    std::vector<std::string_view> order;
    for (const expected::Control* want : reached)
        order.push_back(want->name);
    EXPECT_TRUE(std::ranges::equal(ui::Unit1::Form.tabOrder, order));
}

TEST(Unit1LayoutTest, EachLabelNamesTheFieldBesideIt)
{
    for (const auto& [label, field] :
        { std::pair { "Label1", "Edit1" }, { "Label2", "Edit2" }, { "Label3", "Edit3" } }) {
        const auto& controls = ui::Unit1::Form.controls;
        const auto entry = std::ranges::find(controls, std::string_view(label),
            [](const common::ControlLayout& c) { return c.name; });
        ASSERT_NE(entry, controls.end()) << label;
        EXPECT_EQ(entry->buddy, field);
    }
}

} // namespace
