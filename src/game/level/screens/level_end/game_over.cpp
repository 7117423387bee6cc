/*
 * Runs the level-end screen: it reports the result and decides from win or loss, chapter mode and
 * the car offer's status which panels, texts and buttons show. OnStart makes these choices in one
 * pass, and Update then refreshes the coin balance and progress panel. Much of the input is shared
 * game state rather than arguments, so the order of steps in OnStart matters.
 */
#include "game/level/screens/level_end/game_over.h"

#include "engine/base/clocks.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/node.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/text_keys.h"
#include "game/core/constants/upsell.h"
#include "game/core/score_manager.h"
#include "game/level/missions_link.h"
#include "game/level/screens/confirmation_popup.h"
#include "game/level/screens/level_end/game_over_highlighter.h"
#include "game/level/screens/level_end/level_end_reports.h"
#include "game/level/screens/level_end/offer_slot.h"
#include "game/level/screens/screen_flow.h"
#include "game/promotion/game_services_helper.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/car_upsell_popup.h"

using namespace VNLGameConstants;

namespace {

constexpr int kLastLessonWithoutMissions = 7;
constexpr int kCoinsOfExcellence = 3000;
constexpr float kNextButtonDelay = 2.5f;  // Seconds.
constexpr float kSaleEdgeWidth = 2.5f;

void OfferThreeCars() {
    const int coins = ScoreManager::GetCoinBalance();
    using namespace VNL::CarUpsellDecisionTree;
    // When no cars are selected no popup is created, and a template that yields no object is
    // passed over quietly.
    const CarsSelectedResult result = CarUpsellManager::CanShowPopup(coins);
    if (!result.IsSelected()) return;
    Object* popup = Instantiate(CarUpsellPopupUIHandler::TemplatePath());
    if (popup) popup->Require<CarUpsellPopupUIHandler>().Init(result, coins);
}

/// The car just test-driven is offered for sale on the left, with a second car to try on the right.
bool ShowsBuyingOptions() {
    return eGameOverCarUpsellStatus == GameOverCarUpsellStatusEnum::UpsellOptionShown;
}

std::string PickLoseMessage() {
    const int variant = Rng().Value() > 0.5f ? 2 : 1;
    // Giving up at a police stop leaves the car whole: tell the player why the lesson ended instead.
    if (isCopBustingStarted && !gameOverByPedestrian) return "LevelLoseScreen.PulledOver.Text";
    // A draw above 0.5 gives variant 2, so a pedestrian hit can yield
    // LevelLoseScreen.HitPedestrian2.Text.
    return Format("LevelLoseScreen.{0}{1}.Text", gameOverByPedestrian ? "HitPedestrian" : "DamageLose", variant);
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool isActive) {
    for (const Ref<Object>& object : objects) object->SetActive(isActive);
}

}  // namespace

void GameOver::OnCreate() {
    _inst = this;
    LogInfo(Format("Coins of the level: {0}", screen_flow::LastLevel().coinsEarned));
    // The comparison is strict: lesson 7 does not notify the missions, lesson 8 does.
    if (curMode == ChapterMode::SCOLVAR && screen_flow::LastLevel().number > kLastLessonWithoutMissions) {
        LevelMissions::gameOverShown();
    }
    screen_flow::AllowBanner(true);
}

void GameOver::OnStart() {
    // A slowed or stopped clock left from the level would also hold up the routines here, which
    // count game time.
    clocks::SetTimeScale(1);
    VNLAdHelper::ToggleBanner(true);
    const bool isFreeDrive = curMode == ChapterMode::FREE;
    if (!isFreeDrive) OfferThreeCars();
    level_end_reports::FirebaseLevelEndEvents();
    if (isFreeDrive) {
        // A free drive has no loss, so it is treated as a win. This must come before
        // showsBuyingOptions and ShowResult, which read the flag; the level-end events above still
        // see the earlier value.
        Level_win_lose = true;
        level_end_reports::OWGameOverFirebaseEvent();
    }

    showsBuyingOptions = Level_win_lose && ShowsBuyingOptions();
    ShowResult();
    ShowButtons();
    if (ScoreManager::GetCoinBalance() >= kCoinsOfExcellence)
        GameServicesHelper::UnlockAchievements(ACH_Mark_Of_Excellence);
    if (replayButtonImage) replayButtonImage->sprite = ReplayLevelOff;
    screen_flow::OfferInterstitial("auto_timer_ads");

    // Tests the offer's status alone, not showsBuyingOptions, so the offer is recoloured after a
    // loss too; DressForBuyingOptions then decides about the second car.
    if (const auto& offer = CarUpsellInGameOver::_inst; offer && ShowsBuyingOptions()) DressForBuyingOptions(*offer);
}

