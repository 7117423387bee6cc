#include "hud_test.h"

#include "engine/render/camera.h"
#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/settings.h"
#include "game/customisation/screen/spectrum_popups.h"
#include "game/level/hud/hud_art.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/revive_popup.h"
#include "game/level/screens/pause/pause.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/share_popups.h"
#include "game/vehicle/characters/in_game_character_settings.h"
#include "game/vehicle/characters/vehicle_character_settings.h"
#include "game/vehicle/controls/steering.h"
#include "game/vehicle/register.h"
#include "game/vehicle/vehicle_control.h"
#include "services/backends/ad_network.h"

using namespace VNLGameConstants;

namespace {

float CentreX(std::string_view control) {
    const std::optional<ui::TapTarget> target = ui::FindTappable(control);
    return target ? target->point.x : -1;
}

TEST_F(HudTest, TheFirstLessonDrivesAtHalfThrottleWithALiveSpeed) {
    StartLesson(1);
    EXPECT_TRUE(ui::FindTappable("gas") && ui::FindTappable("brake") && ui::FindTappable("wheel"));
    ExpectTidy();
    Screenshot("/tmp/hud_lesson1.png");

    Press("gas");
    EXPECT_TRUE(Hud().engineStarted);
    EXPECT_FLOAT_EQ(Level().myCar->accelFwd, 0.5f);
    RunFor(3);
    EXPECT_GT(Level().myCar->speed, 1);
    EXPECT_TRUE(ui::ShowsText("mph"));
    EXPECT_FALSE(ui::ShowsText(" 0 mph"));
    Screenshot("/tmp/hud_driving.png");
    Release();
    EXPECT_FLOAT_EQ(Level().myCar->accelFwd, 0);
}

TEST_F(HudTest, ABeltTapIsRewardedOnceAndSettingOffUnbeltedIsFinedOnce) {
    StartLesson(3);
    const int coins = ScoreManager::GetCoinBalance();
    Tap("belt");
    EXPECT_TRUE(Hud().seatBeltOn);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + PutSeatBeltCoinsReward);
    EXPECT_FALSE(ui::FindTappable("belt"));  // Fastened for the rest of the drive.
    Screenshot("/tmp/hud_belt_notice.png");

    StartLesson(3);
    const int before = ScoreManager::GetCoinBalance();
    Press("gas");
    Release();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before - PutSeatBeltCoinsPenalty);
    EXPECT_EQ(noOfRulesNotFollowed, 1);
    EXPECT_TRUE(Hud().seatBeltWarning->IsActive());
    Screenshot("/tmp/hud_belt_warning.png");
    Press("gas");
    Release();
    EXPECT_EQ(noOfRulesNotFollowed, 1);
    RunFor(4);
    EXPECT_FALSE(Hud().seatBeltWarning->IsActive());
}

// Resuming from pause, respawning and the app going away all release the pedals with 0.
TEST_F(HudTest, ReleasingAPedalThatWasNeverPressedIsNoStartAndNoBreak) {
    StartLesson(3);
    const int coins = ScoreManager::GetCoinBalance();
    for (int i = 0; i < 3; ++i) {
        Hud().Accelerator(0);
        Hud().Brake(0);
    }
    EXPECT_FALSE(Hud().engineStarted);
    EXPECT_FALSE(Hud().seatBeltRewarded);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    EXPECT_EQ(noOfRulesNotFollowed, 0);
    EXPECT_FALSE(Hud().seatBeltWarning->IsActive());

    Hud().Brake(-1);
    EXPECT_TRUE(Hud().engineStarted);
    EXPECT_EQ(noOfRulesNotFollowed, 1);
}

