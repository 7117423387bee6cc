#pragma once

#include "engine/base/enum_names.h"

/// Free drive as the first half sees it: its time of day, whether it is being played, and the promotion that started
/// it. None of it is stored.
namespace VNLGameConstants {

NAMED_ENUM(FreeDriveMode, DAY, DUSK, NIGHT)

inline FreeDriveMode CurFreeDriveMode = FreeDriveMode::DAY;
inline bool isPlayingFreeDrive = false;
inline bool OWEventPanelAutoOpened = false;

// The promotion from which free drive was started.
inline bool cameFromGarageRentalPopup = false;
inline bool cameFromPassengerPromoPopup = false;
inline bool cameFromSpeedControlPromoPopup = false;
inline bool cameFromValetParkingPromoPopup = false;

/// Free drive is the mode and its level controller exists.
bool IsFreeDrive();
bool IsInGameBannerShowInFreeDrive();
bool IsPassengerMissionAndFreeModeActive();

}  // namespace VNLGameConstants
