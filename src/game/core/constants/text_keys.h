#pragma once

#include <array>

/// Keys of the texts that several folders show.
namespace VNLGameConstants {

inline constexpr char GetLocaliseSwitchHeadLightForClearViewRoadSignTextKey[] = "Night.Caution.Text";
inline constexpr char GetLocaliseSwitchOnAvoidAccidentsTextKey[] = "Night.Caution2.Text";
inline constexpr char GetDoubleLineCrossedLocaliseKey[] = "DoubleLineCrossed.Text";
inline constexpr char GetInfoColliderTextLocaliseKey[] = "Info.Collider.Text";
inline constexpr char GetYouNeedToParkReverseLocaliseKey[] = "Notification.ReverseOnly.Text";
inline constexpr char GetEmergencySignalLocaliseKey[] = "Notification.EmergencySignal.Text";
inline constexpr char GetSpeedLimitFailWhenYouMissTheSpeedLimitSignLocaliseKey[] =
    "Notification.SpeedLimitLoseLife.Text";
inline constexpr char GetLastLifeLocaliseKey[] = "Notification.LastLife.Text";
inline constexpr char GetWatchItLoseLifeIfDontFollowRoadSignLocaliseKey[] = "Notification.LifeLoseDontFollowSign.Text";
inline constexpr char GetWatchItLoseLifeIfMissRoadSignLocaliseKey[] = "Notification.LifeLoseMissSign.Text";
inline constexpr char GetNoInternetLocaliseKey[] = "NoInternet.Text";
inline constexpr char GetNoInternetDescriptionLocaliseKey[] = "NoInternet.SwitchOn.Text";
inline constexpr char GetOkButtonLocaliseKey[] = "Button.Ok";
inline constexpr char GetFeedbackSuccessTitleLocaliseKey[] = "FeedbackScreen.SuccessPopUp.Title.Text";
inline constexpr char GetFeedbackSuccessDescriptionLocaliseKey[] = "FeedbackScreen.SuccessPopUp.Message.Text";
inline constexpr char GetNoVideoLocaliseKey[] = "NoVideo.Text";
inline constexpr char GetTryAgainLaterLocaliseKey[] = "TryAgainLater.Text";
inline constexpr char GetBlueprintDescriptionLocaliseKey[] = "IAP.BluePrintsReward";
inline constexpr char GetKeysDescriptionLocaliseKey[] = "IAP.KeysReward";
inline constexpr char GetVIPPackDescriptionLocaliseKey[] = "Store.CarsChaptersCustomisationAndNoAds.Text";
inline constexpr char GetVIPPackDynamicDescriptionLocaliseKey[] = "Store.CarsChaptersCustomisationAndNoAdsDynamic.Text";
inline constexpr std::array GetLocaliseTextKeyForTheCarDamage{"Notification.CarRuin.Text",
                                                              "Notification.GottenHurt.Text"};
inline constexpr std::array upsellsTestDriveBtnTexts{"TestDriveIt.Text", "LetsDrive.Text", "GoForIt.Text",
                                                     "RideIt.Text"};

inline constexpr char GetNotEnoughKeyForCarDescriptionLocaliseKey[] = "NotEnoughKeys.CarDescription.Text";
inline constexpr char GetNotEnoughKeyForCarColorDescriptionLocaliseKey[] = "NotEnoughKeys.ColorDescription.Text";
inline constexpr char GetNotEnoughKeyForCarDecalDescriptionLocaliseKey[] = "NotEnoughKeys.DecalDescription.Text";
inline constexpr char GetNotEnoughKeyForCarNeonDescriptionLocaliseKey[] = "NotEnoughKeys.NeonDescription.Text";
inline constexpr char GetNotEnoughKeyForCarRimDescriptionLocaliseKey[] = "NotEnoughKeys.RimDescription.Text";
inline constexpr char GetNotEnoughKeyForCarSpoilerDescriptionLocaliseKey[] = "NotEnoughKeys.SpoilerDescription.Text";
inline constexpr char GetNotEnoughBlueprintForCarDescriptionLocaliseKey[] = "NotEnoughBlueprint.CarDescription.Text";
inline constexpr char GetNotEnoughBlueprintForCarColorDescriptionLocaliseKey[] =
    "NotEnoughBlueprint.ColorDescription.Text";
inline constexpr char GetNotEnoughBlueprintForCarDecalDescriptionLocaliseKey[] =
    "NotEnoughBlueprint.DecalDescription.Text";
inline constexpr char GetNotEnoughBlueprintForCarNeonDescriptionLocaliseKey[] =
    "NotEnoughBlueprint.NeonDescription.Text";
inline constexpr char GetNotEnoughBlueprintForCarRimDescriptionLocaliseKey[] = "NotEnoughBlueprint.RimDescription.Text";
inline constexpr char GetNotEnoughBlueprintForCarSpoilerDescriptionLocaliseKey[] =
    "NotEnoughBlueprint.SpoilerDescription.Text";
inline constexpr char GetNotEnoughCoinForCarDescriptionLocaliseKey[] = "NotEnoughCoins.CarDescription.Text";
inline constexpr char GetNotEnoughCoinForCarColorDescriptionLocaliseKey[] = "NotEnoughCoins.ColorDescription.Text";
inline constexpr char GetNotEnoughCoinForCarDecalDescriptionLocaliseKey[] = "NotEnoughCoins.DecalDescription.Text";
inline constexpr char GetNotEnoughCoinForCarNeonDescriptionLocaliseKey[] = "NotEnoughCoins.NeonDescription.Text";
inline constexpr char GetNotEnoughCoinForCarRimDescriptionLocaliseKey[] = "NotEnoughCoins.RimDescription.Text";
inline constexpr char GetNotEnoughCoinForCarSpoilerDescriptionLocaliseKey[] = "NotEnoughCoins.SpoilerDescription.Text";

inline constexpr char LanguageNameJapanese[] = "Japanese";
inline constexpr char LanguageNameThai[] = "Thai";
inline constexpr char LanguageNameArabic[] = "Arabic";

}  // namespace VNLGameConstants
