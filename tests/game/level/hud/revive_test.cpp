#include "engine/animation/camera/camera_director.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "game/cars/car_dynamic_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/scene_names.h"
#include "game/device/settings/settings_state.h"
#include "game/level/hud/revive_popup.h"
#include "game/level/level_state.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "hud_test.h"
#include "services/backends/ad_network.h"

using namespace VNLGameConstants;

namespace {

class ReviveTest : public HudTest {
protected:
    /// What the level controller does when the last life is gone.
    static void CrashOut(bool byPedestrian = false) {
        gameOverByPedestrian = byPedestrian;
        Level().currentDamage = 0;
        Level().currentGameState = GameManager::AllGameStates::GAMELOSE;
        RunFor(0.5f);
        ASSERT_EQ(Level().currentGameState, GameManager::AllGameStates::REVIVE);
    }
    static bool IsOpen() { return ShowRevivePopup::Instance->PopUp->IsShown(); }
    static void WatchRevive() {
        Tap("revive");
        RunFor(services::AdNetwork::kVideoSeconds + 1);
        Tap("close");
        RunFrames(3);
    }
    /// The suns that light the scenes now, the level's apart from the popup's own.
    static std::vector<const Light*> Suns(bool underPopup) {
        std::vector<const Light*> suns;
        for (const Light* light : Light::All()) {
            if (light->kind == Light::Kind::Sun &&
                light->Self().IsUnder(ShowRevivePopup::Instance->Self()) == underPopup)
                suns.push_back(light);
        }
        return suns;
    }
    /// Whether the level's camera shows its own views (the director that draws them stays on regardless).
    static bool LevelViewsOn() {
        for (const Object* child : MyCarCamera::instance->Self().Children()) {
            if (!child->Get<CameraDirector>() && child->IsActiveSelf()) return true;
        }
        return false;
    }
};

// While the popup is open the offered car's stage is up, lit by its own light alone, and the level's camera views are
// off; the revive takes the stage down and gives the level its suns and views back.
TEST_F(ReviveTest, TheShowcaseTakesTheLightWhileThePopupIsOpen) {
    StartLesson(4);
    const std::vector<const Light*> levelSuns = Suns(false);
    ASSERT_FALSE(levelSuns.empty());
    const Object* stage = ShowRevivePopup::Instance->Self().FindDescendant("CarUpsellStage");
    ASSERT_TRUE(stage);
    CrashOut();
    EXPECT_TRUE(stage->IsActive());
    EXPECT_TRUE(Suns(false).empty()) << "the level's suns are off";
    EXPECT_EQ(Suns(true).size(), 1u) << "the stage's own light is on";
    EXPECT_FALSE(LevelViewsOn()) << "the level's views are off";

    WatchRevive();
    EXPECT_FALSE(stage->IsActive());
    EXPECT_EQ(Suns(false), levelSuns);
    EXPECT_TRUE(Suns(true).empty());
    EXPECT_TRUE(LevelViewsOn());
}

// A police car drives on from a revive with its siren going, whatever the siren switch of the pause screen says.
TEST_F(ReviveTest, ARevivedPoliceCarSwitchesItsSirenOn) {
    StartLesson(4);
    AudioSource& siren = Level().curCar->Self().Add<AudioSource>();
    siren.clip = AudioClip::FromSamples("siren", std::vector<float>(4410, 0.1f), 44100);
    siren.loop = true;
    siren.SetEnabled(false);
    Level().curCar->PoliceSiren = siren;
    policeSirenToggleTEMP = false;
    CrashOut();
    WatchRevive();
    EXPECT_TRUE(siren.IsEnabled());
    EXPECT_TRUE(siren.IsPlaying());
}

TEST_F(ReviveTest, ACrashOutStopsTheLevelBehindThePopupWithItsWaysOut) {
    StartLesson(4);
    CrashOut();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(clocks::TimeScale(), 1) << "the world runs on behind the popup";
    EXPECT_FALSE(ui::FindTappable("gas"));
    EXPECT_TRUE(ui::FindTappable("revive") && ui::FindTappable("skip"));
    EXPECT_FALSE(ui::FindTappable("open_world") || ui::FindTappable("continue"));  // Free drive only.
    ExpectTidy();
    Screenshot("/tmp/revive.png");
}

// The popup offers a car of the upsell order beside its second chance, turning on a lit stage that only the panel's
// own view shows; the level's camera keeps the town in view. The revive takes the car away.
TEST_F(ReviveTest, TheOfferedCarTurnsOnItsOwnStageBesideThePopup) {
    StartLesson(4);
    CrashOut();
    ShowRevivePopup& popup = *ShowRevivePopup::Instance;
    ASSERT_TRUE(popup.carUpsellScript);
    CarUpsellInGameOver& offer = *popup.carUpsellScript;
    RunFor(3);
    ASSERT_TRUE(offer.IsShowingCar());
    EXPECT_TRUE(ui::ShowsText(offer.CurrentShownUpsellCarProperties()->title));
    EXPECT_TRUE(ui::FindTappable("test_drive"));
    const Object& car = *offer.CarToDisplay;
    EXPECT_NEAR(glm::distance(car.Position(), offer.carSpawnPoint->Position()), 0, 0.5f) << "on the stage";
    EXPECT_EQ(car.Layer(), CarUpsellInGameOver::kModelLayer);
    const Camera* level = Camera::Main();
    ASSERT_TRUE(level);
    EXPECT_FALSE(level->ShowsLayer(CarUpsellInGameOver::kModelLayer)) << "the town's camera leaves it to the panel";
    ExpectTidy();
    Screenshot("/tmp/revive_offer.png");

    Tap("revive");
    RunFor(services::AdNetwork::kVideoSeconds + 1);
    Tap("close");
    RunFrames(3);
    EXPECT_FALSE(offer.IsShowingCar()) << "the revive takes the car away";
}

// The coin revive's price climbs the ladder and stays at its top; a challenge gets one life back, a lesson all of them.
TEST_F(ReviveTest, ACoinReviveClimbsThePriceLadderAndGivesBackTheLives) {
    StartLesson(4);
    ScoreManager::UpdateCoinBalance(5000, ConsumableChangeType::EarnedCheat);
    reviveCounter = 0;
    const struct {
        int price;
        ChapterMode mode;
        int lives;
    } revives[] = {{200, ChapterMode::SCOLVAR, 4}, {300, ChapterMode::CHALLENGES, 1}, {400, ChapterMode::SCOLVAR, 4},
                   {500, ChapterMode::SCOLVAR, 4}, {600, ChapterMode::SCOLVAR, 4},    {600, ChapterMode::SCOLVAR, 4}};
    for (const auto& [price, mode, lives] : revives) {
        curMode = mode;
        Level().currentDamage = 0;
        Level().currentGameState = GameManager::AllGameStates::REVIVE;
        const int before = ScoreManager::GetCoinBalance();
        Hud().ReviveUsingCoins();
        EXPECT_EQ(before - ScoreManager::GetCoinBalance(), price);
        EXPECT_EQ(Level().currentDamage, lives) << EnumName(mode);
        EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
        EXPECT_EQ(Hud().coinsText->text, Format("{0:N0}", ScoreManager::GetCoinBalance()));
        curMode = ChapterMode::SCOLVAR;
    }
}

TEST_F(ReviveTest, APaidVideoDrivesOnInPlace) {
    StartLesson(4);
    CrashOut();
    const int watched = NoOFAdsWatched;
    Tap("revive");
    RunFor(services::AdNetwork::kVideoSeconds + 1);
    Tap("close");
    RunFrames(3);
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
    EXPECT_EQ(NoOFAdsWatched, watched + 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(clocks::TimeScale(), 1);
    EXPECT_TRUE(ui::FindTappable("gas"));
    EXPECT_FALSE(scenes::IsLoaded(sceneNameGameOver));
}

// Asking for the video hands the level back and counts the video at once; one that does not pay leaves the popup open.
TEST_F(ReviveTest, AskingForAVideoCountsItAtOnceAndOneThatDoesNotPayLeavesThePopupOpen) {
    StartLesson(4);
    CrashOut();
    const int watched = NoOFAdsWatched;
    Tap("revive");
    EXPECT_EQ(Level().currentGameState, GameManager::AllGameStates::INGAME);
    EXPECT_EQ(NoOFAdsWatched, watched + 1);
    Tap("ad_skip");
    RunFrames(3);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(NoOFAdsWatched, watched + 1) << "no second count when nothing was paid";
    EXPECT_FALSE(ui::FindTappable("gas"));

    services::Ads().SetSupply(services::AdNetwork::Supply::NoFill);
    Tap("revive");
    RunFor(1);
    EXPECT_EQ(NoOFAdsWatched, watched + 2);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(ui::FindTappable("gas"));
}

TEST_F(ReviveTest, SkippingEndsTheLevelOnTheLosingScreen) {
    StartLesson(4);
    CrashOut(true);
    EXPECT_TRUE(ui::ShowsText(text::Upper(Tr("Revive.Pedestrian.Heading"))));
    Screenshot("/tmp/revive_pedestrian.png");
    Tap("skip");
    EXPECT_FALSE(Level_win_lose);
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameGameOver); }, 5));
}

