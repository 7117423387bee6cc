#pragma once

#include "engine/base/color.h"

/// The look that all screens share. Sizes are canvas units: a screen is at least 1280 by 720 of them, and taller
/// (4:3) or wider (21:9) as the display has it.
namespace theme {

inline constexpr Color kNight = Color::Hex(0x070e24);      ///< Wells, tracks and scrims.
inline constexpr Color kNavy = Color::Hex(0x111f47);       ///< Panels.
inline constexpr Color kNavyLight = Color::Hex(0x1d3169);  ///< Cards on panels.
inline constexpr Color kSlate = Color::Hex(0x35508f);      ///< Secondary buttons.
inline constexpr Color kBlue = Color::Hex(0x2f8bf5);       ///< Selection and videos.
inline constexpr Color kAmber = Color::Hex(0xffb81f);      ///< The main action and coins.
inline constexpr Color kGreen = Color::Hex(0x25c06d);      ///< Owned, well done.
inline constexpr Color kRed = Color::Hex(0xf0484e);        ///< Penalties.
inline constexpr Color kPurple = Color::Hex(0xa56cf7);     ///< Keys.
inline constexpr Color kText = kWhite;
inline constexpr Color kMuted = Color::Hex(0xaebde6);
inline constexpr Color kOnAmber = Color::Hex(0x3a2400);
inline constexpr Color kHairline = kWhite.WithAlpha(0.14f);
inline constexpr Color kGlass = kNavy.WithAlpha(0.82f);  ///< Panels over the 3D view.
inline constexpr Color kScrim = kNight.WithAlpha(0.7f);

inline constexpr float kTight = 8, kGap = 16, kMargin = 24, kWide = 32;
inline constexpr float kRadius = 16, kPanelRadius = 24;
inline constexpr float kButtonHeight = 64, kButtonWidth = 192;
inline constexpr float kTopBarHeight = 96;

inline constexpr float kHeadingSize = 48, kTitleSize = 32, kLabelSize = 24, kBodySize = 22, kCaptionSize = 17;

/// Sorting orders of canvases.
inline constexpr int kHudOrder = 1, kScreenOrder = 10, kOverlayOrder = 30, kPopupOrder = 50, kLoadingOrder = 80,
                     kAlertOrder = 100;

}  // namespace theme
