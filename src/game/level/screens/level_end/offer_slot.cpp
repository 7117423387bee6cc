/*
 * Chooses the offer on the left of the level-end screen, fills its card and passes purchases to
 * the store. A stored kind drives the choice: LeftUpsell steps past kinds that cannot show, then
 * calls the loader for the current one. A number outside the five kinds goes to the remote order
 * list, which is walked with a stored counter of its own. The loaders record what they show in
 * leftSideSelectedIAPname, and buying, retranslating and marking as bought depend on that name
 * later. The store answers through the callback given with a purchase and through
 * productPurchased, which is connected while the component is enabled.
 */
#include "game/level/screens/level_end/offer_slot.h"

#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/cars/links/store_link.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/constants/upsell.h"
#include "game/core/score_manager.h"
#include "game/level/screens/level_end/cross_promotion_card.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_end/offer_packs.h"
#include "game/level/screens/screen_flow.h"
#include "game/level/store_link.h"
#include "game/promotion/promotions.h"
#include "game/upsell/car_upsell_in_game_over.h"

using namespace VNLGameConstants;
using enum OfferSlot::LeftPanelFeatureOrder;

namespace {

// Used twice: it is the lesson of the first-run step and the last lesson in which
// ValidateLeftPanelFeature skips Yoyo.
constexpr int kFirstRunLesson = 4;
// Needs both an OfferPack and a card of this name, or ShowComboUpsellPopupOrder shows nothing for
// it.
constexpr const char* kFallbackPack = "steal";

// The stored number is not range-checked: one outside the enumerators stays as it is and reaches
// the default case of LeftUpsell.
OfferSlot::LeftPanelFeatureOrder CurrentKind() {
    return static_cast<OfferSlot::LeftPanelFeatureOrder>(OfferSlot::LeftPanelFeature.Get());
}

/// 0 outside the lessons.
int LessonNumber() {
    return curMode == ChapterMode::SCOLVAR ? screen_flow::LastLevel().number : 0;
}

// Empty when the name has no product. An empty result equals no string, so OnProductPurchased can
// compare it directly with a product id.
std::optional<std::string> OfferId(const std::string& offerName) {
    return LevelStore::offerProductId(offerName);
}

// Entries read "prefix:name". "IAP:steal" passes until that pack is owned; an "SPL" entry needs a
// product id and the store's consent. An entry without a colon or with another prefix is refused,
// so callers can rely on two parts and one of these prefixes.
bool IsEligible(const std::string& entry) {
    const TextList parts = Split(entry, ':');
    if (parts.size() < 2) return false;
    if (parts[0] == "IAP") return !isIAPPurchased(parts[1]);
    const auto id = parts[0] == "SPL" ? OfferId(parts[1]) : std::nullopt;
    return id && LevelStore::mayShowOffer(*id);
}

void ReportShown(const std::string& productId, const std::string& name) {
    OfferSlotEvent()
        .AddIfGiven("product_id", productId)
        .Add("action", "shown")
        .Add("endscreen_popup_shown_left", name)
        .Send();
}

// Runs once, for a new user in lesson 4. The flag is stored before the minigame starts, so a later
// visit to the same lesson returns at the check.
void RunFirstRunStep() {
    constexpr Stored<int> kDone{"FTUE_start_level_4"};
    if (!isNewUser || LessonNumber() != kFirstRunLesson || kDone.Exists()) return;
    kDone = 1;
    AnalyticsEvent("display_ftue_level").Mode().Level().Add("ftue_flow", "minigame").Send();
    GameOver::_inst->Start(&GameOver::ShowNextButtonDelayed);
}

// Without `granted` the slot gets no callback of its own for the purchase, and OnPackGranted does
// not run.
void AskStore(const std::string& productId, const std::string& source, const CarsStore::Granted& granted = {}) {
    CarsStore::buyPack(productId, source, granted);
}

}  // namespace

// The wrap relies on Yoyo being the last enumerator and StarterPack the first. A stored 7 becomes
// 8, so a number above the kinds stays with the order list.
OfferSlot::LeftPanelFeatureOrder OfferSlot::GetNextFeatureOrder(LeftPanelFeatureOrder kind) {
    return kind == Yoyo ? StarterPack : static_cast<LeftPanelFeatureOrder>(static_cast<int>(kind) + 1);
}

// The new kind goes straight to storage, so it also holds for the next level end.
void OfferSlot::Advance() {
    LeftPanelFeature = static_cast<int>(GetNextFeatureOrder(CurrentKind()));
}

