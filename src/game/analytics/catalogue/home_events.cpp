/*
 * Reports what the player does on the chapter screens and in the popups around them: choosing a
 * chapter, tapping missions and icons, and answering promotions and connection notices. Each
 * function builds one event, mixing its arguments with the current mode and level. Where the
 * caller gives no source, two helpers work it out, one from the active scene and the other from
 * the text in openworldEventsLevelSource. Both must therefore be asked before the scene or that
 * text changes.
 */
#include "game/analytics/catalogue/home_events.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/analytics/catalogue/common_parameters.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/enums.h"
#include "game/core/constants/progress.h"

using namespace VNLGameConstants;
using common_parameters::LockState;

namespace VNLFirebaseEventsManager {
namespace {

std::string PromoSource() {
    // Every scene other than the chapter selection counts as the end of a level.
    return scenes::Active() == "ChapterSelect" ? "auto" : "levelend";
}

std::string EntrySource() {
    // The words are searched for anywhere in the text and the first in this order wins, so a text
    // with both "levelend" and "pause" gives "pause". A text with none of them, an empty one
    // included, gives "home".
    for (const char* word : {"pause", "levelend", "ingame"}) {
        if (openworldEventsLevelSource.find(word) != std::string::npos) return word;
    }
    return "home";
}

}  // namespace

void SelectChapter(const std::string& chapterName, bool chapterState, const std::string& action,
                   const std::string& source, const std::string& eventType) {
    AnalyticsEvent event("select_chapter");
    event.Add("content_name", chapterName).Add("chapter_state", LockState(chapterState));
    event.AddIfGiven("action", action).AddIfGiven("source", source).AddIfGiven("events_type", eventType);
    // Free mode reports no level with the chapter.
    if (!play_context::IsFreeMode()) event.Level();
    event.Send();
}

void SelectChapterFromEntryPass(const std::string& chapterName, bool chapterState, const std::string& action,
                                const std::string& buttonName) {
    LogError(Format("firebase event Lvlsource:: {0}", openworldEventsLevelSource));
    AnalyticsEvent event("select_chapter");
    // Here "content_name" is the chapter played last and "item_name" the one being chosen, whereas
    // SelectChapter puts the chosen chapter in "content_name".
    event.Add("content_name", LastPlayedChapterName).Add("item_name", chapterName);
    event.Add("chapter_state", LockState(chapterState));
    // The test is on the chapter played last, not on the current mode, so that the level belongs
    // to the chapter named in "content_name".
    if (LastPlayedChapter.Get() != ChapterMode::FREE) event.Level();
    event.AddIfGiven("button_name", buttonName).AddIfGiven("action", action).Add("source", EntrySource()).Send();
}

void DisplayUpdatePopupFirebaseEvent(const std::string& paraName, const std::string& paraValue) {
    // The name of the parameter comes from the caller; when it is empty, no event is made at all.
    if (!paraName.empty()) AnalyticsEvent("display_update_popup").AddIfGiven(paraName, paraValue).LeaveOpen();
}

void TapMission(bool isUnlocked, int missionNo) {
    AnalyticsEvent event("tap_missions");
    event.Add("action", "tap").Add("state", LockState(isUnlocked)).Add("mission_no", missionNo).Send();
}

void TapInstaIcon(const std::string& source, int countCoins) {
    AnalyticsEvent event("tap_insta_icon");
    // A count of 0 or less is left out, so a tap that brings no coins has no "count_coins".
    event.Add("source", source).Add("action", "tap").AddIfPositive("count_coins", countCoins).Send();
}

void DisplayFeaturePromoPopup(int index, const std::string& /*content*/, const std::string& popupName) {
    // The index is part of the event's name: 2 gives "display_feature_promo_popup_2". Each new
    // index thus makes a new event, and the tap must be reported with the same index to pair with
    // it.
    AnalyticsEvent event(fmt::format("display_feature_promo_popup_{}", index));
    event.DetailedMode().Add("popup_name", popupName).Add("source", PromoSource());
    event.Level().Add("action", "shown").Send();
}

void TapFeaturePromoPopup(int index, const std::string& /*content*/, const std::string& popupName,
                          const std::string& buttonName) {
    AnalyticsEvent event(fmt::format("tap_feature_promo_popup_{}", index));
    event.DetailedMode().Add("popup_name", popupName).Add("action", "tap").Add("source", PromoSource());
    event.Level().Add("button_name", buttonName).Send();
}

void DisplayOWCityEvent(const std::string& action, const std::string& btnName) {
    AnalyticsEvent("display_ow_city").AddIfGiven("button_name", btnName).City().Add("action", action).Send();
}

void TrigerNoAdsNoInternetFirebaseEvent(const std::string& action, const std::string& buttonName) {
    AnalyticsEvent event("display_no_internet");
    // NoInternetEvent reports under this same event name. This one carries a fixed source and the
    // level, the other the open-world details and no source.
    event.Add("action", action).Add("button_name", buttonName).Add("source", "chapter_select").Mode().Level().Send();
}

void NoInternetEvent(const std::string& action, const std::string& btnName) {
    AnalyticsEvent event("display_no_internet");
    event.Mode().OpenWorldInfo().AddIfGiven("button_name", btnName).Add("action", action).Send();
}

}  // namespace VNLFirebaseEventsManager
