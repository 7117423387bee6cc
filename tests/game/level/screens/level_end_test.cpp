#include "game/level/screens/older/level_end.h"
#include "end_screens_test.h"

#include <gmock/gmock.h>

#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/chapters_state.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/upsell.h"
#include "game/level/screens/level_end/cross_promotion_card.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_end/game_over_highlighter.h"
#include "game/level/screens/level_end/offer_slot.h"
#include "game/level/screens/older/level_flags.h"
#include "game/promotion/promotions.h"
#include "game/store/offers/special_offer_manager.h"
#include "game/store/vnl_iap_helper.h"
#include "services/backends/ad_network.h"

using namespace VNLGameConstants;

namespace {

class LevelEndTest : public EndScreensTest {
protected:
    static void End(int lesson, int stars) {
        EndLesson(lesson, stars);
        Open("GameOver", 0.5f);
    }

    /// The store of the first scene, or one of its own where the test has none.
    static void AddStore() {
        if (VNLIAPHelper::instance) return;
        Object& store = Object::Create("Store");
        store.KeepAcrossLoads();
        VNLIAPHelper::instance = store.Add<VNLIAPHelper>();
    }
};

TEST_F(LevelEndTest, ALossOffersToSkipTheLevelForAVideo) {
    gameOverByPedestrian = true;
    End(7, 0);
    EXPECT_TRUE(ui::ShowsText("Pedestrians") || ui::ShowsText("sidewalk"));
    EXPECT_FALSE(ui::FindTappable("next"));
    EXPECT_TRUE(Contains(LastSent("end_level"), "end_reason='lose_by_pedestrian'"));
    ExpectTidy();

    Tap("skip_video");
    Tap("ad_skip");
    EXPECT_FALSE(ScoreManager::IsLevelUnlocked(8));
    WatchVideo("skip_video");
    EXPECT_TRUE(ScoreManager::IsLevelUnlocked(8));
    EXPECT_EQ(levelNo, "Level_1_8");
    EXPECT_EQ(levelFromSource, "skip_level_screen_lose");
}

// A skip unlocks the next level only in the chapters that lock their levels, and never past a chapter's last level.
TEST_F(LevelEndTest, ASkipUnlocksOnlyWhereLevelsAreLocked) {
    const struct {
        ChapterMode mode;
        int level;
        bool unlocks;
    } cases[] = {{ChapterMode::CHALLENGES, 9, true},
                 {ChapterMode::NIGHT, 9, true},
                 {ChapterMode::SEASONS, 9, false},
                 {ChapterMode::CHALLENGES, 150, false}};
    for (const auto& [mode, level, unlocks] : cases) {
        End(level, 0);
        curMode = mode;
        const std::string key = "islevelunlocked_" + ScoreManager::ProgressName(mode, level + 1);
        GameOver::_inst->SkipLevelWatchAd(false);
        EXPECT_EQ(prefs::Has(key), unlocks) << key;
        curMode = ChapterMode::SCOLVAR;
    }
}

// The plain skip and the car offer's coin button have no control in play; called, they do what theirs would.
TEST_F(LevelEndTest, ThePlainSkipAndTheCarOffersCoinButtonStillWork) {
    End(7, 0);
    GameOver::_inst->SkipLevelButtonPressed();
    RunFrames(3);
    EXPECT_TRUE(ScoreManager::IsLevelUnlocked(8));
    EXPECT_EQ(SkipLevelCount.Get(), 1);
    EXPECT_EQ(levelNo, "Level_1_8");
    EXPECT_EQ(CountSent("skip_level_video"), 0u);

    End(7, 0);
    GameOver::_inst->LaterCar();
    GameOver::_inst->CarPopUpStore();
    EXPECT_TRUE(openStoreCoinPanel);
    EXPECT_EQ(storeComingFrom, "not_enough_coins_popup_car");
    EXPECT_EQ(gameState, GameStates::STORE);
}

TEST_F(LevelEndTest, GivingUpAtAPoliceStopSaysSoRatherThanBlamingTheCar) {
    isCopBustingStarted = true;
    End(7, 0);
    EXPECT_TRUE(ui::ShowsText(Tr("LevelLoseScreen.PulledOver.Text")));
    EXPECT_FALSE(ui::ShowsText(Tr("LevelLoseScreen.DamageLose1.Text")));
    EXPECT_FALSE(ui::ShowsText(Tr("LevelLoseScreen.DamageLose2.Text")));
    ExpectTidy();
}

TEST_F(LevelEndTest, TheBackKeyClosesTheNoInternetPopupBeforeItLeaves) {
    End(3, 3);
    // A new player's first end of lesson 3 points at the customisation offer before the next button comes back.
    RunFor(3);
    ExpectTidy();
    network::SetConnected(false);
    Tap("next");
    EXPECT_TRUE(ui::FindTappable("ok"));
    PressBack();
    EXPECT_TRUE(ui::FindTappable("next"));
    PressBack();
    EXPECT_TRUE(scenes::IsLoaded("LevelSelect"));
    EXPECT_FALSE(services::Ads().IsBannerVisible());
}

// The back key leaves for the grid of the chapter just played, as the screen's own levels button does.
TEST_F(LevelEndTest, TheBackKeyReturnsToTheGridOfTheChapterPlayed) {
    struct Case {
        ChapterMode mode;
        bool missionMode;
        const char* grid;
    };
    for (const Case& played :
         {Case{ChapterMode::SCOLVAR, false, "LevelSelect"}, Case{ChapterMode::CHALLENGES, true, "LevelSelect_missions"},
          Case{ChapterMode::NIGHT, false, "LevelSelect_night"}}) {
        EndLesson(3, 3);
        curMode = played.mode;
        isMissionMode = played.missionMode;
        Open("GameOver", 0.5f);
        RunFor(3);
        PressBack();
        RunFrames(3);
        EXPECT_EQ(scenes::Active(), played.grid);
        EXPECT_EQ(gameState, GameStates::LEVEL_SELECT) << played.grid;
    }
}

// After a chapter's last level the gate of the grace plays is not passed at all, so a refusal earlier in the run is
// not taken as answered by a connection.
TEST_F(LevelEndTest, AfterTheLastLevelNextLeadsToTheHubEvenOffline) {
    // The missions have begun, so no set's introduction stands over the level end.
    prefs::SetInt("StartFirstMissionSet", 2);
    for (const bool online : {false, true}) {
        End(100, 1);
        ExpectTidy();
        noInternetPopupShown = true;
        network::SetConnected(online);
        Tap("next");
        EXPECT_TRUE(scenes::IsLoaded("ChapterSelect")) << online;
        EXPECT_TRUE(noInternetPopupShown) << online;
        EXPECT_EQ(CountSent("graceplay_popup"), 0u) << online;
    }
}

TEST_F(LevelEndTest, OpensAnInterstitialOnceTheTimerHasRun) {
    RunFor(60);
    End(5, 3);
    RunFor(2);
    Tap("close");
    RunFor(3);
    End(6, 3);
    EXPECT_FALSE(services::Ads().Showing());
}

TEST_F(LevelEndTest, FreeDriveAlwaysEndsWonAndHasItsOwnWaysOut) {
    curMode = ChapterMode::FREE;
    CurrentCar = "hm_mus_004";
    End(1, 0);
    EXPECT_TRUE(Level_win_lose);
    ExpectTidy();
    Tap("learn_road_signs");
    Tap("no");
    EXPECT_FALSE(ui::FindTappable("yes"));
    EXPECT_TRUE(Contains(LastSent("display_abandon_level"), "button_name='no' source='levelend_scolvar' action='tap'"));
    EXPECT_EQ(CurrentCar.Get(), "hm_mus_004");
    // Leaving for the lessons before their first run is over starts them in the first car.
    Tap("learn_road_signs");
    Tap("yes");
    EXPECT_EQ(CurrentCar.Get(), "Ford_Mustang");
    EXPECT_EQ(curMode, ChapterMode::SCOLVAR);
    EXPECT_EQ(levelFromSource, "ow_none_levelend_win_");
}

TEST_F(LevelEndTest, OffersRotateAndABoughtPackDoesNotMarkTheNextOne) {
    AddStore();
    // Without a live special offer the slot opens on the packs.
    if (SpecialOfferManager::Instance) SpecialOfferManager::Instance->DataModel.is_enabled = false;
    OfferSlot::LeftPanelFeature = 0;
    End(6, 3);
    EXPECT_TRUE(ui::ShowsText("Get rid of all ads"));
    ExpectTidy();
    VNLIAPHelper::onProductPurchased(IAP_Combo_MegaPack);
    EXPECT_FALSE(ui::FindTappable("buy"));

    OfferSlot::LeftPanelFeature = 1;
    Tap("next_offer");
    EXPECT_TRUE(ui::ShowsText("20,000 coins"));
    EXPECT_TRUE(ui::FindTappable("buy"));
}

TEST_F(LevelEndTest, TheCarsBuyingOptionsLeaveTheSlotEmptyButStillValidateAndRunTheFirstRunStep) {
    // Offline the starter pack cannot show, so the kind moves on to the packs before the rotation's step.
    eGameOverCarUpsellStatus = GameOverCarUpsellStatusEnum::UpsellOptionShown;
    isNewUser = true;
    network::SetConnected(false);
    OfferSlot::LeftPanelFeature = 0;
    End(4, 3);
    EXPECT_EQ(OfferSlot::LeftPanelFeature.Get(), 2);
    EXPECT_FALSE(ui::ShowsText("Get rid of all ads"));
    EXPECT_EQ(LastSent("display_ftue_level"), "content_name='scolvar' level=4 ftue_flow='minigame'");
}

TEST_F(LevelEndTest, AStarterPackThatCannotShowIsSkippedWithItsLogOnlineAsOffline) {
    if (SpecialOfferManager::Instance) SpecialOfferManager::Instance->DataModel.is_enabled = false;
    SetLogging(true);
    for (const bool online : {true, false}) {
        network::SetConnected(online);
        OfferSlot::LeftPanelFeature = 0;
        testing::internal::CaptureStderr();
        OfferSlot::ValidateLeftPanelFeature();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr("No Internet to show starters pack jump to next upsell"))
            << online;
        EXPECT_EQ(OfferSlot::LeftPanelFeature.Get(), 1) << online;
    }
}

