// Which colours the window is painted in, in each mode of contrast, whatever the toolkit; and the
// measure of contrast the window suites read the drawn colours by.

#include "common/contrast.h"
#include "contrast_ratio.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

using common::ContrastMode;
using common::SystemColor;

// The colours differ from one another, so a background and a text colour returned in each other's
// place fail the comparison.
constexpr common::Rgb Brown { 200, 70, 15 };
constexpr common::Rgb LightCyan { 128, 255, 255 };
constexpr common::Rgb Red { 255, 0, 0 };

// A control of which only the kind and the colours matter here; the other values are fillers. A
// colour left at std::nullopt is one the layout does not set, which the rule then has to fill from
// the system.
common::ControlLayout control(common::ControlKind kind,
    std::optional<common::Rgb> color = std::nullopt,
    std::optional<common::Rgb> fontColor = std::nullopt)
{
    return { "Control1", kind, { 0, 0, 10, 10 }, "", color, fontColor, "MS Sans Serif", 11, "",
        TCursor::crDefault, std::nullopt, "" };
}

// Only a background can be given, so the tests expect the window's text to be the system's in both
// modes.
common::FormLayout form(common::Rgb color)
{
    return { "TForm1", { 0, 0, 100, 100 }, "", color, "MS Sans Serif", 11, {}, {} };
}

TEST(ContrastRuleTest, NormalKeepsTheLayoutsColours)
{
    EXPECT_EQ(common::windowColours(form(Brown), ContrastMode::Normal),
        (common::Colours { Brown, SystemColor::WindowText }));
    EXPECT_EQ(common::controlColours(
                  control(common::ControlKind::Label, LightCyan, Red), ContrastMode::Normal),
        (common::Colours { LightCyan, Red }));
}

TEST(ContrastRuleTest, HighGivesEveryLayoutColourToTheSystem)
{
    // The same inputs as in the Normal test, so the mode alone accounts for the different answer.
    EXPECT_EQ(common::windowColours(form(Brown), ContrastMode::High),
        (common::Colours { SystemColor::Window, SystemColor::WindowText }));
    EXPECT_EQ(common::controlColours(
                  control(common::ControlKind::Label, LightCyan, Red), ContrastMode::High),
        (common::Colours { SystemColor::Window, SystemColor::WindowText }));
}

TEST(ContrastRuleTest, WhatTheLayoutLeavesIsTheSystemsForTheKindInEitherMode)
{
    struct Case {
        common::ControlKind kind;
        common::Colours system;
    };
    // Each kind has its own pair of system colours, so a rule that used the window's pair for
    // everything would pass the label's row and fail the other two.
    const Case cases[] = {
        { common::ControlKind::Label, { SystemColor::Window, SystemColor::WindowText } },
        { common::ControlKind::Edit, { SystemColor::Field, SystemColor::FieldText } },
        { common::ControlKind::Button, { SystemColor::ButtonFace, SystemColor::ButtonText } },
    };
    for (const Case& row : cases)
        for (const ContrastMode mode : { ContrastMode::Normal, ContrastMode::High }) {
            // Packs kind and mode into one number for the failure message: with modes numbered 0
            // and 1, a trace of 5 means kind 2 in mode 1.
            SCOPED_TRACE(static_cast<int>(row.kind) * 2 + static_cast<int>(mode));
            EXPECT_EQ(common::controlColours(control(row.kind), mode), row.system);
        }
    // A label with a background of its own and the system's text keeps only what it has.
    EXPECT_EQ(common::controlColours(
                  control(common::ControlKind::Label, LightCyan), ContrastMode::Normal),
        (common::Colours { LightCyan, SystemColor::WindowText }));
}

TEST(ContrastRuleTest, HintsAreTheSystemsInEitherMode)
{
    for (const ContrastMode mode : { ContrastMode::Normal, ContrastMode::High })
        EXPECT_EQ(common::hintColours(mode),
            (common::Colours { SystemColor::Hint, SystemColor::HintText }));
}

// The figures the calculator's own colours measure, as WCAG 2's formula gives them.
TEST(ContrastRatioTest, MeasuresAsWcagDoes)
{
    struct Case {
        const char* what;
        common::Rgb text;
        common::Rgb background;
        // Rounded to three decimals, hence the tolerance of 0.001 in the checks.
        double ratio;
    };
    // Yellow on lime, worked through: the luminances are 0.2126 + 0.7152 = 0.9278 and 0.7152, so
    // the ratio is 0.9778 / 0.7652 = 1.278.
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
        // Swapping the colours must change nothing, since the lighter one is always divided by the
        // darker.
        EXPECT_NEAR(contrastRatio(row.background, row.text), row.ratio, 0.001);
    }
}

TEST(ContrastRatioTest, ReadsACaptionsColoursFromItsPixels)
{
    constexpr common::Rgb Black { 0, 0, 0 };
    constexpr common::Rgb White { 255, 255, 255 };
    constexpr common::Rgb Grey { 128, 128, 128 };
    // Mostly white, a stroke of black with a smoothed edge in greys.
    std::vector<common::Rgb> pixels(40, White);
    // The 40 white pixels outnumber these five, which makes white the background. Grey is as
    // frequent as black, so black can win as the text only by its contrast, not by its count.
    pixels.insert(pixels.end(), { Grey, Black, { 200, 200, 200 }, Grey, Black });
    const CaptionColours seen = captionColours(pixels);
    EXPECT_EQ(seen.background, White);
    EXPECT_EQ(seen.text, Black);
    EXPECT_NEAR(seen.ratio, 21.0, 0.001);
    // A thin stroke whose darkest pixel is only nearly black.
    std::vector<common::Rgb> thin(40, White);
    // A single pixel is enough to be taken as the text's colour when nothing else stands out more.
    thin.insert(thin.end(), { Grey, { 44, 44, 44 } });
    EXPECT_EQ(captionColours(thin).text, (common::Rgb { 44, 44, 44 }));

    // With one colour there is nothing to stand out: the text stays equal to the background and
    // the ratio keeps its starting value, so an exact comparison holds.
    const std::array<common::Rgb, 3> plain { Grey, Grey, Grey };
    EXPECT_EQ(captionColours(plain).ratio, 1.0);
}

} // namespace
