#include "game/analytics/minimap_reports.h"

#include <algorithm>

#include "engine/base/ref.h"
#include "engine/base/strings.h"
#include "game/analytics/catalogue/milestones.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/navigation/minimap/minimap_links.h"

namespace {

EventValue ValueOf(const minimap::Report& report, const std::string& name, const std::string& text) {
    if (std::ranges::find(report.wholeNumbers, name) == report.wholeNumbers.end()) return text;
    // Sent as the text where it is no whole number an int holds.
    if (const std::optional<int> number = ParseInt(text)) return *number;
    return text;
}

/// A built report joins the pending event a parameter at a time; the chapter's parameters go in where it marks them.
void SendBuilt(const minimap::Report& report) {
    const auto& parameters = report.parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto& [name, text] = parameters[i];
        const bool last = i + 1 == parameters.size();
        if (name == minimap::kChapterInfo) {
            VNLFirebaseHelper::LogChapterDependedInfo(report.name);
            continue;
        }
        VNLFirebaseHelper::LogFireBaseEvent(report.name, name, ValueOf(report, name, text), last && report.sent);
    }
}

}  // namespace

void JoinMinimapReports() {
    static bool joined = false;
    if (joined) return;
    joined = true;
    minimap::reported.Add(Forever(), [](const minimap::Report& report) {
        if (report.built) {
            SendBuilt(report);
            return;
        }
        EventPairs pairs;
        for (const auto& [name, value] : report.parameters) pairs.push_back({name, ValueOf(report, name, value)});
        VNLFirebaseHelper::LogFirebaseEvent(report.name, pairs);
    });
    minimap::levelStarted.Add(Forever(), [] { VNLFirebaseEventsManager::GetStartLevelEvent(); });
}
