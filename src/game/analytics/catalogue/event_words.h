#pragma once

#include <string>

#include "engine/base/enum_names.h"

/// The words with which screens tell the catalogue what happened. The reports have always carried them spelt so,
/// misspellings too, and the dashboards count them by these names: never correct one.
namespace event_words {

/// Why a level or an open-world run ended or was given up ("end_reason").
NAMED_ENUM(EndReason, win, slow_speed, pause_restart, abondon_pause_home, abondon_pause_level_select,
           abondon_pause_restart, abondon_pause_garage, abandoned_pause_garage, pause_back_to_openworld,
           abandon_review_testdrive, abondon_revive_back_to_ow, abondon_broken_rules, abondon_ingame_car_icon,
           pause_setting_moregames)

/// The watch-video buttons ("button_name" of "tap_video_button").
NAMED_ENUM(VideoButton, color_video, decal_video, rim_video, spoiler_video, neon_video, entry_pass_video,
           double_coin_video, passenger_double_coins_video, revive_video, spinwheel_double_it_video, skip_timer,
           car_unlock_video, test_drive_car_video, vip_crate_video, free_crate_video, free_crate_double_video,
           vip_crate_double_video, mission_reward_double)

/// The customisation popups that show a whole range of one option ("type").
NAMED_ENUM(CustomisationPopup, police_decals, neon_spectrum, color_spectrum)

/// The ride intro's answers and the ride reward screen's buttons ("action" and "button_name").
NAMED_ENUM(RideAnswer, lets_go, not_interested, back_to_openworld, garage, learn_road_signs, next_passenger)

/// The open-world features that a promotion popup leads to.
NAMED_ENUM(PromotedFeature, passenger, valet_parking, speed_control, investment, extreme_drive)

/// The level-start event of a speed-control challenge is "start_level" followed by this.
inline constexpr char SpeedControlLevelStart[] = "_SpeedControl";
/// The source of the entry pass's drive button.
inline constexpr char EntryPassSource[] = "entrypass";

/// The source of a chapter chosen from a promotion popup.
inline std::string FeaturePromoSource(PromotedFeature feature) {
    return "featurepromo_ow_" + EnumName(feature);
}

/// The source of an offer made at a map marker, by the marker's icon word.
inline std::string MarkerSource(const std::string& iconWord) {
    return "ingame_marker_" + iconWord;
}

}  // namespace event_words
