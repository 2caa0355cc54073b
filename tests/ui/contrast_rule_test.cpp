// Which colours the window is painted in, in each mode of contrast, whatever the toolkit; and the
// measure of contrast the window suites read the drawn colours by.

#include "contrast_ratio.h"
#include "ui/contrast.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

using ui::ContrastMode;
using ui::SystemColor;

// The layout colours that the cases pass in. LightCyan and Red return in the contrast figures, as
// a background and its text.
constexpr ui::Rgb Brown { 200, 70, 15 };
constexpr ui::Rgb LightCyan { 128, 255, 255 };
constexpr ui::Rgb Red { 255, 0, 0 };

// Only the kind and the two colours vary between cases. A colour left out is std::nullopt, a
// layout that sets none, so control(kind) alone asks for nothing but the system's colours.
ui::ControlLayout control(ui::ControlKind kind, std::optional<ui::Rgb> color = std::nullopt,
    std::optional<ui::Rgb> fontColor = std::nullopt)
{
    return { "Control1", kind, { 0, 0, 10, 10 }, "", color, fontColor, "MS Sans Serif", 11, "",
        TCursor::crDefault, std::nullopt, "" };
}

// The form is given a background but no text colour, which is why the window cases expect
// WindowText in both modes.
ui::FormLayout form(ui::Rgb color)
{
    return { "TForm1", { 0, 0, 100, 100 }, "", color, "MS Sans Serif", 11, {}, {} };
}

TEST(ContrastRuleTest, NormalKeepsTheLayoutsColours)
{
    EXPECT_EQ(ui::windowColours(form(Brown), ContrastMode::Normal),
        (ui::Colours { Brown, SystemColor::WindowText }));
    EXPECT_EQ(
        ui::controlColours(control(ui::ControlKind::Label, LightCyan, Red), ContrastMode::Normal),
        (ui::Colours { LightCyan, Red }));
}

TEST(ContrastRuleTest, HighGivesEveryLayoutColourToTheSystem)
{
    EXPECT_EQ(ui::windowColours(form(Brown), ContrastMode::High),
        (ui::Colours { SystemColor::Window, SystemColor::WindowText }));
    EXPECT_EQ(
        ui::controlColours(control(ui::ControlKind::Label, LightCyan, Red), ContrastMode::High),
        (ui::Colours { SystemColor::Window, SystemColor::WindowText }));
}

TEST(ContrastRuleTest, WhatTheLayoutLeavesIsTheSystemsForTheKindInEitherMode)
{
    struct Case {
        ui::ControlKind kind;
        ui::Colours system;
    };
    // No row gives a colour of its own, so high contrast has nothing to replace and one expected
    // pair serves both modes.
    const Case cases[] = {
        { ui::ControlKind::Label, { SystemColor::Window, SystemColor::WindowText } },
        { ui::ControlKind::Edit, { SystemColor::Field, SystemColor::FieldText } },
        { ui::ControlKind::Button, { SystemColor::ButtonFace, SystemColor::ButtonText } },
    };
    for (const Case& row : cases)
        for (const ContrastMode mode : { ContrastMode::Normal, ContrastMode::High }) {
            // Tells the nested cases apart in a failure: if the modes count 0 and 1, kind 2 in
            // mode 1 traces as 5 and no other pair does.
            SCOPED_TRACE(static_cast<int>(row.kind) * 2 + static_cast<int>(mode));
            EXPECT_EQ(ui::controlColours(control(row.kind), mode), row.system);
        }
    // A label with a background of its own and the system's text keeps only what it has.
    EXPECT_EQ(ui::controlColours(control(ui::ControlKind::Label, LightCyan), ContrastMode::Normal),
        (ui::Colours { LightCyan, SystemColor::WindowText }));
}

TEST(ContrastRuleTest, HintsAreTheSystemsInEitherMode)
{
    for (const ContrastMode mode : { ContrastMode::Normal, ContrastMode::High })
        EXPECT_EQ(
            ui::hintColours(mode), (ui::Colours { SystemColor::Hint, SystemColor::HintText }));
}

// The figures the calculator's own colours measure, as WCAG 2's formula gives them.
TEST(ContrastRatioTest, MeasuresAsWcagDoes)
{
    struct Case {
        const char* what;
        ui::Rgb text;
        ui::Rgb background;
        double ratio;
    };
    // The ratio is (lighter luminance + 0.05) / (darker luminance + 0.05). Black on white gives
    // 1.05 / 0.05 = 21. Yellow has luminance 0.2126 + 0.7152 = 0.9278 and lime 0.7152, so their
    // ratio is 0.9778 / 0.7652 = 1.278.
    const Case cases[] = {
        { "black on white", { 0, 0, 0 }, { 255, 255, 255 }, 21.0 },
        { "the same colour", Red, Red, 1.0 },
        { "the answer's yellow on lime", { 255, 255, 0 }, { 0, 255, 0 }, 1.278 },
        { "the numbers' red on light cyan", Red, LightCyan, 3.364 },
        { "mid grey on white", { 118, 118, 118 }, { 255, 255, 255 }, 4.542 },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_NEAR(contrastRatio(row.text, row.background), row.ratio, 0.001);
        // Swapping text and background must give the same figure, as the lighter colour is the
        // numerator either way round.
        EXPECT_NEAR(contrastRatio(row.background, row.text), row.ratio, 0.001);
    }
}

TEST(ContrastRatioTest, ReadsACaptionsColoursFromItsPixels)
{
    constexpr ui::Rgb Black { 0, 0, 0 };
    constexpr ui::Rgb White { 255, 255, 255 };
    constexpr ui::Rgb Grey { 128, 128, 128 };
    // Mostly white, a stroke of black with a smoothed edge in greys.
    std::vector<ui::Rgb> pixels(40, White);
    // White fills 40 of the 45 pixels, so it is the background. Grey and Black come twice each, so
    // counting could not choose the text between them; the one that contrasts more with White is
    // expected.
    pixels.insert(pixels.end(), { Grey, Black, { 200, 200, 200 }, Grey, Black });
    const CaptionColours seen = captionColours(pixels);
    EXPECT_EQ(seen.background, White);
    EXPECT_EQ(seen.text, Black);
    EXPECT_NEAR(seen.ratio, 21.0, 0.001);
    // A thin stroke whose darkest pixel is only nearly black.
    std::vector<ui::Rgb> thin(40, White);
    // A single pixel is enough to be the text, and its own value is expected back, not pure black.
    thin.insert(thin.end(), { Grey, { 44, 44, 44 } });
    EXPECT_EQ(captionColours(thin).text, (ui::Rgb { 44, 44, 44 }));

    const std::array<ui::Rgb, 3> plain { Grey, Grey, Grey };
    // With one colour throughout, text and background coincide and the ratio is exactly 1, so no
    // tolerance is needed.
    EXPECT_EQ(captionColours(plain).ratio, 1.0);
}

} // namespace