// Each test runs once, in this order, and sees the steps taken before it. With no starter offer
// and ads removed, StarterPack moves to Pack and then to CoinsPack, which has no test. A step from
// Yoyo wraps to StarterPack, whose test has already run; LoadStarterPack looks for the offer again
// itself.
void OfferSlot::ValidateLeftPanelFeature() {
    const int lesson = LessonNumber();
    // The kind is read anew on each call, because an earlier test may have advanced it. The
    // condition is evaluated by the caller even when another kind is current.
    const auto skipIf = [](LeftPanelFeatureOrder kind, bool cannotShow) {
        if (CurrentKind() == kind && cannotShow) Advance();
    };
    if (CurrentKind() == StarterPack && (!IsInternetAvailable() || !LevelStore::starterOffer())) {
        LogInfo("No Internet to show starters pack jump to next upsell");
        Advance();
    }
    skipIf(Pack, NoAdsPurchased);
    // Lessons 1 to 4 skip this kind. Outside the lessons the number is 0, which the lower bound
    // lets through.
    skipIf(Yoyo, (lesson >= 1 && lesson <= kFirstRunLesson) || !VNLYoYocaching::yoyoLoaded || NoAdsPurchased);
    skipIf(Promo,
           curMode == ChapterMode::FREE || std::ranges::count(FeaturePromoHandler::EventsPromoLevels, lesson) > 0);
}

// Tries each entry at most once, starting at the stored counter, so a list with nothing to offer
// ends in -1. With three entries, a counter of 2 and entry 2 already owned, the counter becomes 3,
// restarts at 0, and entry 0 is returned if eligible.
int OfferSlot::GetIAPUpsellPopupOrderToShow() {
    const TextList order = GetGameOverScreenUpsellOrder;
    if (order.empty()) {
        LogError("Error in the GetGameOverScreenUpsellOrder. it is empty so it not set properly.");
        return -1;
    }
    for (size_t tried = 0; tried < order.size(); ++tried) {
        const int counter = GameOverScreenUpsellOrderCounterLeft;
        // A counter beyond the end, as after the last entry or when the list has become shorter,
        // starts again at the front.
        const int index = counter >= 0 && counter < std::ssize(order) ? counter : 0;
        // Stored before the test, so refused entries are passed over as well and the next call
        // begins after the returned one.
        GameOverScreenUpsellOrderCounterLeft = index + 1;
        if (IsEligible(order[index])) return index;
    }
    return -1;
}

void OfferSlot::OnEnable() {
    LevelStore::productPurchased.Add(*this, &OfferSlot::OnProductPurchased);
}

// Must mirror OnEnable: a connection left behind would still call a disabled slot.
void OfferSlot::OnDisable() {
    LevelStore::productPurchased.Remove(*this);
}

bool OfferSlot::IsShowing() const {
    return leftIAPComboGOParent->IsActive() || specialOfferHolder->IsActive() || startersPackPanel->IsActive() ||
           crossPromotion->IsShowing() || (promoPanel && promoPanel->IsActive());
}

// leftSideSelectedIAPname keeps its old value here; the next loader overwrites it.
void OfferSlot::HideAll() {
    // The special-offer card goes too: the slot's next card takes its place, and the two would overlap.
    leftIAPComboGOParent->SetActive(false);
    specialOfferHolder->SetActive(false);
    startersPackPanel->SetActive(false);
    crossPromotion->Hide();
    if (promoPanel) promoPanel->SetActive(false);
}

// Validation comes first because it may change the stored kind that the switch reads. The
// first-run step precedes the car-upsell return, so it runs even when the slot is left unfilled.
// The kind is not advanced here.
void OfferSlot::LeftUpsell() {
    if (GameOver::_inst) GameOver::_inst->gameOverGOPopupParent->SetActive(false);
    ValidateLeftPanelFeature();
    RunFirstRunStep();
    if (eGameOverCarUpsellStatus == GameOverCarUpsellStatusEnum::UpsellOptionShown) return;
    switch (CurrentKind()) {
        case StarterPack: return LoadStarterPack();
        case Pack: return ShowComboUpsellPopupOrder("essential");
        case CoinsPack: return ShowComboUpsellPopupOrder("bargain");
        case Promo: return LoadOpenWorldPromo();
        case Yoyo: return LoadYoYo();
        default: return ShowFromOrderList();
    }
}

// Hiding comes first because a loader turns on its own panel and leaves the others as they are.
void OfferSlot::NextLeftUpsell() {
    HideAll();
    Advance();
    LeftUpsell();
}

// Runs the loader again in full for the same name, including its "shown" report. The order counter
// does not move on, so the same offer stays.
void OfferSlot::Retranslate() {
    if (leftIAPComboGOParent->IsActiveSelf()) ShowComboUpsellPopupOrder(leftSideSelectedIAPname);
    if (specialOfferHolder->IsActiveSelf()) ShowSpecialOfferUpsellPopupOrder(leftSideSelectedIAPname);
}

