#pragma once

#include <array>
#include <map>

#include "engine/net/http.h"
#include "engine/scene/component.h"

/// Keeps the pictures of the hub's six tiles of other games up to date with the remote list: after remote
/// configuration has been applied it downloads each slot whose picture address changed, keeps it as a PNG file in the
/// data folder with the slot's link and campaign in the preferences, and then raises `MoreGamesDataReady`. The hub
/// reads only that cache. One lasts for the run, beside the first scene's services.
class DynamicAlsoPlay : public Component {
public:
    static constexpr int kSlots = 6;

    static inline Ref<DynamicAlsoPlay> alsoPlay;

    std::array<http::Transfer, kSlots> imgLinks;  ///< The download of each slot's picture while it runs.
    std::map<int, std::string> savedAlsoPlays;    ///< The one encoded picture being written.

    /// The cached picture of slot 1 to 6.
    static std::string PicturePath(int slot);

    void OnCreate() override;
    /// Refreshes only when the device is online now; offline, this run keeps the cache as it is.
    void OnStart() override;

    Routine FetchPromoData_alsoplay();

private:
    /// Downloads and keeps one slot, unless its picture is current or cannot be had.
    Routine RefreshSlot(int slot, std::string imageUrl, std::string clickUrl, std::string campaign);
};