// A touch too light to move the car still starts off: it starts the engine and settles the belt, with its fine.
TEST_F(HudTest, ALightTouchOfThePedalStartsOffWithoutMovingTheCar) {
    PutSeatBeltCoinsPenalty = 10;
    StartLesson(4);
    const int coins = ScoreManager::GetCoinBalance();
    Hud().Accelerator(0.005f);
    EXPECT_TRUE(Hud().engineStarted && Hud().seatBeltRewarded);
    EXPECT_EQ(noOfRulesNotFollowed, 1);
    EXPECT_EQ(coins - ScoreManager::GetCoinBalance(), PutSeatBeltCoinsPenalty.Get());
    EXPECT_EQ(Level().myCar->accelFwd, 0);
}

TEST_F(HudTest, TheSideAndTheSteeringKindMoveTheControlsAtOnce) {
    StartLesson(4);
    EXPECT_LT(CentreX("wheel"), CentreX("gas"));
    hud_prefs::drive = hud_prefs::kWheelOnRight;
    Hud().UpdateDrive();
    RunFrames();
    EXPECT_GT(CentreX("wheel"), CentreX("gas"));
    EXPECT_EQ(Level().currentDrive, GameManager::allDrives::RIGHT_HAND);
    ExpectTidy();
    Screenshot("/tmp/hud_wheel_right.png");

    // The wheel turns under a finger that goes round it, and straightens when let go.
    const Vec2 top = ui::FindTappable("wheel")->point + Vec2(0, 100);
    input::PostPointerDown(0, top);
    RunFrames();
    for (int step = 1; step <= 5; ++step) {
        input::PostPointerMove(0, top + Vec2(20.f * step, -8.f * step));
        RunFrames();
    }
    EXPECT_GT(Hud().steering->wheelAngle, 20);
    Screenshot("/tmp/hud_wheel_turned.png");
    input::PostPointerUp(0);
    RunFor(2);
    EXPECT_NEAR(Hud().steering->wheelAngle, 0, 1);

    CurrentControl = 1;
    Hud().UpdateDrive();
    RunFrames();
    EXPECT_FALSE(ui::FindTappable("wheel"));
    Press("steer_left");
    EXPECT_FLOAT_EQ(Level().buttonSensitivity, -1);
    Release();
    EXPECT_FLOAT_EQ(Level().buttonSensitivity, 0);
    ExpectTidy();
    Screenshot("/tmp/hud_buttons.png");

    CurrentControl = 2;
    Hud().UpdateDrive();
    RunFrames();
    EXPECT_FALSE(ui::FindTappable("wheel") || ui::FindTappable("steer_left"));
    EXPECT_TRUE(ui::FindTappable("gas") && ui::FindTappable("brake"));
    EXPECT_EQ(Level().currentDriveLocal, GameManager::allDrivesLocal::ACCELEROMETER);
    Screenshot("/tmp/hud_tilt.png");
    ExpectTidy();
}

// The lights switch stands left of the gear lever (with the wheel on the right it joins the beam button instead), the
// belt warning beside the belt button, the horn under the engine button and the hidden coins panel in the top corner;
// with tilt steering the pedals take the two corners, the gas at its own height where the corner's would put it off
// the bottom edge.
TEST_F(HudTest, EachLayoutPutsItsControlsInTheirPlaces) {
    StartLesson(4);
    const auto expectAt = [](const Ref<Object>& control, Vec2 anchor, Vec2 offset, const char* what) {
        const ui::Frame& frame = control->Require<ui::Frame>();
        EXPECT_EQ(frame.anchorMin, anchor) << what;
        EXPECT_EQ(frame.anchorMax, anchor) << what;
        EXPECT_EQ(frame.Position(), offset) << what;
    };
    const struct {
        int drive;
        Vec2 lightsAnchor, lightsOffset, brakeAnchor, brakeOffset, gasAnchor, gasOffset;
    } layouts[] = {{2, {1, 0.5f}, {-179, -48}, {0, 0}, {67, 79.6f}, {1, 0}, {-58.8f, 91.5f}},
                   {hud_prefs::kWheelOnRight, {0, 1}, {190.4f, -107.7f}, {1, 0}, {-58.8f, 91.5f}, {0, 0}, {67, 99}}};
    for (const auto& [drive, lightsAnchor, lightsOffset, brakeAnchor, brakeOffset, gasAnchor, gasOffset] : layouts) {
        hud_prefs::drive = drive;
        CurrentControl = 2;
        Hud().UpdateDrive();
        RunFrames();
        expectAt(Hud().headlightButton, lightsAnchor, lightsOffset, "headlights");
        expectAt(Hud().seatBeltWarning, {0, 1}, {160, -180}, "belt warning");
        expectAt(Hud().honkButton, {0, 1}, {50.801f, -107.7002f}, "horn");
        // Placed by the wheel-left layout and left there by the other.
        expectAt(Hud().coinsPanel, {1, 1}, {61, -42}, "coins");
        expectAt(Hud().brakes, brakeAnchor, brakeOffset, "brake");
        expectAt(Hud().acc, gasAnchor, gasOffset, "gas");
        ExpectTidy();
    }
}