TEST_F(LevelEndTest, TheOrderListSkipsOwnedAndMalformedEntries) {
    NoAdsPurchased = true;
    GetGameOverScreenUpsellOrder = TextList{"IAP:essential", "nonsense", "SPL:unknown", "IAP:bargain"};
    EXPECT_EQ(OfferSlot::GetIAPUpsellPopupOrderToShow(), 3);
    EXPECT_EQ(OfferSlot::GetIAPUpsellPopupOrderToShow(), 3);
    GetGameOverScreenUpsellOrder = TextList{"IAP:essential", ""};
    EXPECT_EQ(OfferSlot::GetIAPUpsellPopupOrderToShow(), -1);
}

TEST_F(LevelEndTest, ACrossPromotionOpensWebAndStoreAddressesOnly) {
    VNLYoYocaching::yoyoLoaded = true;
    prefs::SetInt("yoyoCount", 3);
    const std::pair<int, const char*> links[] = {
        {0, "javascript:alert(1)"}, {1, "market://details?id=com.example"}, {2, "https://example.com/game"}};
    for (const auto& [index, address] : links) {
        files::Write(files::DataPath(Format("yoyoImg_{0}.yoyo", index)), Texture::White()->EncodePng());
        prefs::SetString(Format("yoyo_click_url{0}", index), address);
    }
    for (int showing = 0; showing < 3; ++showing) {
        OfferSlot::LeftPanelFeature = 4;
        End(6, 3);
        Tap("cross_promotion");
    }
    EXPECT_EQ(platform::OpenedAddresses(),
              (std::vector<std::string>{"market://details?id=com.example", "https://example.com/game"}));
}

