#pragma once

#include <string>

#include "engine/base/enum_names.h"

/// The names under which interstitials are asked for, by mode, city and screen.
namespace InterstitialPlacements {

inline constexpr char Scolvar_Ingame[] = "int_scolvar_ingame";
inline constexpr char Scolvar_Endscreen[] = "int_scolvar_endscrn";
inline constexpr char Scolvar_Revive[] = "int_scolvar_revive";
inline constexpr char Challenge_Endscreen[] = "int_challenges_endscrn";
inline constexpr char Challenges_Ingame[] = "int_challenges_ingame";
inline constexpr char Challenges_Revive[] = "int_challenges_revive";
inline constexpr char OW_LA_Ingame[] = "int_ow_la_ingame";
inline constexpr char OW_LA_Endscreen[] = "int_la_ow_endscrn";
inline constexpr char OW_LA_Revive[] = "int_ow_la_revive";
inline constexpr char OW_DC_Ingame[] = "int_ow_dc_ingame";
inline constexpr char OW_LA_CountDown_Ingame[] = "int_ow_la_ad_badge_ingame";
inline constexpr char OW_DC_CountDown_Ingame[] = "int_ow_dc_ad_badge_ingame";
inline constexpr char OW_DC_Endscreen[] = "int_ow_dc_endscrn";
inline constexpr char OW_DC_Revive[] = "int_ow_dc_revive";
inline constexpr char OW_LA_Extreme_Ingame[] = "int_ow_la_extreme_ingame";
inline constexpr char OW_LA_Extreme_Endscreen[] = "int_ow_la_extreme_endscrn";
inline constexpr char OW_LA_Extreme_Revive[] = "int_ow_la_extreme_revive";
inline constexpr char OW_LA_Passenger_Ingame[] = "int_ow_la_psngr_ingame";
inline constexpr char OW_LA_Passenger_Endscreen[] = "int_ow_la_psngr_endscrn";
inline constexpr char OW_LA_Passenger_Revive[] = "int_ow_la_psngr_revive";
inline constexpr char OW_DC_Passenger_Ingame[] = "int_ow_dc_psngr_ingame";
inline constexpr char OW_DC_Passenger_Endscreen[] = "int_ow_dc_psngr_endscrn";
inline constexpr char OW_DC_Passenger_Revive[] = "int_ow_dc_psngr_revive";
inline constexpr char OW_LA_SC_Ingame[] = "int_ow_la_speed_ingame";
inline constexpr char OW_LA_SC_Endscreen[] = "int_ow_la_speed_endscrn";
inline constexpr char OW_LA_SC_Revive[] = "int_ow_la_speed_revive";
inline constexpr char OW_LA_VP_Ingame[] = "int_ow_la_vallet_ingame";
inline constexpr char OW_LA_VP_Endscreen[] = "int_ow_la_vallet_endscrn";
inline constexpr char OW_LA_VP_Revive[] = "int_ow_la_vallet_revive";
inline constexpr char OW_Entry_Pass_Timer[] = "int_home_entry_pass_timer";
inline constexpr char OW_Feature_Promo_Popup[] = "int_ow_feature_promo_pop_up";
inline constexpr char OW_DC_VP_Ingame[] = "int_ow_dc_vallet_ingame";
inline constexpr char OW_DC_VP_Endscreen[] = "int_ow_dc_vallet_endscrn";
inline constexpr char OW_DC_VP_Revive[] = "int_ow_dc_vallet_revive";

/// The end screen of a lesson or a challenge; empty in the other modes.
std::string GetLevelEndPlacementID();
/// The end screen of the ride or event that runs in free drive; else empty.
std::string GetEndScreenPlacementID();
/// The lose screen of the event that runs in free drive; else empty.
std::string GetReviveScreenPlacementID();

}  // namespace InterstitialPlacements

/// What a screen offers a break with: the placement, and the button that led there.
struct InterstitialRequest {
    std::string placement;
    std::string button;
};

/// The promotion buttons of the open-world feature popups.
NAMED_ENUM(FeaturePromoButton, ow_investment, ow_speed_control, ow_extreme_drive, ow_vallet_parking, ow_passenger)