void OfferSlot::ShowFromOrderList() {
    const int index = GetIAPUpsellPopupOrderToShow();
    if (index < 0) {
        // clang-format off
        LogError("Hey programmer, error this should not call. some iap name is wrong. IAP not in the list and it return the -1 so it's not have proper iap list ");
        // clang-format on
        return ShowComboUpsellPopupOrder(kFallbackPack);
    }
    // The entry has passed IsEligible, so it has a second part and its prefix is IAP or SPL; that
    // is why the last line needs no test.
    const TextList entry = Split(GetGameOverScreenUpsellOrder.Get().at(index), ':');
    if (entry.at(1).empty()) return ShowComboUpsellPopupOrder(kFallbackPack);
    if (entry[0] == "IAP") return ShowComboUpsellPopupOrder(entry[1]);
    ShowSpecialOfferUpsellPopupOrder(entry[1]);
}

// The layout is an index into offerViews: with three views, 0 to 2 are accepted. Without a usable
// offer the stored kind becomes Yoyo, so the next Advance wraps back to StarterPack.
void OfferSlot::LoadStarterPack() {
    const std::optional<LevelStore::SpecialOffer> offer = LevelStore::starterOffer();
    if (!offer || offer->layout < 0 || offer->layout >= std::ssize(offerViews)) {
        LeftPanelFeature = static_cast<int>(Yoyo);
        return LoadYoYo();
    }
    leftSideSelectedIAPname = "StarterPack";
    startersPackPanel->SetActive(true);
    // The panel holds one view at a time; without this, views from earlier showings would pile up
    // in it.
    for (Object* earlier : startersPackPanel->Children()) Destroy(*earlier);
    Object& view = Instantiate(offerViews[offer->layout], "offer", startersPackPanel.Get());
    LevelStore::starterOfferShown(view, "game_over", Callback<>(*this, &OfferSlot::CloseStarterPack));
    ReportShown(offer->productId, offer->name);
}

void OfferSlot::CloseStarterPack() {
    // The view closes once its offer is bought: left on screen, it would sell the same offer again.
    startersPackPanel->SetActive(false);
    for (Object* view : startersPackPanel->Children()) Destroy(*view);
}

void OfferSlot::LoadYoYo() {
    constexpr int kLastPlainLesson = 3;  // The first lessons keep the slot empty rather than show a bare picture.
    leftSideSelectedIAPname = "yoyo";
    const int lesson = LessonNumber();
    // False in lessons 1 to 3, true from lesson 4 on and outside the lessons, where the number is
    // 0.
    crossPromotion->ShowNext(lesson < 1 || lesson > kLastPlainLesson);
}

void OfferSlot::LoadOpenWorldPromo() {
    leftSideSelectedIAPname = "owPromo";
    if (promoPanel) promoPanel->SetActive(true);
}

// Nothing is shown unless the pack is known, has a card and the store is open. The name is
// recorded even then.
void OfferSlot::ShowComboUpsellPopupOrder(std::string slotName) {
    leftSideSelectedIAPname = slotName;
    const OfferPack* pack = OfferPack::Find(slotName);
    const bool hasCard = std::ranges::any_of(leftIAPComboPromoUpsellData,
                                             [&](const UpsellDataClass& card) { return card.name == slotName; });
    // The cards are asked for only once the store is there to sell them.
    if (!pack || !hasCard || !CarsStore::isOpen()) return;
    // The counter stands one past the entry last returned. After the last of four entries it is 4,
    // and goes back to 0 here.
    const int orderLength = std::ssize(GetGameOverScreenUpsellOrder.Get());
    if (GameOverScreenUpsellOrderCounterLeft >= orderLength) GameOverScreenUpsellOrderCounterLeft = 0;

    // The cards share one panel, so the previous card must be turned off as this one is turned on.
    for (const UpsellDataClass& card : leftIAPComboPromoUpsellData) {
        card.upsellGO->SetActive(card.name == slotName);
        if (card.name == slotName) screen_flow::SetText(*card.iapText, pack->Line());
    }
    ReportShown(pack->productId, slotName);
    screen_flow::SetText(*leftSideIAPButtonText, pack->price);
    // An earlier pack may have left the button disabled through MarkBought. Enabling it and
    // setting the price must come before the ownership check, which may undo both.
    leftSideIAPButton->interactable = true;
    if (isIAPPurchased(slotName)) MarkBought();
    if (pack->coins && currencyDiscountAutoHandler) currencyDiscountAutoHandler->Init(pack->productId);
    leftIAPComboGOParent->SetActive(true);
}

