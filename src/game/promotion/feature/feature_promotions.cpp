#include "game/promotion/feature/feature_promotions.h"

#include <algorithm>
#include <set>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/analytics/catalogue/home_events.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/openworld/free_drive_state.h"
#include "game/promotion/chapters_link.h"

using namespace VNLGameConstants;

namespace FeaturePromotion {

const std::vector<Feature>& Features() {
    static const std::vector<Feature> features{
        {0, "UI/Popups/PassengerMissionPromoPopup", 1, "featurepromo_ow_passenger_system", passengerEventName,
         "ow_passenger", "passengerPopupShown", "ui/entry_pass/rides", "Events.List.DrivePassengers",
         "FeaturePromo.Passenger.Text", &cameFromPassengerPromoPopup, false, false},
        {1, "UI/Popups/OpenWorldValetParkingPromoPopup", 2, "featurepromo_ow_vallet_parking", valetParkingName,
         "ow_vallet_parking", "OpenWorldValetParkingPromoPopupShown", "events/intro_valet", "Events.List.ValetParking",
         "FeaturePromo.ValetParking.Text", &cameFromValetParkingPromoPopup, false, false},
        {2, "UI/Popups/OpenWorldSpeedLimitPromoPopup", 3, "featurepromo_ow_speed_control", speedControlName,
         "ow_speed_control", "OpenWorldSpeedLimitPromoPopupShown", "events/intro_speed", "Events.List.SpeedControl",
         "FeaturePromo.SpeedControl.Text", &cameFromSpeedControlPromoPopup, false, true},
        {3, "UI/Popups/OpenWorldInvestmentsPromoPopup", 4, "featurepromo_ow_investments", "investments",
         "ow_investment", "OpenWorldInvestmentsPromoPopupShown", "property/skyline", "FeaturePromo.Investments.Title",
         "FeaturePromo.Investments.Text", nullptr, true, true},
        {4, "UI/Popups/OpenWorldStuntsPromoPopup", 4, "featurepromo_ow_extreme_drive", stuntsEventName,
         "ow_extreme_drive", "OpenWorldStuntsPromoPopupShown", "events/intro_stunt", "Events.List.Stunts",
         "FeaturePromo.Stunts.Text", nullptr, false, true},
    };
    return features;
}

std::optional<std::vector<int>> ParseIds(const std::vector<std::string>& texts) {
    std::vector<int> ids;
    for (const std::string& text : texts) {
        const std::optional<int> id = ParseInt(text);
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

std::vector<int> DrawOrder(const std::vector<int>& ids, size_t length) {
    const std::set<int> distinct(ids.begin(), ids.end());
    length = std::min(length, distinct.size());
    std::vector<int> order;
    while (order.size() < length) {
        const int id = Rng().Pick(ids);
        if (std::ranges::find(order, id) == order.end()) order.push_back(id);
    }
    return order;
}

const Feature* FindFeature(int id) {
    const auto& features = Features();
    const auto found = std::ranges::find(features, id, &Feature::id);
    return found == features.end() ? nullptr : &*found;
}

void FeaturePromoPopup::OnCreate() {
    Popup::OnCreate();
    ShowedInThisSession = true;
    if (feature)
        VNLFirebaseEventsManager::DisplayFeaturePromoPopup(feature->analyticsIndex, "free_drive", feature->popupName);
}

void FeaturePromoPopup::Close() {
    Popup::Close();
    OnPromoClosed();
    if (feature)
        VNLFirebaseEventsManager::TapFeaturePromoPopup(feature->analyticsIndex, "free_drive", feature->popupName,
                                                       "close");
}

void FeaturePromoPopup::OnPromotionClicked() {
    if (!feature) return;
    VNLFirebaseEventsManager::TapFeaturePromoPopup(feature->analyticsIndex, "free_drive", feature->popupName,
                                                   "drive_now");
    source = scenes::Active() == sceneNameChapterSelect ? "_auto" : "_levelend";
    if (PromotionAsks::checkInterstitial)
        PromotionAsks::checkInterstitial("int_ow_feature_promo_pop_up", feature->interstitialButton);
    OpenFreeDrive();
}

void FeaturePromoPopup::OnPromoClosed() {
    if (scenes::Active() != sceneNameChapterSelect && PromotionAsks::showBanner) PromotionAsks::showBanner();
}

void FeaturePromoPopup::StartSceneFree() {
    if (PromotionAsks::startFromPopup) PromotionAsks::startFromPopup();
}

void FeaturePromoPopup::OpenFreeDrive() {
    if (!feature) return;
    if (feature->arrivalFlag) *feature->arrivalFlag = true;
    const std::string name = std::string("featurepromo_ow_") + feature->eventName;
    VNLFirebaseEventsManager::SelectChapter(GetTheCurrentModeStringForFirebaseEvents(), true, "tap",
                                            std::string(feature->popupName) + source);
    levelFromSource = name + source;
    levelFromSourceFromChapterScreen = name;
    openworldEventsLevelSource = levelFromSource;
    curMode = ChapterMode::FREE;
    gameState = GameStates::GAME_PLAY;
    // Out of the way first: the city choice is a popup of its own.
    Popup::Close();
    if (feature->startsPastEntryPass) {
        if (PromotionAsks::startPastEntryPass) PromotionAsks::startPastEntryPass(PromotionAsks::City::LastPlayed);
    } else {
        StartSceneFree();
    }
    if (!feature->setsLastChapterFree) return;
    LastPlayedChapter = ChapterMode::FREE;
    LogInfo(Format("SET LAST PLD CHPTER {0}", EnumName(ChapterMode::FREE)));
}

}  // namespace FeaturePromotion

namespace FeaturePromoHandler {

using FeaturePromotion::FeaturePromoPopup;

void AttemptToShowFeaturePromoPopup(bool newSession) {
    if (IsInternetAvailable()) {
        PromosToShow = GetPromosList();
    } else {
        LogInfo("promos Application.internetReachability NotReachable");
    }
    FeaturePromoPopup::TotalPromos = static_cast<int>(PromosToShow.size());
    const std::vector<int> order = RandomList();
    if (FeaturePromoPopup::ShowedInThisSession) return;

    int shown = FeaturePromoPopup::TotalEventPromosShown;
    if (shown >= FeaturePromoPopup::TotalPromos) {
        if (!newSession) return;
        FeaturePromoPopup::TotalEventPromosShown = shown = 0;
    }
    // An order drawn from a shorter list ends its cycle where it ends.
    if (shown >= std::ssize(order)) return;
    const FeaturePromotion::Feature* feature = FeaturePromotion::FindFeature(order.at(shown));
    const std::shared_ptr<PopupTemplate> popup = feature ? assets::Load<PopupTemplate>(feature->templatePath) : nullptr;
    if (!popup || !PopupManager::Instance) return LogError("No Promo popup found in Resources");
    PopupManager::Instance->AddPopup(popup, PopupManager::PopupOpenMode::Immediate);
    FeaturePromoPopup::TotalEventPromosShown = shown + 1;
}

std::vector<int> GetPromosList() {
    const std::vector<std::string> texts = FeaturePromoList;
    LogInfo(Format("GetPromosList count:{0}", texts.size()));
    if (texts.empty()) return PromosToShow;  // The remote configuration named no promotions.
    if (std::optional<std::vector<int>> ids = FeaturePromotion::ParseIds(texts)) return *ids;
    LogError(Format("Error in Promos List Use default :: {0}", texts.size()));
    return PromosToShow;
}

std::vector<int> RandomList() {
    if (prefs::Has(promosListOrder.Key())) return promosListOrder;
    const std::vector<int> order =
        FeaturePromotion::DrawOrder(PromosToShow, static_cast<size_t>(std::max(0, FeaturePromoPopup::TotalPromos)));
    promosListOrder = order;
    prefs::Save();
    return order;
}

void GetFeaturePromoLevels() {
    const std::vector<std::string> levels = FeaturePromoLevels;
    LogInfo(Format("FeaturePromos:{0}", levels.size()));
    if (levels.empty()) return;
    std::vector<int> parsed;
    for (size_t index = 0; index < levels.size(); ++index) {
        // A text that is no number spoils the whole list, as a half-read one would skip panels the document never
        // meant to.
        const std::optional<int> level = ParseInt(levels[index]);
        if (!level) {
            LogError(Format("FeaturePromos: \"{0}\" at index {1} is no number; the list in force is kept",
                            levels[index].substr(0, 40), index));
            return;
        }
        LogInfo(Format("index:{0},promoLevel:{1}", index, *level));
        parsed.push_back(*level);
    }
    EventsPromoLevels = std::move(parsed);
}

}  // namespace FeaturePromoHandler
