#pragma once

#include <string>

#include "game/ads/ad_type.h"

struct _DynamicCarProperties;

/// The analytics of the revive popup.
namespace revive_reports {

void Popup(const std::string& action, const std::string& button, const std::string& offeredCar = "");
/// The way back to the city, with the player's own car, or with none when the catalogue does not know it.
void GoingBackPopup(const _DynamicCarProperties* currentCar);
/// As the popup of a ride, which a free drive reports whether or not a ride runs.
void FreeDrivePopup(const std::string& action, const std::string& button);
void RevivePaid(const std::string& placement, AdType type);
void ContinuePaid(const std::string& placement);

// The "end_level" of each way out of a free drive.
void EndedByContinuing();
void EndedBySkipping();
void EndedByGoingBack();

}  // namespace revive_reports