// A steering kind the game does not know leaves the steering as it stood.
TEST_F(HudTest, AnUnknownSteeringKindLeavesTheWheel) {
    StartLesson(4);
    ASSERT_TRUE(ui::FindTappable("wheel"));
    CurrentControl = 7;
    Hud().UpdateDrive();
    RunFrames();
    EXPECT_TRUE(ui::FindTappable("wheel"));
}

// The engine hint stands beside the engine button on either side of the wheel, and reads the right way round.
TEST_F(HudTest, TheEngineHintShowsTheBubbleOfTheWheelsSide) {
    StartLesson(4);
    const auto hint = [] {
        std::vector<ui::Rect> shown;
        for (const ui::VisibleItem& item : ui::VisibleItems()) {
            if (item.text == "Start the engine first") shown.push_back(item.rect);
        }
        return shown;
    };
    EXPECT_TRUE(hint().empty());
    for (const int drive : {hud_prefs::kWheelOnRight, 2}) {
        hud_prefs::drive = drive;
        Hud().UpdateDrive();
        Hud().ShowEngineStartNotification();
        RunFrames(20);
        const std::vector<ui::Rect> shown = hint();
        ASSERT_EQ(shown.size(), 1u) << drive;
        const ui::Rect engine = ui::FindTappable("engine")->control->Self().Require<ui::Frame>().placement.ScreenRect();
        const ui::Rect belt = ui::FindTappable("belt")->control->Self().Require<ui::Frame>().placement.ScreenRect();
        EXPECT_GT(shown[0].min.x, belt.max.x) << drive;  // Clear of the buttons it points at.
        EXPECT_NEAR(shown[0].Centre().y, engine.Centre().y, engine.Size().y / 2) << drive;
        ExpectTidy();
        Screenshot(drive == 2 ? "/tmp/hud_engine_hint_left.png" : "/tmp/hud_engine_hint_right.png");
        RunFor(3.5f);
        EXPECT_TRUE(hint().empty()) << drive;
    }
}

TEST_F(HudTest, TheHealthBarFollowsTheLivesLeft) {
    StartLesson(4);
    const auto shownBar = [] {
        std::optional<UIManager::HealthBar> shown;
        for (const UIManager::HealthBar& bar : Hud().HealthBars()) {
            if (!bar.panel->IsActive()) continue;
            if (shown) return std::optional<UIManager::HealthBar>();  // Exactly one.
            shown = bar;
        }
        return shown;
    };
    for (int lives = 3; lives <= 6; ++lives) {
        Level().maxDamage = Level().currentDamage = lives;
        Hud().UpdateDamage();
        ASSERT_TRUE(shownBar()) << lives;
        EXPECT_EQ(std::ssize(*shownBar()->lives), lives);
    }

    Level().maxDamage = 4;
    const struct {
        int lives;
        const char* colour;
    } cases[] = {
        {4, hud_art::damageGreen}, {3, hud_art::damageGreen}, {2, hud_art::damageYellow}, {1, hud_art::damageRed}};
    for (const auto& [lives, colour] : cases) {
        Level().currentDamage = lives;
        Hud().UpdateDamage();
        const auto& segments = *shownBar()->lives;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(segments[i]->sprite, i < lives ? colour : hud_art::damageGray) << lives;
    }
    Level().maxDamage = 7;  // No car has that many lives: no bar rather than a wrong one.
    Hud().UpdateDamage();
    EXPECT_FALSE(shownBar());
}