TEST_F(LevelEndTest, AHighlightDimsTheRestAndHidesTheButtonsUntilAskedBack) {
    End(6, 3);
    GameOverHighlighter& highlighter = *GameOver::_inst->highlighter;
    highlighter.HighlightRightUpsell();
    RunFor(2);
    EXPECT_FLOAT_EQ(highlighter.leftUpsellFader->color.a, 0.7f);
    EXPECT_FALSE(ui::FindTappable("next"));

    highlighter.ResetHighlights();
    highlighter.EnableItemInBottomPanel(GameOverHighlighter::BTM_PANEL_NEXT);
    EXPECT_FALSE(highlighter.bgFader->Self().IsActive());
    EXPECT_TRUE(ui::FindTappable("next"));
    EXPECT_FALSE(ui::FindTappable("replay"));

    // Taken back before the dimming begins, it never begins; taken back during it, the dimming stops where it is.
    highlighter.HighlightLeftUpsell();
    RunFor(0.5f);
    highlighter.ResetHighlights();
    RunFor(1.5f);
    EXPECT_FALSE(highlighter.bgFader->Self().IsActive());
    EXPECT_FLOAT_EQ(highlighter.bgFader->color.a, 0);
    highlighter.HighlightLeftUpsell();
    RunFor(1.2f);
    highlighter.ResetHighlights();
    const float stopped = highlighter.bgFader->color.a;
    RunFor(1);
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 0.7f);
    EXPECT_FLOAT_EQ(highlighter.bgFader->color.a, stopped);
    EXPECT_FALSE(highlighter.IsHighlightApplied());
}

