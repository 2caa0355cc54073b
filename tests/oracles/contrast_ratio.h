#pragma once

#include "common/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <utility>

// How well a text can be read on its background, by WCAG 2's formulas, and what a caption's drawn
// pixels show: for the window tests of both toolkits, which read the colours from the screen.

// WCAG 2's relative luminance of an sRGB colour: 0 for black, 1 for white.
inline double relativeLuminance(common::Rgb color)
{
    const auto linear = [](std::uint8_t part) {
        const double value = part / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black and white). WCAG asks at
// least 4.5 of text of a normal size, and a high-contrast theme gives at least 7.
inline double contrastRatio(common::Rgb first, common::Rgb second)
{
    const double lighter = std::max(relativeLuminance(first), relativeLuminance(second));
    const double darker = std::min(relativeLuminance(first), relativeLuminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// What the pixels of a caption show.
struct CaptionColours {
    common::Rgb background; // the colour of most pixels
    common::Rgb text; // the colour that stands out most from it
    double ratio; // their contrast ratio; 1 where all pixels have one colour
};

// The colours of a caption read from its drawn `pixels`, in any order: the area of its text alone,
// with no frame or focus mark in it. A glyph smoothed into its background has pixels of every
// shade between the two; its darkest (or lightest) is the text's colour as drawn, or the nearest
// to it that a thin stroke reaches.
inline CaptionColours captionColours(std::span<const common::Rgb> pixels)
{
    const auto key
        = [](common::Rgb color) { return std::tuple(color.red, color.green, color.blue); };
    std::map<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>, std::pair<common::Rgb, int>>
        counts;
    for (const common::Rgb pixel : pixels) {
        auto& [color, count] = counts[key(pixel)];
        color = pixel;
        ++count;
    }
    CaptionColours seen { {}, {}, 1.0 };
    int most = 0;
    for (const auto& [_, colorAndCount] : counts)
        if (colorAndCount.second > most) {
            most = colorAndCount.second;
            seen.background = colorAndCount.first;
        }
    seen.text = seen.background;
    for (const auto& [_, colorAndCount] : counts) {
        const double ratio = contrastRatio(colorAndCount.first, seen.background);
        if (ratio > seen.ratio) {
            seen.ratio = ratio;
            seen.text = colorAndCount.first;
        }
    }
    return seen;
}
