#include "game/analytics/minimap_reports.h"

#include "engine/base/ref.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/navigation/minimap/minimap_links.h"

void JoinMinimapReports() {
    static bool joined = false;
    if (joined) return;
    joined = true;
    minimap::reported.Add(Forever(), [](const minimap::Report& report) {
        EventPairs pairs;
        for (const auto& [name, value] : report.parameters) pairs.push_back({name, value});
        VNLFirebaseHelper::LogFirebaseEvent(report.name, pairs);
    });
}