TEST_F(HudTest, TheBackKeyPausesOnlyWhenThePauseScreenCanOpen) {
    StartLesson(4);
    // The level controller hands the back key to the HUD each frame.
    EXPECT_TRUE(Hud().HandleBackButton());
    RunFrames(2);
    EXPECT_TRUE(scenes::IsLoaded("Pause"));
    EXPECT_EQ(clocks::TimeScale(), 0);
    EXPECT_TRUE(UIManager::IsEscapePause);
    EXPECT_FALSE(Hud().onScreenUIPanel->IsActive());
}

// What stands on top takes the back key first; a police stop is not left by it.
TEST_F(HudTest, TheBackKeyGoesToTheWindowOnTop) {
    StartLesson(4);
    Object& window = Object::Create("investments");
    auto& investments = window.Add<InvestmentUIManager>();
    InvestmentUIManager::instance = investments;
    investments.shareParent = window.AddChild("share");
    investments.panelGetNotified =
        investments.shareParent->AddChild("notified").Add<::PropertyInvestment::UI::PropertyInvestmentGetnotified>();
    investments.panelInvestmentShare =
        investments.shareParent->AddChild("choose").Add<::PropertyInvestment::UI::PropertyInvestmentShare>();

    EXPECT_TRUE(Hud().HandleBackButton());  // The notice waits for its own button.
    EXPECT_TRUE(investments.panelInvestmentShare->Self().IsActive());
    investments.panelGetNotified->Self().SetActive(false);
    EXPECT_TRUE(Hud().HandleBackButton());
    EXPECT_FALSE(investments.panelInvestmentShare->Self().IsActive());
    investments.shareParent->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(scenes::IsLoaded("Pause"));

    Level().currentGameState = GameManager::AllGameStates::COPBUSTING;
    EXPECT_FALSE(Hud().HandleBackButton());
    Object::Create("livery").Add<PoliceDecalPopup>();
    EXPECT_TRUE(Hud().HandleBackButton());
    RunFrames(2);
    EXPECT_FALSE(scenes::IsLoaded("Pause"));
}

// A refused pause must not leave the HUD believing it paused, or the back key would never pause again.
TEST_F(HudTest, ABackKeyThatADialogRefusedStillPausesLater) {
    StartLesson(4);
    ShowRevivePopup::Instance->PopUp->Show({.destroyOnClose = false});
    RunFrames(2);
    Hud().HandleBackButton();
    RunFrames(2);
    EXPECT_FALSE(UIManager::IsEscapePause);
    EXPECT_FALSE(scenes::IsLoaded("Pause"));

    ShowRevivePopup::Instance->PopUp->DoneFinished();
    RunFor(0.5f);
    EXPECT_TRUE(Hud().HandleBackButton());
    RunFrames(2);
    EXPECT_TRUE(scenes::IsLoaded("Pause"));
}

