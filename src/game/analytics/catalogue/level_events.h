#pragma once

#include <string>

#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/event_words.h"

struct ReportedCar;

namespace VNLFirebaseEventsManager {

/// The word for what runs in the open world ("valet_parking", "passenger", ...), else empty.
std::string GetOwEventName();

/// Reports the start of a level when the current car is on a paid-for test drive.
void FireStartLevelTestDriveEventIfPossible();
void FireEndLevelTestDriveEvent();
/// The control settings, whenever a level ends or is abandoned.
void GetEndLevelControlsFirebaseEvent(const std::string& end_reason);
/// The same, after the parameters that the caller has already put into `event` (named "get_end_level_controls").
void GetEndLevelControlsFirebaseEvent(const std::string& end_reason, AnalyticsEvent event);
inline void GetEndLevelControlsFirebaseEvent(event_words::EndReason end_reason) {
    GetEndLevelControlsFirebaseEvent(EnumName(end_reason));
}

void DisplayLevelIntro(const std::string& action);
void FTUETutorialEvent(const std::string& action);
void RevivePopupShown(const std::string& action, const std::string& end_reason, const std::string& car_name);
void DisplayRevivePopup(const std::string& action, const ReportedCar& car, const std::string& button_name,
                        const std::string& testDiveCarName);
void DisplayInGamePopUp(const std::string& action, const std::string& popupName, const std::string& popupText);
/// `notificationType` is the name of the notice's kind.
void DisplayInGameMissedPopUp(const std::string& action, const std::string& popupName,
                              const std::string& notificationType, const std::string& event_name);
void DisplayInterimRightPanelFirebaseEvent(const std::string& action, const std::string& panelRight,
                                           const std::string& buttonName, int multipler, const std::string& state);
void AbondonOpenWorld(const std::string& action, const std::string& btnName, const std::string& source);

void ScreenButtonTap(const std::string& buttonName, const std::string& source);
void ScreenButtonTapFirebaseEventUpdated(const std::string& buttonName, const std::string& source = "levelend");
void RespawnFirebaseEvent(int spawnCounter);

/// First-time steps. The caller decides what is first; each event stays pending until another begins.
void FTUEChapterName(const std::string& chapter_name);
void FTUETapLevel1(const std::string& chapter_name);
void FTUEStartLevel1(const std::string& chapter_name);
void FTUEEndLevel1(const std::string& chapter_name);

}  // namespace VNLFirebaseEventsManager
