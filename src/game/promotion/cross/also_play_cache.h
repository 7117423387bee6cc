#pragma once

#include <array>
#include <map>

#include "engine/base/math.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"

/// Keeps the pictures of the hub's six tiles of other games up to date with the remote list: after remote
/// configuration has been applied it downloads each slot whose picture address changed, keeps it as a PNG file in the
/// data folder with the slot's link and campaign in the preferences, and then raises `MoreGamesDataReady`. The hub
/// reads only that cache. One lasts for the run, beside the first scene's services.
class DynamicAlsoPlay : public Component {
public:
    static constexpr int kSlots = 6;
    /// The largest a tile's picture is drawn: a bigger one is shrunk to this as it is decoded.
    static constexpr glm::ivec2 kTileFit{512, 512};

    static inline Ref<DynamicAlsoPlay> alsoPlay;

    /// The download of each slot's picture while it runs.
    http::Transfer imgLink01, imgLink02, imgLink03, imgLink04, imgLink05, imgLink06;
    std::map<int, std::string> savedAlsoPlays;  ///< The one encoded picture being written.

    /// The cached picture of slot 1 to 6.
    static std::string PicturePath(int slot);
    /// A cached picture that does not decode: its file and its address go, so that the next refresh fetches it again.
    static void Forget(int slot);

    void OnCreate() override;
    /// Refreshes only when the device is online now; offline, this run keeps the cache as it is.
    void OnStart() override;

    Routine FetchPromoData_alsoplay();

protected:
    /// The download field of slot 1 to 6.
    http::Transfer& ImgLink(int slot);
    /// Downloads slot `slot`'s picture and keeps it as its file, unless it cannot be had; true once it is written.
    Routine DownloadSlot(int slot, std::string imageUrl, bool& written);
    /// Downloads and keeps one slot, unless its picture is current or cannot be had.
    Routine RefreshSlot(int slot, std::string imageUrl, std::string clickUrl, std::string campaign);
};

/// The older cache, which asks our content service for the list itself instead of waiting for remote configuration.
/// It keeps the pictures and links of the slots, without their campaigns, and raises no ready flag for the hub: only
/// a flag a slot, set when the slot is absent, current or written.
class DynamicAlsoPlayOld : public DynamicAlsoPlay {
public:
    static inline Ref<DynamicAlsoPlayOld> alsoPlay;
    static inline bool AlsoPlay_1_Loaded = false, AlsoPlay_2_Loaded = false, AlsoPlay_3_Loaded = false,
                       AlsoPlay_4_Loaded = false, AlsoPlay_5_Loaded = false, AlsoPlay_6_Loaded = false;
    /// The flag of slot 1 to 6.
    static bool& AlsoPlayLoaded(int slot);

    void OnCreate() override;
    void OnStart() override;

    Routine FetchPromoData_alsoplay();
};