void OfferSlot::ShowSpecialOfferUpsellPopupOrder(std::string offerName) {
    const int orderLength = std::ssize(GetGameOverScreenUpsellOrder.Get());
    if (orderLength == 0) return;
    if (GameOverScreenUpsellOrderCounterLeft >= orderLength) GameOverScreenUpsellOrderCounterLeft = 0;
    leftSideSelectedIAPname = offerName;
    ReportShown("", offerName);
    if (leftSpecialOfferHandler) leftSpecialOfferHandler->init(OfferId(offerName).value_or(""));
    specialOfferHolder->SetActive(true);
}

void OfferSlot::BuyIAPGameOverScreen() {
    if (!IsInternetAvailable()) return ShowNoInternetPopup();
    BuyShownPack();
    SetLineSpaceIfItIsArabic(leftSideIAPButtonText.Get());
}

// The pack is found by the recorded name, not by the visible card, so the two must agree. A name
// that is no pack does nothing.
void OfferSlot::BuyShownPack() {
    const OfferPack* pack = OfferPack::Find(leftSideSelectedIAPname);
    if (!pack) return;
    OfferSlotEvent()
        .Add("action", "tap")
        .Add("product_id", pack->productId)
        .Add("endscreen_popup_shown_left", pack->slotName)
        .Send();
    if (pack->coins) LevelStore::coinPackChosen(pack->productId);
    // In free mode an active event named "race" gives "race_levelend_upsell"; the other modes send
    // "endscreen".
    const std::string source = curMode == ChapterMode::FREE ? GetOWActiveEventName() + "_levelend_upsell" : "endscreen";
    // The store asks the price of a pack of coins by its id: the stored display price that the button shows.
    AskStore(pack->productId, source,
             pack->coins ? CarsStore::Granted(*this, &OfferSlot::OnCoinPackGranted)
                         : CarsStore::Granted(*this, &OfferSlot::OnPackGranted));
}

// This and the next two methods buy a fixed product whatever the slot shows, with no tap report
// and no grant callback.
void OfferSlot::IAP_NoAds() {
    AskStore(IAP_No_Ads, "endscreen");
}

void OfferSlot::IAP_Combo() {
    AskStore(IAP_Combo_MegaPack, "endscreen");
}

void OfferSlot::IAP_AllInOne() {
    AskStore(IAP_All_In_One, "endscreen");
}

void OfferSlot::OnPackGranted(const std::string& productId) {
    RefreshLeftsideIfPossible(productId);
    // From now on ValidateLeftPanelFeature skips Pack and Yoyo.
    if (productId == IAP_Combo_MegaPack) NoAdsPurchased = true;
    const bool unlocksCars = productId == IAP_Combo_MegaPack || productId == IAP_All_In_One;
    if (unlocksCars && CarUpsellInGameOver::_inst) CarUpsellInGameOver::_inst->ResetTheCarUpsellButtonsNow();
}

void OfferSlot::OnCoinPackGranted(const std::string& productId) {
    if (productId.empty()) return;
    LogInfo(Format("Level end coin pack granted: {0}", productId));
    if (GameOver::_inst) GameOver::_inst->coinBalance->text = Format("{0:N0}", ScoreManager::GetCoinBalance());
}

// The product need not be the one on show, so both steps compare ids before they change the card.
void OfferSlot::OnProductPurchased(const std::string& productId) {
    RefreshLeftsideIfPossible(productId);
    // A special offer bought from its card leaves the slot, as the starter pack's view does.
    if (specialOfferHolder->IsActiveSelf() && OfferId(leftSideSelectedIAPname) == productId)
        specialOfferHolder->SetActive(false);
}

void OfferSlot::RefreshLeftsideIfPossible(const std::string& productId) {
    // Each of these includes the ones after it.
    bool isIncluded = false;
    // The order matters, since a match carries on to the names after it. Buying mustHave marks a
    // shown mustHave or essential as bought, but not a shown allinone. All three names must stay
    // in the pack list, because the result of Find is used unchecked.
    for (const char* slotName : {"allinone", "mustHave", "essential"}) {
        isIncluded = isIncluded || productId == OfferPack::Find(slotName)->productId;
        if (isIncluded && EqualsIgnoringCase(slotName, leftSideSelectedIAPname)) MarkBought();
    }
}

// Lasts until ShowComboUpsellPopupOrder next sets the price and enables the button.
void OfferSlot::MarkBought() {
    screen_flow::SetText(*leftSideIAPButtonText, text::Upper(Tr("InterimScreen.Purchased.Text")));
    leftSideIAPButton->interactable = false;
}
