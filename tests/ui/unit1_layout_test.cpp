// The table made of the real Unit1.ui holds what the Designer form says.

#include "ui/Unit1_layout.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string_view>

namespace {

using namespace std::string_view_literals;

TEST(Unit1LayoutTest, HoldsTheWindowAsTheFormSays)
{
    const ui::FormLayout& form = ui::Unit1::Form;
    EXPECT_EQ(form.name, "TForm1");
    EXPECT_EQ(form.outerRect, (ui::Rect { 455, 210, 551, 325 }));
    EXPECT_EQ(form.caption, "Калькулятор");
    EXPECT_EQ(form.color, (ui::Rgb { 200, 70, 15 }));
    EXPECT_EQ(form.fontFamily, "MS Sans Serif");
    EXPECT_EQ(form.fontPixelSize, 11);
    ASSERT_EQ(form.controls.size(), 10u);
    EXPECT_EQ(form.controls.front().name, "Label1");
    EXPECT_EQ(form.controls.back().name, "Button1");
    EXPECT_TRUE(std::ranges::equal(form.tabOrder,
        std::array {
            "Edit1"sv, "Edit2"sv, "Edit3"sv, "Button2"sv, "Button3"sv, "Button4"sv, "Button1"sv }));
}

TEST(Unit1LayoutTest, HoldsAButtonAsTheFormSays)
{
    const ui::ControlLayout& button = ui::Unit1::Button3;
    EXPECT_EQ(button.name, "Button3");
    EXPECT_EQ(button.kind, ui::ControlKind::Button);
    EXPECT_EQ(button.rect, (ui::Rect { 176, 160, 57, 33 }));
    EXPECT_EQ(button.text, "x");
    EXPECT_EQ(button.hint, "Умножение");
    EXPECT_EQ(button.cursor, TCursor::crCross);
    EXPECT_EQ(button.tabPosition, 4);
    // No font of its own: the window's.
    EXPECT_EQ(button.fontFamily, "MS Sans Serif");
    EXPECT_EQ(button.fontPixelSize, 11);
    EXPECT_EQ(button.color, std::nullopt);
    EXPECT_EQ(button.buddy, "");
}

TEST(Unit1LayoutTest, HoldsALabelAsTheFormSays)
{
    const ui::ControlLayout& label = ui::Unit1::Label3;
    EXPECT_EQ(label.kind, ui::ControlKind::Label);
    EXPECT_EQ(label.rect, (ui::Rect { 208, 104, 57, 24 }));
    EXPECT_EQ(label.text, "Ответ");
    EXPECT_EQ(label.color, (ui::Rgb { 0, 255, 0 }));
    EXPECT_EQ(label.fontColor, (ui::Rgb { 255, 255, 0 }));
    EXPECT_EQ(label.fontPixelSize, 19);
    EXPECT_EQ(label.tabPosition, std::nullopt);
    EXPECT_EQ(label.buddy, "Edit3");
    EXPECT_EQ(label.hint, "");
}

} // namespace