void GameOver::DressForBuyingOptions(CarUpsellInGameOver& offer) {
    // A car for sale stands apart from one to try: an amber edge, a violet backdrop and a darker floor under it.
    if (offer.carUpsellBG) ui::Node(*offer.carUpsellBG).Rim(buyingOptionsBg, kSaleEdgeWidth);
    // Each part of the offer is optional: a missing object or component gives null and only that
    // step is skipped.
    if (Camera* camera = offer.carUpsellCamera ? offer.carUpsellCamera->Get<Camera>() : nullptr)
        camera->backgroundColor = buyingOptionsCamColor;
    if (MeshRenderer* floor = offer.carUpsellSurfaceMesh ? offer.carUpsellSurfaceMesh->Get<MeshRenderer>() : nullptr)
        floor->materials = {buyingOptionsSurfaceMaterial};
    if (!showsBuyingOptions) {
        // After a loss the reason keeps the left, so the car for sale keeps its place, and the second car waits for a
        // level end with room for it.
        secondTestDrive->SetActive(false);
        return;
    }
    secondTestDrive->SetActive(true);
    secondTestDriveCarSet->SetActive(true);
    ui::Frame& first = firstTestDrive->Require<ui::Frame>();
    // Mirrors the first panel across x = 0 from the second: with the second at x = 300, the first
    // goes to -300 and keeps its own y.
    first.SetPosition({-secondTestDrive->Require<ui::Frame>().Position().x, first.Position().y});
}

void GameOver::Update() {
    coinBalance->text = Format("{0:N0}", coinsUpdated ? ScoreManager::GetCoinBalance() : score);
    // Checked every frame, so the panel gives way or comes back as the offer slot starts or stops
    // showing.
    progressPanel->SetActive(Level_win_lose && curMode != ChapterMode::FREE && !offerSlot->IsShowing() &&
                             !showsBuyingOptions);
}

Routine GameOver::CountTo(int target) {
    const int start = score;
    for (float elapsed = 0; elapsed < duration; elapsed += clocks::DeltaTime()) {
        // Going from 100 to 300 over 2 seconds, the balance reads 150 after half a second. A
        // duration of 0 skips the loop, so nothing is divided by it.
        score = static_cast<int>(Lerp(static_cast<float>(start), static_cast<float>(target), elapsed / duration));
        co_await NextFrame();
    }
    // The last pass through the loop is still short of the full duration, so the exact target is
    // set here. Update then goes back to showing the wallet.
    score = target;
    coinsUpdated = true;
}

void GameOver::OnDestroy() {
    // Withdraws the permission given in OnCreate, so it does not outlast this screen.
    screen_flow::AllowBanner(false);
}

void GameOver::ShowResult() {
    gameOverGOPopupParent->SetActive(!Level_win_lose);
    // With the car's buying options on the left the slot stays empty, but its kind is still validated first.
    if (Level_win_lose) {
        offerSlot->LeftUpsell();
    } else {
        // Only the key is stored; ShowTexts translates it below. After a win it stays empty and
        // the status text is left alone.
        LevelStatusTextKeyForLocalise = PickLoseMessage();
    }
    OfferSlot::Advance();
    ShowTexts();
}

void GameOver::ShowButtons() {
    const bool isFeedbacksTurn = GameOverFeedbackMoreCarGamesToggle;
    // Flipped on each showing, so the two buttons take turns and exactly one of them is switched
    // on here.
    GameOverFeedbackMoreCarGamesToggle = !isFeedbacksTurn;
    feedbackButtonGO->SetActive(isFeedbacksTurn);
    moreOfOurGamesButtonGO->SetActive(!isFeedbacksTurn);

    // The skip buttons replace the next button only while a following level exists and is locked.
    // With a free limit of 3, a count of 2 shows the free skip and a count of 3 the video one.
    if (!ScoreManager::isNextLevelUnlocked() && screen_flow::LastLevel().nextNumber != 0) {
        const bool hasFreeSkips = SkipLevelCount < SkipLevelFreeMaxCount;
        skipButton->SetActive(hasFreeSkips);
        skipVideoButton->SetActive(!hasFreeSkips);
        nextButton->SetActive(false);
    }
    if (curMode != ChapterMode::FREE) return;
    // Runs last, so these lists override the button choices above. An object in both a hide and a
    // show list ends up shown.
    SetAllActive(objectsToHideForFreeDrive, false);
    SetAllActive(objectsToHideForFreeDriveEntryPass, false);
    SetAllActive(objectsToShowForFreeDriveEntryPass, true);
}

// Works from keys, so UpdateTextAfterLocalization can call it again to redraw the texts in a new
// language.
void GameOver::ShowTexts() {
    screen_flow::SetText(*gracePlayMsg, Tr(GetNoInternetDescriptionLocaliseKey));
    if (LevelStatusTextKeyForLocalise.empty()) return;
    screen_flow::SetText(*LevelStatusText, text::Upper(Tr(LevelStatusTextKeyForLocalise)));
}

bool GameOver::CloseOpenPopup() {
    // List order decides which popup closes when several are open, and one call closes only one.
    for (const Ref<Object>& popup : {FeedbackPanel, noInternetPopup, RateUsPanel, exitConfirmationPopup->dialog}) {
        if (!popup->IsActiveSelf()) continue;
        popup->SetActive(false);
        return true;
    }
    return false;
}

void GameOver::UpdateTextAfterLocalization() {
    ShowTexts();
    offerSlot->Retranslate();
}

Routine GameOver::ShowNextButtonDelayed() {
    co_await Seconds(kNextButtonDelay);
    highlighter->EnableItemInBottomPanel(GameOverHighlighter::BTM_PANEL_NEXT);
}
