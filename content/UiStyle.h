/*
 * Holds the interface's palette and text sizes as compile-time constants, with no state or logic
 * of its own. UiKit draws its button captions and window titles with values from here, so changing
 * one alters those wherever UiKit builds them.
 */
#pragma once
// The interface's colours and text sizes, in one place so screens match.

#include "platform/core/Color.h"

namespace tw {

struct UiStyle {
    static constexpr Color kInk = Color::Rgb(0x141a22);
    // The second argument is the opacity, so this black lets most of what lies beneath show
    // through.
    static constexpr Color kShadow = Color::Rgb(0x000000, 0.35f);
    static constexpr Color kRim = Color::Rgb(0x0d1218);
    static constexpr Color kPanelTop = Color::Rgb(0x34465a);
    static constexpr Color kPanelBottom = Color::Rgb(0x1f2b38);
    static constexpr Color kCellTop = Color::Rgb(0x56728f);
    static constexpr Color kCellBottom = Color::Rgb(0x31465c);
    static constexpr Color kAccent = Color::Rgb(0xe8891c);
    static constexpr Color kAccentLight = Color::Rgb(0xffc35a);
    static constexpr Color kAccentDark = Color::Rgb(0x9a5210);
    static constexpr Color kSkyTop = Color::Rgb(0x243a55);
    static constexpr Color kSkyBottom = Color::Rgb(0x7a9bb0);
    static constexpr Color kHillTop = Color::Rgb(0x4d5e3a);
    static constexpr Color kHillBottom = Color::Rgb(0x2c3624);
    static constexpr Color kText = Color::Rgb(0xf4f1e8);
    static constexpr Color kTextDim = Color::Rgb(0xb8c4d0);
    static constexpr Color kGold = Color::Rgb(0xffd15a);

    static constexpr float kTitleSize = 64;
    static constexpr float kHeadingSize = 44;
    // UiKit::AddButton gives captions this size whatever the button's height; a narrow face needs
    // its label adjusted through CaptionOf.
    static constexpr float kButtonSize = 34;
    static constexpr float kBodySize = 28;
};

}  // namespace tw
