#pragma once

#include <string>

namespace VNLFirebaseEventsManager {

void SelectChapter(const std::string& chapterName, bool chapterState, const std::string& action,
                   const std::string& source, const std::string& eventType = "");
/// Free drive is entered through the entry pass, the pause screen or the garage.
void SelectChapterFromEntryPass(const std::string& chapterName, bool chapterState, const std::string& action,
                                const std::string& buttonName);
/// Adds one parameter to the update popup's event, which stays pending.
void DisplayUpdatePopupFirebaseEvent(const std::string& paraName, const std::string& paraValue);
void TapMission(bool isUnlocked, int missionNo);
void TapInstaIcon(const std::string& source, int countCoins = 0);
/// The popup's `content` is not reported.
void DisplayFeaturePromoPopup(int index, const std::string& content, const std::string& popupName);
void TapFeaturePromoPopup(int index, const std::string& content, const std::string& popupName,
                          const std::string& buttonName);
/// The city choice shows or is tapped.
void DisplayOWCityEvent(const std::string& action, const std::string& btnName);

/// The no-internet notices of the hub and the city choice.
void TrigerNoAdsNoInternetFirebaseEvent(const std::string& action, const std::string& buttonName);
/// The general no-internet popup.
void NoInternetEvent(const std::string& action, const std::string& btnName);

}  // namespace VNLFirebaseEventsManager
