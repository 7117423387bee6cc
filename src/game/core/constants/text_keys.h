/*
 * Holds translation keys, not the words a player reads; a key has to be passed through the
 * translation lookup before it is shown.
 */
#pragma once

#include <array>

/// Keys of the texts that several folders show.
namespace VNLGameConstants {

inline constexpr char GetNoInternetLocaliseKey[] = "NoInternet.Text";
inline constexpr char GetNoInternetDescriptionLocaliseKey[] = "NoInternet.SwitchOn.Text";
inline constexpr char GetOkButtonLocaliseKey[] = "Button.Ok";
inline constexpr char GetFeedbackSuccessTitleLocaliseKey[] = "FeedbackScreen.SuccessPopUp.Title.Text";
inline constexpr char GetFeedbackSuccessDescriptionLocaliseKey[] = "FeedbackScreen.SuccessPopUp.Message.Text";
inline constexpr std::array GetLocaliseTextKeyForTheCarDamage{"Notification.CarRuin.Text",
                                                              "Notification.GottenHurt.Text"};
// The array's size is deduced from its initialiser, so a fifth key would join the random pick for
// free videos without any other edit.
inline constexpr std::array upsellsTestDriveBtnTexts{"TestDriveIt.Text", "LetsDrive.Text", "GoForIt.Text",
                                                     "RideIt.Text"};

}  // namespace VNLGameConstants