// The first-run panel explains the keys; the first pedal press only puts it away.
TEST_F(HudTest, TheFirstRunPanelExplainsTheKeysAndThePressThatClosesItDrivesNothing) {
    StartLesson(1);
    Hud().tutorialPanel->SetActive(true);
    RunFor(0.5f);
    EXPECT_TRUE(ui::ShowsText(Tr("HUD.HowTo.Belt")));
    ExpectTidy();
    Screenshot("/tmp/hud_first_run.png");

    input::PostKey(Key::Up, true);
    RunFrames(2);
    EXPECT_FALSE(Hud().tutorialPanel->IsActive());
    EXPECT_FALSE(Hud().engineStarted);
    EXPECT_FLOAT_EQ(Level().myCar->accelFwd, 0);
    input::PostKey(Key::Up, false);
    RunFrames(2);
    EXPECT_FALSE(Hud().engineStarted);
    EXPECT_EQ(noOfRulesNotFollowed, 0);
}

TEST_F(HudTest, EachControlAnswersItsKey) {
    StartLesson(4);  // The first past the half-throttle lessons.
    input::PostKey(Key::B, true);
    input::PostKey(Key::B, false);
    RunFrames(3);
    EXPECT_TRUE(Hud().seatBeltOn);

    input::PostKey(Key::I, true);
    input::PostKey(Key::I, false);
    RunFrames(3);
    EXPECT_TRUE(Hud().engineStarted);
    EXPECT_TRUE(ui::ShowsText(text::Upper(Tr("EngineStarted.Text"))) || ui::ShowsText(Tr("EngineStarted.Text")));

    input::PostKey(Key::W, true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Level().myCar->accelFwd, 1);
    input::PostKey(Key::W, false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Level().myCar->accelFwd, 0);

    input::PostKey(Key::Right, true);
    RunFor(0.5f);
    EXPECT_GT(Hud().steering->wheelAngle, 0);
    input::PostKey(Key::Right, false);
    RunFor(1);
    EXPECT_FLOAT_EQ(Hud().steering->wheelAngle, 0);
}

TEST_F(HudTest, TheBeltBlinksInTheFirstLessonUntilItIsFastened) {
    StartLesson(1);
    std::set<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        shown.insert(Hud().seatBeltButton->Require<ui::Image>().sprite);
        RunFor(0.2f);
    }
    EXPECT_GE(shown.size(), 2u);
    Tap("belt");
    RunFor(1);
    EXPECT_EQ(Hud().seatBeltButton->Require<ui::Image>().sprite, hud_art::seatBeltOnSprite);
    EXPECT_EQ(Hud().seatBeltButton->LocalScale(), Vec3(0.85f, 0.85f, 1));
}

// The briefing goes by its own button or its own time; fastening the belt leaves it standing.
TEST_F(HudTest, TheBeltLeavesTheBriefingStanding) {
    StartLesson(2);
    Level().startupText = std::string(GameManager::kLessonBriefing);
    Hud().ShowNotificationFull(Tr(Level().startupText));
    Hud().Brake(-1);  // The first press is the brake: the belt has no reward left to announce.
    Hud().Brake(0);
    RunFrames(2);
    ASSERT_TRUE(Hud().notificationPanelFull->IsActive());
    Hud().SeatBelt();
    RunFrames(2);
    EXPECT_TRUE(Hud().seatBeltOn);
    EXPECT_TRUE(Hud().notificationPanelFull->IsActive());
}

TEST_F(HudTest, LosingFocusWhileDrivingPausesOnce) {
    StartLesson(3);
    platform::SetFocus(false);
    platform::SetFocus(true);
    platform::SetFocus(false);
    RunFrames(3);
    EXPECT_TRUE(scenes::IsLoaded("Pause"));
    EXPECT_EQ(FindComponents<Pause>().size(), 1u);
    EXPECT_EQ(clocks::TimeScale(), 0);
    platform::SetFocus(true);
    RunFrames(2);
    EXPECT_TRUE(scenes::IsLoaded("Pause"));  // Coming back does not resume by itself.
}