TEST_F(ReviveTest, TheWordsFollowTheCauseAndTheChapter) {
    const struct {
        bool byPedestrian;
        ChapterMode mode;
        const char *title, *message;
        bool titleUpper;
    } cases[] = {
        {false, ChapterMode::SCOLVAR, "Revive.Damage.Title", "Revive.Damage.Message", true},
        {false, ChapterMode::CHALLENGES, "Revive.Damage.Title", "Revive.Damage.ChallengeMessage", true},
        {true, ChapterMode::CHALLENGES, "Revive.Pedestrian.Title", "Revive.Pedestrian.ChallengeMessage", false},
    };
    for (const auto& one : cases) {
        StartLesson(4, one.mode);
        CrashOut(one.byPedestrian);
        const ShowRevivePopup& popup = *ShowRevivePopup::Instance;
        EXPECT_EQ(popup.reviveTitle->text, one.titleUpper ? text::Upper(Tr(one.title)) : Tr(one.title)) << one.title;
        EXPECT_EQ(popup.reviveMessage->text, text::Upper(Tr(one.message)));
        ExpectTidy();
    }
}

// An ad screen's close button gives up the same way as the skip button.
TEST_F(ReviveTest, ClosingTheAdGivesUpAndNotesWhen) {
    StartLesson(4);
    CrashOut();
    RunFor(1.5f);
    Hud().CloseAd("revive_chapter");
    EXPECT_FALSE(Level_win_lose);
    EXPECT_GT(Hud().reviveScreenCalledTime, 1);
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(sceneNameGameOver); }, 5));
}