// Nothing on the screen starts the count-up; started by hand it counts on game time and then follows the wallet.
TEST_F(LevelEndTest, TheBalanceCountUpRunsOnGameTimeThenFollowsTheWallet) {
    End(3, 3);
    GameOver& screen = *GameOver::_inst;
    const int balance = ScoreManager::GetCoinBalance();
    // While the screen shows the wallet, a count-up runs unseen and leaves the wallet showing.
    screen.score = 0;
    screen.Start(screen.CountTo(balance + 100));
    RunFor(1);
    EXPECT_EQ(screen.coinBalance->text, Format("{0:N0}", balance));
    RunFor(1.5f);
    EXPECT_EQ(screen.score, balance + 100);

    screen.score = balance;
    screen.coinsUpdated = false;
    screen.Start(screen.CountTo(balance + 100));
    RunFor(1);
    clocks::SetTimeScale(0);
    RunFrames(2);
    const int halfway = std::stoi(screen.coinBalance->text);
    EXPECT_GT(halfway, balance + 30);
    EXPECT_LT(halfway, balance + 70);
    RunFor(3);
    EXPECT_EQ(std::stoi(screen.coinBalance->text), halfway);
    clocks::SetTimeScale(1);
    RunFor(1.1f);
    EXPECT_EQ(screen.coinBalance->text, std::to_string(balance));
}

TEST_F(LevelEndTest, TheOlderPanelShowsAWinOnlyOnce) {
    GameData::levelWon = true;
    for (const bool isWon : {true, false}) {
        Object& root = Object::Create("Panel");
        auto& panel = root.Add<LevelEnd>();
        for (auto* part : {&panel.winScreen, &panel.loseScreen, &panel.garage, &panel.rateus, &panel.share}) {
            *part = ui::Box(root, "part").Hidden();
        }
        RunFrames();
        EXPECT_EQ(panel.winScreen->IsActive(), isWon);
        EXPECT_EQ(panel.loseScreen->IsActive(), !isWon);
    }
}

// The older panel tells city levels by their place in the build: those from 41 to 60 have no garage.
TEST_F(LevelEndTest, TheOlderPanelHidesTheGarageOnlyInTheMiddleCities) {
    while (scenes::BuildList().size() <= 61) {
        scenes::Register(Format("Place_{0}", scenes::BuildList().size()), [](Object&) {});
    }
    for (const auto& [place, hasGarage] : {std::pair{40, true}, {45, false}, {60, false}, {61, true}}) {
        const std::string scene = scenes::BuildList().at(place);
        scenes::Load(scene);
        RunFrames(2);
        scenes::SetActive(scene);
        Object& root = Object::Create("Panel");
        auto& panel = root.Add<LevelEnd>();
        for (auto* part : {&panel.winScreen, &panel.loseScreen, &panel.garage, &panel.rateus, &panel.share}) {
            *part = ui::Box(root, "part");
        }
        RunFrames();
        EXPECT_EQ(panel.garage->IsActive(), hasGarage) << place;
    }
}

// The envelope opens the feedback form, as the write-to-us button does; offline it only says why it cannot.
TEST_F(LevelEndTest, TheFeedbackButtonOpensTheFeedbackFormOnline) {
    GameOverFeedbackMoreCarGamesToggle = true;
    End(3, 3);
    network::SetConnected(false);
    Tap("feedback");
    EXPECT_TRUE(ui::IsAlertShown());
    EXPECT_FALSE(GameOver::_inst->FeedbackPanel->IsActive());
    PressBack();

    network::SetConnected(true);
    Tap("feedback");
    EXPECT_TRUE(GameOver::_inst->FeedbackPanel->IsActive());
    EXPECT_TRUE(platform::OpenedAddresses().empty());
    const std::string report = LastSent("feedback");
    EXPECT_TRUE(Contains(report, "source='endscreen'") && Contains(report, "action='open'")) << report;
}

// Offline no store page opens: the alert says why, the banner waits under it, and the player who chose to rate now is
// not asked again.
TEST_F(LevelEndTest, RatingNowOfflineSaysSoAndCountsTheRatingAsDone) {
    End(3, 3);
    GameOver::_inst->RateUsPanel->SetActive(true);
    network::SetConnected(false);
    ASSERT_TRUE(VNLAdHelper::IsBannerDisplayed());
    VNLAdHelper::ToggleBanner(false);
    Tap("rate_now");
    EXPECT_TRUE(ui::IsAlertShown());
    EXPECT_FALSE(VNLAdHelper::IsBannerDisplayed()) << "the banner waits under the alert";
    EXPECT_TRUE(RateUsDone.Get());
    EXPECT_TRUE(platform::OpenedAddresses().empty());
    EXPECT_FALSE(GameOver::_inst->RateUsPanel->IsActive());
}

}  // namespace
