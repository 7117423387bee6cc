#pragma once

#include <string>
#include <string_view>

#include "game/analytics/event_value.h"

namespace VNLFirebaseEventsManager {

/// Appends the city and, where there is one, the running feature, its event and its passenger.
void AddOpenWorldEventDetailsToList(EventPairs& list);

/// Play starts: the wallet, the controls, the car and the running challenge event.
void StartLevelEvent();
/// Free drive goes on after a ride or an ad break.
void StartLevelEventCustom(const EventPairs& customParameters = {});
/// The modes are named as the weather names its presets ("DAY", "DUSK", "DAY_NIGHT_CYCLE", ...).
void TapModesTray(std::string_view defaultMode, std::string_view changedMode, int lastModePlayTime);
/// A city is driven for the first time.
void OpenWorldFTUEStartEvent(const std::string& eventName);

void CityDownLoadEvent(const std::string& source, const std::string& sourceType, const std::string& contentName,
                       const std::string& action, const std::string& status);
/// `downloadedSize` is the progress text of the download dialog; empty when none is open.
void CityDownLoadCancelFirebaseEvent(const std::string& btnName, const std::string& action,
                                     const std::string& downloadedSize = "");
void InGameUpsellFirebaseEvent(const std::string& action);
void OpenWorldTestDrivePopupEvent(const std::vector<std::string>& carsList, const std::string& action,
                                  const std::string& btnName, const std::string& source);

}  // namespace VNLFirebaseEventsManager