TEST_F(ReviveTest, ReplayAndHomeLeaveThePopupForTheirScreens) {
    const struct {
        const char* button;
        const char* scene;
    } exits[] = {{"replay", "Loading"}, {"home", sceneNameChapterSelect}};
    for (const auto& [button, scene] : exits) {
        StartLesson(4);
        CrashOut();
        Tap(button);
        EXPECT_TRUE(RunUntil([scene] { return scenes::IsLoaded(scene); }, 10)) << button;
        EXPECT_EQ(clocks::TimeScale(), 1) << button;
        RunFor(2);
    }
}

// Giving up asks for the interstitial of the mode, and in free drive of its city; without a city, or in a mode without
// one of its own, it names no placement.
TEST_F(ReviveTest, GivingUpAsksForTheInterstitialOfTheModeAndItsCity) {
    using Map = LevelDataManager::MAPS;
    const struct {
        ChapterMode mode;
        Map city;
        const char* placement;
        const char* scene;
    } cases[] = {{ChapterMode::SCOLVAR, Map::NONE, "int_scolvar_revive", sceneNameChapterSelect},
                 {ChapterMode::CHALLENGES, Map::LA, "int_challenges_revive", sceneNameChapterSelect},
                 {ChapterMode::FREE, Map::LA, "int_ow_la_revive", sceneNameChapterSelect},
                 {ChapterMode::FREE, Map::WASHINGTON, "int_ow_dc_revive", sceneNameChapterSelect},
                 {ChapterMode::FREE, Map::NONE, "", sceneNameChapterSelect},
                 {ChapterMode::SEASONS, Map::LA, "", sceneNameLevelSelectSeasons}};
    for (const auto& c : cases) {
        StartLesson(4);
        CrashOut();
        curMode = c.mode;
        LevelDataManager::lastPlayedMap = c.city;
        ShowRevivePopup::Instance->GoToChapterSelection();
        ASSERT_TRUE(VNLAdHelper::instance);
        EXPECT_EQ(VNLAdHelper::instance->lastplacementID, c.placement) << c.placement;
        EXPECT_TRUE(RunUntil([&c] { return scenes::IsLoaded(c.scene); }, 10)) << c.scene;
        RunFor(2);
    }
}

}  // namespace