TEST_F(HudTest, TheGearLeverOfAManualGearboxPutsTheCarInReverseAndBack) {
    IsManualTransmission = true;
    StartLesson(4);
    EXPECT_EQ(Hud().brakeButton->sprite, hud_art::ManualBrakeSprite);
    Tap("gear");
    EXPECT_TRUE(Level().myCar->reverseGearActive);
    EXPECT_TRUE(Hud().gearReverse->IsActive());
    ExpectTidy();
    Screenshot("/tmp/hud_reverse.png");
    Tap("gear");
    EXPECT_FALSE(Level().myCar->reverseGearActive);
    EXPECT_TRUE(Hud().gearOn->IsActive());
}

// The lights button shows the beam that the car really has, from the start of a night lesson on.
TEST_F(HudTest, TheLightsButtonFollowsTheCarsBeam) {
    StartLesson(2, ChapterMode::NIGHT);
    const std::vector<std::string> byBeam[] = {{hud_art::headlightOff, hud_art::headlightOffDay},
                                               {hud_art::headlightDipper, hud_art::headlightDipperDay},
                                               {hud_art::headlightUpper}};
    for (int tap = 0; tap < 4; ++tap) {
        const int beam = Level().myCar->isUpperHeadlight;
        ASSERT_TRUE(beam >= 0 && beam < 3);
        EXPECT_TRUE(std::ranges::count(byBeam[beam], Hud().headlightButtonImage->sprite))
            << Hud().headlightButtonImage->sprite << " for beam " << beam << " after " << tap << " taps";
        Tap("lights");
    }
}

// A status asked for is where the beam lands, whatever it was before; the night notice asks for high beam or none.
TEST_F(HudTest, TheBeamLandsOnTheStatusAskedFor) {
    using enum VehicleControl::HeadlightStatus;
    StartLesson(4);
    constexpr int kOff = 0, kDipped = 1, kHigh = 2;  // The car's beam.
    for (const int before : {kOff, kDipped, kHigh}) {
        for (const auto& [status, after] : {std::pair{High, kHigh}, {Dim, kDipped}, {Off, kOff}}) {
            Level().myCar->isUpperHeadlight = before;
            Hud().ToggleUpperDipper(status);
            EXPECT_EQ(Level().myCar->isUpperHeadlight, after) << before << " to " << static_cast<int>(status);
        }
        for (const bool night : {true, false}) {
            Level().myCar->isUpperHeadlight = before;
            Hud().UpdateUpperDipperButtonForNight(night);
            EXPECT_EQ(Level().myCar->isUpperHeadlight, night ? kHigh : kOff) << before;
        }
    }
}

// The main switch lights the car by day too, and it and the beam button always show the same lights, whichever of
// the two the player used last. It stands above the pedals on either side, clear of the wheel and the gear lever.
TEST_F(HudTest, TheHeadlightSwitchAndTheBeamButtonAgree) {
    IsManualTransmission = true;
    StartLesson(4);
    ExpectTidy();
    const auto expectLights = [&](int beam, const char* switchFace, const char* beamFace) {
        EXPECT_EQ(Level().myCar->isUpperHeadlight, beam);
        EXPECT_EQ(Hud().headlightsOn, beam != 0);
        EXPECT_EQ(Hud().headlightButton->Require<ui::Image>().sprite, switchFace);
        EXPECT_EQ(Hud().headlightButtonImage->sprite, beamFace);
        EXPECT_EQ(
            std::ranges::all_of(Level().myCar->headLights, [](const Ref<Object>& lamp) { return lamp->IsActive(); }),
            beam == 2);
    };
    Tap("headlights");
    expectLights(2, hud_art::headlightSwitchOn, hud_art::headlightUpper);
    input::PostKey(Key::K, true);
    input::PostKey(Key::K, false);
    RunFrames(3);
    expectLights(0, hud_art::headlightSwitchOffDay, hud_art::headlightOffDay);

    hud_prefs::drive = hud_prefs::kWheelOnRight;
    Hud().UpdateDrive();
    RunFrames();
    EXPECT_LT(CentreX("headlights"), CentreX("wheel"));
    EXPECT_LT(std::abs(CentreX("headlights") - CentreX("brake")), std::abs(CentreX("headlights") - CentreX("wheel")));

    StartLesson(2, ChapterMode::NIGHT);
    const bool dark = LevelDataManager::isNight();
    const char* switchOff = dark ? hud_art::headlightSwitchOff : hud_art::headlightSwitchOffDay;
    const char* beamOff = dark ? hud_art::headlightOff : hud_art::headlightOffDay;
    for (int tap = 0; tap < 3 && Level().myCar->isUpperHeadlight != 0; ++tap) Tap("lights");
    expectLights(0, switchOff, beamOff);
    Tap("lights");
    expectLights(1, hud_art::headlightSwitchOn, dark ? hud_art::headlightDipper : hud_art::headlightDipperDay);
    Tap("headlights");
    expectLights(0, switchOff, beamOff);
    Tap("headlights");
    Tap("lights");  // The beam button goes on from the high beam that the switch gave.
    expectLights(0, switchOff, beamOff);
    ExpectTidy();
    Screenshot("/tmp/hud_night_lights.png");
}

