#include "game/chapters/garage_entry.h"

#include <string>

#include "engine/scene/scenes.h"
#include "game/analytics/analytics_event.h"
#include "game/cars/garage/garage_state.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/scene_names.h"

namespace garage_entry {

void Open(const From& from) {
    using namespace VNLGameConstants;
    if (from.screenFlag) *from.screenFlag = true;
    if (!from.comingFrom.empty()) garageComingFrom = std::string(from.comingFrom);
    GarageSource = std::string(from.source);
    const std::string_view reported = from.reportedAs.empty() ? from.source : from.reportedAs;
    AnalyticsEvent("open_garage").Add("source", std::string(reported)).LeaveOpen();
    scenes::Load(sceneNameGarage);
}

}  // namespace garage_entry