/// The breaks of the screens around free drive, whose placement follows from where the player is.
namespace InterstitialRequests {

/// Driving in through the entry pass.
InterstitialRequest EntryPassDrive();
/// The next challenge, from a challenge's reward screen or the ride reward screen once the car is back on the road.
InterstitialRequest NextChallenge();
/// The next challenge, from a challenge's lose screen.
InterstitialRequest NextChallengeAfterLoss();
InterstitialRequest FeaturePromo(FeaturePromoButton button);

}  // namespace InterstitialRequests

/// The names under which rewarded videos are asked for.
namespace RewardedPlacements {

inline constexpr char Unlock_Chapter_Home[] = "unlock_chapter_home";
inline constexpr char Ow_Entry_Pass_Home[] = "ow_entry_pass_home";
inline constexpr char Revive_Chapter[] = "revive_chapter";
inline constexpr char Revive_Ow_La_City[] = "revive_ow_la_city";
inline constexpr char Revive_Ow_Dc_City[] = "revive_ow_dc_city";
inline constexpr char Test_Drive_Garage[] = "test_drive_garage";
inline constexpr char Test_Drive_Chapter[] = "test_drive_chapter";
inline constexpr char Test_Drive_Ow_La_City[] = "test_drive_ow_la_city";
inline constexpr char Test_Drive_Ow_Dc_City[] = "test_drive_ow_dc_city";
inline constexpr char Unlock_Car_Ow_La_City[] = "unlock_car_ow_la_city";
inline constexpr char Unlock_Car_Ow_Dc_City[] = "unlock_car_ow_dc_city";
inline constexpr char Unlock_Car_Chapter[] = "unlock_car_chapter";
inline constexpr char Continue_Driving_Ow_La_City[] = "continue_driving_ow_la_city";
inline constexpr char Continue_Driving_Ow_Dc_City[] = "continue_driving_ow_dc_city";
inline constexpr char Unlock_Car_Garage[] = "unlock_car_garage";
inline constexpr char Rwd_Multiplier_Chapter[] = "rwd_multiplier_chapter";
inline constexpr char Rwd_Multiplier_Ow_La_City[] = "rwd_multiplier_ow_la_city";
inline constexpr char Rwd_Multiplier_Ow_Dc_City[] = "rwd_multiplier_ow_dc_city";
inline constexpr char Reset_Timer_Free[] = "reset_timer_free";
inline constexpr char Double_Rwd_Spinwheel[] = "double_rwd_spinwheel";
inline constexpr char Skip_Level_Chapter[] = "skip_level_chapter";
inline constexpr char Cop_Bust_Chapter[] = "cop_bust_chapter";
inline constexpr char Customisation_Garage[] = "customisation_garage";
inline constexpr char Skiplevel_Vipcrate[] = "skiplevel_vipcrate";
inline constexpr char Double_Rwd_Vipcrate[] = "double_rwd_vipcrate";
inline constexpr char Double_Rwd_Freecrate[] = "double_rwd_freecrate";
inline constexpr char Insufficnt_Coins_Chapter[] = "insufficnt_currency_chapter";
inline constexpr char Insufficnt_Coins_Car[] = "insufficnt_currency_car";
inline constexpr char Insufficnt_Coins_Custmztn[] = "insufficnt_currency_custmztn";
inline constexpr char Mltplr_Mission_Cmpltd_Chapter[] = "mltplr_mission_cmpltd_chapter";
inline constexpr char Insufficnt_Currency_Spinwheel[] = "insufficnt_currency_spinwheel";
inline constexpr char Insufficnt_Currency_Store[] = "insufficnt_currency_store";
inline constexpr char unlock_spinwheel[] = "reduce_timer_spinwheel";
inline constexpr char test_drive_ow_la_city_ingame[] = "test_drive_ow_la_city_ingame";
inline constexpr char test_drive_ow_dc_city_ingame[] = "test_drive_ow_dc_city_ingame";

std::string GetUnlockCarPlacement();
/// For the test drives that the level end offers.
std::string GetTestDrivePlacement();

}  // namespace RewardedPlacements
