#include "game/chapters/hub/also_play.h"

#include "engine/net/intake.h"
#include "engine/storage/files.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/date_master.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/level_select/level_start.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/promotion/cross/promotion_data.h"
#include "game/promotion/promotion_links.h"

using namespace VNLGameConstants;

namespace {

TexturePtr DownloadedPicture(int slot) {
    const std::optional<std::string> bytes = files::Read(files::DataPath(Format("alsoPlayImg_{0}.alsoplay", slot)));
    return bytes && intake::CheckPicture(*bytes).empty() ? Texture::Decode(*bytes) : nullptr;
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

void AlsoPlayTiles::SetAlsoPlayData(bool forceLocal) {
    std::vector<TexturePtr> downloaded;
    for (int slot = 1; slot <= kSlots && !forceLocal; ++slot) {
        if (const TexturePtr picture = DownloadedPicture(slot)) downloaded.push_back(picture);
    }
    for (int i = 0; i < kSlots; ++i) {
        tiles[i]->sprite = BuiltIn(i + 1).image;
        tiles[i]->texture = std::ssize(downloaded) == kSlots ? downloaded[i] : nullptr;
    }
}

void AlsoPlayTiles::promoClick(int slot) {
    if (slot == 1 && level_start::IsFirstHubChoice())
        AnalyticsEvent("ftue").Add("chapter_select", "also_play").LeaveOpen();
    if (!IsInternetAvailable()) return ShowNoInternetPopup();
    const Game builtIn = BuiltIn(slot);
    promotion_links::Open(prefs::GetString(Format("also_play_click_url_{0}", slot), builtIn.clickAddress));
    ReportTap(slot, prefs::GetString(Format("also_play_campaign_{0}", slot), builtIn.campaign));
}
