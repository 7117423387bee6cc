#pragma once

#include <functional>
#include <string_view>

class AnalyticsEvent;

/// The way into the garage from a screen that leads there.
namespace garage_entry {

/// Where the garage is opened from, and what that screen does on the way in.
struct From {
    /// Kept as `GarageSource`, and the "open_garage" report's source. Empty for an entry that keeps no source and
    /// reports nothing (the level-won screen's).
    std::string_view source;
    std::string_view comingFrom;  ///< `garageComingFrom`, which leads the garage back; empty leaves it as it is.
    bool* screenFlag = nullptr;   ///< The flag of the screen it is opened from (`GarageFromLevelEnd`, ...), set.
    bool* alsoFlag = nullptr;     ///< A second flag, set after the first: the level-won screen is a level end too.
    std::string_view reportedAs;  ///< The report's source where it is not `source`.
    bool sendAtOnce = false;      ///< The report goes out at once, not when the next event begins.
    /// Adds the report's parameters after the source (the pause's place in the level and its mode).
    std::function<void(AnalyticsEvent&)> addToReport;
    /// Asked once the report is made: false ends the entry there, with the source kept but no flag set and no garage
    /// (the hub's, while the catalogue is not loaded).
    std::function<bool()> goesOn;
    /// What the screen does once the entry is marked and before the garage loads (the reports of the level it leaves).
    std::function<void()> beforeLoad;
};

/// Keeps the source and reports "open_garage" (left pending unless `sendAtOnce`), asks `goesOn`, sets the screen's
/// flags and the way back, runs `beforeLoad` and loads the garage.
void Open(const From& from);

}  // namespace garage_entry