// A reward shows its coins; the notice stands clear of a banner, leaves by itself, and a hint takes its place.
// An important notice holds the panel: of the ordinary ones asked for meanwhile only the last follows it. Every notice
// of a known kind is reported when asked for, shown or not.
// A reward notice refreshes the coin counter beside it even without a reason to show; a notice leaves both panel
// texts with the spacing of their language.
TEST_F(HudTest, TheRewardNoticeRefreshesTheCoinsAndNoticesSetTheirPanelsSpacing) {
    StartLesson(4);
    ScoreManager::UpdateCoinBalance(1000, ConsumableChangeType::None);
    const std::string balance = Format("{0:N0}", ScoreManager::GetCoinBalance());
    ASSERT_NE(Hud().coinsText->text, balance);
    Hud().ShowRewardPenaltyNotification(15, "");
    EXPECT_EQ(Hud().coinsText->text, balance);
    RunFor(0.5f);
    EXPECT_FALSE(Hud().rewardPenaltyObj->IsActive());

    Hud().notificationTextCenter->lineSpacing = Hud().rewardText->lineSpacing = -1.2f;
    Hud().ShowNotificationPanel("Belt on", false, false, false, true);
    EXPECT_FLOAT_EQ(Hud().notificationTextCenter->lineSpacing, 1.2f);
    EXPECT_FLOAT_EQ(Hud().rewardText->lineSpacing, 1.2f);
}

TEST_F(HudTest, AnImportantNoticeKeepsOnlyTheLastOrdinaryOneWaiting) {
    StartLesson(4);
    Level().notificationTime = 5;
    using enum InGameNotificationType;
    Hud().ShowNotificationPanel("Important", true, false, false, true, false, SignalNotFollowed);
    Hud().ShowNotificationPanel("Ordinary B", false, false, false, true, false, EngineNotStart);
    Hud().ShowNotificationPanel("Ordinary C", false, false, false, true, false, NONE);
    Hud().ShowNotificationPanel("Ordinary D", false, false, false, true, false, SeatbeltNotFollowed);
    EXPECT_EQ(CountSent("display_ingame_notification_popup"), 3u);
    RunFor(0.5f);
    EXPECT_TRUE(ui::ShowsText("Important"));
    EXPECT_FALSE(ui::ShowsText("Ordinary"));

    RunFor(4);  // The important one's time is one second short of the level's notice time.
    EXPECT_TRUE(ui::ShowsText("Ordinary D"));
    EXPECT_FALSE(ui::ShowsText("Ordinary B") || ui::ShowsText("Ordinary C"));
    EXPECT_EQ(CountSent("display_ingame_notification_popup"), 3u);

    // An ordinary notice for the other panel waits too: it neither hides nor dresses the important one.
    RunFor(5);
    Hud().ShowNotificationPanel("Fine", true, true, false, true);
    Hud().ShowNotificationPanel("Later", false, false, false, true);
    RunFor(0.5f);
    EXPECT_TRUE(ui::ShowsText("Fine"));
    EXPECT_FALSE(ui::ShowsText("Later"));
    RunFor(4);
    EXPECT_TRUE(ui::ShowsText("Later"));
}

