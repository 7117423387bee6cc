/*
 * Gathers the sprite paths in one place, so that the code that builds a widget and the code that
 * later changes its face name the same picture.
 */
#pragma once

/// The sprites by which the HUD's widgets show their state.
namespace hud_art {

// Off comes first and on second, which fits `wiperCount` as an index: it is 1 while the wipers
// run.
inline constexpr const char* wiperBtnSprites[] = {"hud/wiper_off", "hud/wiper_on"};
inline constexpr char AutomaticBrakeSprite[] = "hud/brake_automatic";
inline constexpr char ManualBrakeSprite[] = "hud/brake_manual";

inline constexpr char seatBeltOffSprite[] = "hud/belt_off";
inline constexpr char seatBeltOnSprite[] = "hud/belt_on";
inline constexpr char seatBeltOffSpriteBlink[] = "hud/belt_blink_dark";
inline constexpr char seatBeltOnSpriteBlink[] = "hud/belt_blink_lit";
inline constexpr char engineStoppedSprite[] = "hud/engine_stopped";
inline constexpr char engineStartedSprite[] = "hud/engine_started";

inline constexpr char headlightOff[] = "hud/lights_off_night";
inline constexpr char headlightOffDay[] = "hud/lights_off_day";
inline constexpr char headlightDipper[] = "hud/lights_dipped_night";
inline constexpr char headlightDipperDay[] = "hud/lights_dipped_day";
// High beam has a single face for night and day, while off and dipped have one for each.
inline constexpr char headlightUpper[] = "hud/lights_high";
/// The main light switch: off by night and by day, or on.
inline constexpr char headlightSwitchOff[] = "hud/headlights_switch_off_night";
inline constexpr char headlightSwitchOffDay[] = "hud/headlights_switch_off_day";
inline constexpr char headlightSwitchOn[] = "hud/headlights_switch_on";

inline constexpr char rewardNotificationPanel[] = "hud/notice_reward";
inline constexpr char penaltyNotificationPanel[] = "hud/notice_penalty";

// Green stands for three or more lives, yellow for two, red for the last one and gray for a lost
// one. In valet parking a single life is green.
inline constexpr char damageGreen[] = "hud/life_green";
inline constexpr char damageYellow[] = "hud/life_yellow";
inline constexpr char damageRed[] = "hud/life_red";
inline constexpr char damageGray[] = "hud/life_gray";
inline constexpr char starSprite[] = "ui/icons/star";

}  // namespace hud_art
