/*
 * Runs the level end's promotion panel. Each time the panel is enabled, it names its entries,
 * reads the stored position, fills picture and title from the entry found there, reports the
 * showing and stores the position for the next time. A tap reports the same entry, which prInfo
 * holds in between, and then asks for free drive through a callback.
 */
#include "game/promotion/feature/game_over_promo_upsell.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/home_events.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/openworld/free_drive_state.h"
#include "game/promotion/chapters_link.h"
#include "game/promotion/feature/feature_promotions.h"

using namespace VNLGameConstants;

namespace {

/// The event names of the entries, in the order of the promotion ids.
const std::vector<std::string>& EventNames() {
    // Built at the first call, not during static initialisation. A name's index here is the id of
    // its entry in `promos`, so both lists must keep the same order.
    static const std::vector<std::string> names{passengerEventName, valetParkingName, speedControlName, "investments",
                                                stuntsEventName};
    return names;
}

}  // namespace

void GameOverPromoUpsell::OnStart() {
    if (promoBtn) promoBtn->clicked.Add(*this, &GameOverPromoUpsell::promoClicked);
}

void GameOverPromoUpsell::OnEnable() {
    // The names have to be filled in before the next call, which copies an entry into prInfo, name
    // included. The double bound lets either list be the shorter one.
    for (size_t id = 0; id < promos.size() && id < EventNames().size(); ++id) promos[id].eventName = EventNames()[id];
    AttemptToShowFeaturePromoPopup();
}

// With a total of 4 the divisor is 3, so the position runs 0, 1, 2 and then 3 mod 3 = 0. A total
// of 2 divides by 1 and stays at 0; a total of 1 divides by 0 and falls to the finite check.
int GameOverPromoUpsell::NextPosition(int shown, int total) {
    // The remainder is taken in floating point, as the stored position always was; a divisor of 0 gives no number,
    // which must not reach an int.
    const float remainder = std::fmod(static_cast<float>(shown + 1), static_cast<float>(total - 1));
    return std::isfinite(remainder) ? static_cast<int>(remainder) : 0;
}

void GameOverPromoUpsell::AttemptToShowFeaturePromoPopup() {
    if (!IsInternetAvailable()) PromosToShow = GetPromosList();
    totalPromos = static_cast<int>(PromosToShow.size());
    promoOrderList = PromosToShowInOrder;

    // A longer remote list can carry the stored position past the end of the order.
    int shown = promosShown;
    // With six listed promotions NextPosition can store 4, which lies outside an order of four
    // entries, so the walk begins again at 0.
    if (shown < 0 || shown >= std::ssize(promoOrderList)) shown = 0;
    const int id = promoOrderList.at(shown);
    // Leaving here keeps the earlier prInfo and the stored position as they were.
    if (id < 0 || id >= std::ssize(promos)) return LogError(Format("No feature promotion {0} on the panel", id));
    prInfo = promos.at(id);
    if (promoImg) promoImg->sprite = prInfo.promoPic;
    if (titleText) {
        titleText->text = text::Upper(Tr(prInfo.titleDetials));
        titleText->key = prInfo.titleDetials;
    }
    OWPromoFirebaseEvent(prInfo, "shown", "");
    promosShown = NextPosition(shown, totalPromos);
}

std::vector<int> GameOverPromoUpsell::GetPromosList() {
    const std::vector<std::string> texts = FeaturePromoList;
    if (texts.empty()) return PromosToShow;  // The remote configuration named no promotions.
    if (std::optional<std::vector<int>> ids = FeaturePromotion::ParseIds(texts)) return *ids;
    LogError(Format("Error in Promos List Use default :: {0}", texts.size()));
    return PromosToShow;
}

// A stored order is returned without comparing it with `PromosToShow`, so a later change to that
// list does not cause a new draw.
std::vector<int> GameOverPromoUpsell::RandomList() {
    if (prefs::Has(promosListOrder.Key())) return promosListOrder;
    const std::vector<int> order = FeaturePromotion::DrawOrder(PromosToShow, PromosToShow.size());
    promosListOrder = order;
    prefs::Save();
    return order;
}

void GameOverPromoUpsell::promoClicked() {
    OWPromoFirebaseEvent(prInfo, "tap", "drive");
    OpenFreeDrive(prInfo.eventName);
}

void GameOverPromoUpsell::OpenFreeDrive(const std::string& eventName) {
    LogError(Format("IsFree drive unlocked??{0}", FreeDriveUnlocked.Get()));
    LogError("OpenFreeDrive eventName: " + eventName);
    // These two features ask for LA; the others leave the city unchosen.
    const bool inLa = eventName == speedControlName || eventName == stuntsEventName;
    // Whichever feature the panel showed, free drive begins at the next valet-parking spot.
    cameFromValetParkingPromoPopup = true;
    VNLFirebaseEventsManager::SelectChapter("free_drive", true, "tap",
                                            "featurepromo_ow_" + eventName + "_gameOverUpsell");
    levelFromSource = GetCurrentChapterName() + "_levelend_leftpanel_" + eventName;
    // The flag and the source text are set above so that they are in place when the callback runs.
    // The callback may be unset, and then nothing is started here.
    if (PromotionAsks::startPastEntryPass)
        PromotionAsks::startPastEntryPass(inLa ? PromotionAsks::City::LA : PromotionAsks::City::Unchosen);
}

// The state is set before the load is requested, so it already holds when the scene comes up.
void GameOverPromoUpsell::OpenChapterSelect() {
    gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(sceneNameChapterSelect);
}

void GameOverPromoUpsell::OWPromoFirebaseEvent(const PromoInfo& promotion, const std::string& action,
                                               const std::string& buttonName) {
    // A showing passes an empty button name and a tap passes "drive". The entry's name gets a
    // prefix, so "investments" is reported as "ow_investments".
    LogError("firebase event display_levelend_leftpanel");
    AnalyticsEvent("display_levelend_leftpanel")
        .DetailedMode()
        .OpenWorldInfo()
        .Add("action", action)
        .AddIfGiven("button_name", buttonName)
        .Add("endscreen_popup_shown_left", "ow_" + promotion.eventName)
        .Send();
}
