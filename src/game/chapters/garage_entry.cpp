/*
 * Turns one described entry into the garage into its steps: keep and report the source, ask
 * whether to go on, mark the way back, then load the scene.
 */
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
    // With an empty source, `addToReport` and `sendAtOnce` have no effect either.
    if (!from.source.empty()) {
        GarageSource = std::string(from.source);
        AnalyticsEvent report("open_garage");
        // `reportedAs` changes only the report; `GarageSource` still holds `source`.
        report.Add("source", std::string(from.reportedAs.empty() ? from.source : from.reportedAs));
        if (from.addToReport) from.addToReport(report);
        if (from.sendAtOnce) {
            report.Send();
        } else {
            report.LeaveOpen();
        }
    }
    if (from.goesOn && !from.goesOn()) return;
    for (bool* flag : {from.screenFlag, from.alsoFlag}) {
        if (flag) *flag = true;
    }
    if (!from.comingFrom.empty()) garageComingFrom = std::string(from.comingFrom);
    if (from.beforeLoad) from.beforeLoad();
    scenes::Load(sceneNameGarage);
}

}  // namespace garage_entry
