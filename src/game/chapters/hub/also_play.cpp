/*
 * Fills the six tiles of the other games and answers taps on them. Built-in pictures go up first;
 * downloaded ones are read from files, checked, decoded and put over them only as a complete set.
 * What fails the check or the decoding is dropped through `DynamicAlsoPlay::Forget`. A tap takes
 * its address and campaign from the preference store, with the built-in game as the fallback,
 * opens the address and reports the tap.
 */
#include "game/chapters/hub/also_play.h"

#include "engine/net/intake.h"
#include "engine/render/picture_intake.h"
#include "engine/storage/files.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/date_master.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/level_select/level_start.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/promotion/cross/also_play_cache.h"
#include "game/promotion/cross/promotion_data.h"
#include "game/promotion/promotion_links.h"

using namespace VNLGameConstants;

namespace {

/// The slot's downloaded picture, decoding; none when there is none. One whose header is no picture's is forgotten.
std::optional<pictures::Later> DownloadedPicture(int slot) {
    std::optional<std::string> bytes = files::Read(DynamicAlsoPlay::PicturePath(slot));
    if (!bytes) return std::nullopt;
    // This looks at the header before any decoding begins; a file that passes can still fail to
    // decode, which `SetAlsoPlayData` handles.
    if (!intake::CheckPicture(*bytes).empty()) {
        DynamicAlsoPlay::Forget(slot);
        return std::nullopt;
    }
    return std::make_optional<pictures::Later>(std::move(*bytes), DynamicAlsoPlay::kTileFit);
}

void ReportTap(int slot, const std::string& campaign) {
    AnalyticsEvent("tap_promotions")
        .Add("campaignid", campaign)
        .Add("slot", slot)
        .Add("action", "tap")
        .Add("campaign_type", "moregames")
        .Add("session", SessionCounter)
        .Add("days_since_install", DateMaster::DayNumber())
        .Add("content_name", LastUnlockedChapter)
        .Add("level", std::to_string(lastPlayedLevelInt()))
        .Send();
    AnalyticsEvent("cross_promotion")
        .Add("campaignid", campaign)
        .Add("slot", std::to_string(slot))
        .Add("action", "tap")
        .Add("session", SessionCounter)
        .Add("days_since_install", DateMaster::DayNumber())
        .Add("content_name", LastUnlockedChapter)
        .Add("last_unlocked_level", std::to_string(prefs::GetInt(LastUnlockedLevel.Key(), 1)))
        .Send();
}

}  // namespace

AlsoPlayTiles::Game AlsoPlayTiles::BuiltIn(int slot) {
    const AlsoPlayDataClass& games = AlsoPlayDataClass::qmrtz_DefaultAlsoPlayDataClass();
    return {games.Image(slot), games.Url(slot), games.Campaign(slot)};
}

Routine AlsoPlayTiles::SetAlsoPlayData(bool forceLocal) {
    for (int i = 0; i < kSlots; ++i) {
        tiles[i]->sprite = BuiltIn(i + 1).image;
        // Clears a downloaded picture set by an earlier run, so that the built-in one shows again.
        tiles[i]->texture = nullptr;
    }
    if (forceLocal) co_return;
    std::vector<std::pair<int, pictures::Later>> decoding;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (std::optional<pictures::Later> picture = DownloadedPicture(slot)) decoding.emplace_back(slot, *picture);
    }
    const Ref<AlsoPlayTiles> self(this);
    std::vector<TexturePtr> downloaded;
    for (const auto& [slot, picture] : decoding) {
        co_await picture;
        // The component may be destroyed during the wait, and then `tiles` must not be touched.
        if (!self) co_return;
        if (picture.Get().picture) {
            downloaded.push_back(picture.Get().picture);
        } else {
            DynamicAlsoPlay::Forget(slot);
        }
    }
    // With five of six decoded, the built-in pictures stay. A full set also makes the indices
    // right: slots were gathered in order, so `downloaded[2]` is slot 3's.
    if (std::ssize(downloaded) != kSlots) co_return;
    for (int i = 0; i < kSlots; ++i) tiles[i]->texture = downloaded[i];
}

void AlsoPlayTiles::promoClick(int slot) {
    if (slot == 1 && level_start::IsFirstHubChoice())
        AnalyticsEvent("ftue").Add("chapter_select", "also_play").LeaveOpen();
    // Offline, the address is not opened and `ReportTap` is not reached.
    if (!IsInternetAvailable()) return ShowNoInternetPopup();
    const Game builtIn = BuiltIn(slot);
    promotion_links::Open(prefs::GetString(Format("also_play_click_url_{0}", slot), builtIn.clickAddress));
    ReportTap(slot, prefs::GetString(Format("also_play_campaign_{0}", slot), builtIn.campaign));
}