TEST_F(HudTest, NoticesStandClearOfTheBannerAndLeaveByThemselves) {
    StartLesson(4);
    VNLAdHelper::ToggleBanner(true);
    RunFrames(2);
    ASSERT_TRUE(services::Ads().IsBannerVisible());
    for (const Vec2& size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 720)}) {
        platform::SetScreenSize(size);
        Hud().ShowRewardPenaltyNotification(50, "SeatBelt.Text");
        RunFor(0.5f);
        EXPECT_TRUE(ui::ShowsText("50"));
        std::optional<ui::Rect> words, banner;
        for (const ui::VisibleItem& item : ui::VisibleItems()) {
            if (item.name == "ad_banner") banner = item.rect;
            if (!item.control && Contains(item.text, "SAFETY")) words = item.rect;
        }
        ASSERT_TRUE(words && banner);
        EXPECT_GE(banner->min.y, words->max.y) << "the notice's words run under the banner at " << size.x;
        EXPECT_EQ(ui::FindUntidiness(), std::vector<std::string>()) << size.x;
    }
    Screenshot("/tmp/hud_reward.png");
    RunFor(5);
    EXPECT_FALSE(ui::ShowsText("50"));

    Hud().ShowBlinkersNotification();
    RunFor(0.5f);
    EXPECT_TRUE(ui::ShowsText(Tr("HUD.UseBlinkers.Text")));
    ExpectTidy();
    Screenshot("/tmp/hud_blinker_hint.png");
}

}  // namespace

TEST_F(HudTest, TheInstructorWalksUpWithTheControlsAndHandsThemBackOnceSeated) {
    StartLesson(4);
    AddInstructor(Object::Create("Instructor"), InstructorStart::BesideTheCar);
    RunFrames();
    Press("gas");
    GameManager::OnCamReady(Level().myCar->Self());
    RunFor(0.8f);
    EXPECT_TRUE(Hud().onScreenUIPanel->IsActive());
    RunFor(0.4f);
    EXPECT_FALSE(Hud().onScreenUIPanel->IsActive()) << "taken a second after the camera arrived";
    EXPECT_EQ(Level().myCar->accelFwd, 0) << "with the pedals";
    Release();

    const InGameCharacterSettings& instructor =
        *Level().myCar->Self().Require<VehicleCharacterSettings>()._characterManager;
    ASSERT_TRUE(RunUntil([&] { return instructor.isGettingIn; }, 5));
    ASSERT_TRUE(RunUntil([&] { return !instructor.isGettingIn; }, 15)) << "seated";
    RunFor(2.3f);
    EXPECT_FALSE(Hud().onScreenUIPanel->IsActive());
    RunFor(0.4f);
    EXPECT_TRUE(Hud().onScreenUIPanel->IsActive()) << "back two and a half seconds after the instructor sat down";
}

// An instructor who never took the controls gives nothing back: a pedal held meanwhile stays held.
TEST_F(HudTest, AnInstructorAlreadyInsideLeavesThePlayerDriving) {
    StartLesson(4);
    AddInstructor(Object::Create("Instructor"), InstructorStart::Inside);
    RunFrames();
    Press("gas");
    GameManager::OnCamReady(Level().myCar->Self());
    RunFor(6);
    EXPECT_TRUE(Hud().onScreenUIPanel->IsActive());
    EXPECT_EQ(Level().myCar->accelFwd, 1);
    Release();
}
