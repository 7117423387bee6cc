/*
 * Sets a level up, runs it frame by frame and drops its hooks at the end. OnCreate publishes the
 * controller, resets the level's counters and prepares music, car and lives. From then on Update
 * runs the handler of currentGameState and keeps the resulting state in stateBefore. A touch turns
 * waiting into play, which serves banner, back key, steering and timer; a time trial that runs out
 * becomes a loss, which stops the car and offers a revive. The handlers share the car's body,
 * whose drag tells how far a halt has got.
 */
#include "game/level/session/game_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/platform/input.h"
#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/ads/ad_state.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/game_constants.h"
#include "game/core/level_session.h"
#include "game/core/score_manager.h"
#include "game/device/audio_controls.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/settings_state.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/links/vehicle_link.h"
#include "game/level/screens/older/level_end.h"
#include "game/level/session/targets/main_parker.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_state.h"
#include "game/traffic/ai/ai_name_data_manager.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/controls/steering.h"
#include "game/vehicle/my_car_control.h"

using namespace VNLGameConstants;

namespace {

constexpr float kHaltingDrag = 250;         // Per second: the car stops within a frame or two.
constexpr float kHaltingAngularDrag = 200;  // Per second.
constexpr float kDragGrowth = 100;          // Per second, while a lost car slows to a halt.
constexpr float kWheelTurn = -200;          // Degrees of the model's steering wheel at full lock.
constexpr float kWheelLimit = 180;          // Degrees past which the button steering shows the full lock.

// The stored setting is an index into the table, and the lookup throws if it lies outside.
float Sensitivity() {
    return sensitivity.at(tiltSensitivity);
}

}  // namespace

bool GameManager::IsLessonUpTo(int last) const {
    return curMode == ChapterMode::SCOLVAR && thisLevelNumber <= last;
}

// Creation and destruction.

namespace {

// The controller answers for whichever level it holds, also one made in a test without running its hooks.
[[maybe_unused]] const bool kAnswersJoined = [] {
    LevelSession::controllerExists.Join([] { return static_cast<bool>(GameManager::gameManager); });
    // Asks IsReadable because the plain test is already false once the level has gone, while its
    // fields can still be read. Without a readable controller the answer is 0, the same as after a
    // chapter's last level.
    LevelSession::nextLevelNumber.Join(
        [] { return GameManager::gameManager.IsReadable() ? GameManager::gameManager->nextLevelNumber : 0; });
    JoinLevelToVehicle();
    return true;
}();

}  // namespace

void GameManager::OnCreate() {
    // Set before the rest, so that whatever the later steps call can already reach the level
    // through it.
    gameManager = this;
    totalCoinsEarnedInThisLevel = 0;
    BluePrintsEarnedInThisLevel = 0;
    KeysEarnedInThisLevel = 0;
    // A lost level would otherwise report the bonus of the last win.
    bonusCoinsEarned = 0;
    levelSessionCount = 1;
    aiNameDataManager = assets::Load<AINameDataManager>("AINameData");

    SetUpMusic();
    ChooseCar();
    // A challenge starts with a single life, whatever the car's health; other modes start with all
    // of maxDamage.
    currentDamage = curMode == ChapterMode::CHALLENGES ? 1 : maxDamage;

    gameOverByPedestrian = false;
    gameOver = false;
    // Read before this level pays anything out, so that the end screens can tell the old balance
    // from the earnings.
    oldCoinsBalance = ScoreManager::GetCoinBalance();
    isPlayingFreeDrive = isFreeMode;
    if (!allParkings.empty() && allParkings.front()) currentParkingspot = &allParkings.front()->Self();
    if (GameConstants::constants) GameConstants::constants->currentScene = GameConstants::Scenes::LEVEL_SELECT;
    if (isRaining && myCar) {
        // As a child of the car, the rain moves along with it.
        if (Object* rain = FindObject("Rain")) rain->SetParent(&myCar->Self());
    }
}

void GameManager::OnDestroy() {
    // The signal is static and outlives the level, so a listener left behind would point at a
    // destroyed controller.
    OnCarSpawned.Remove(*this);
    VNLAdHelper::bannerScreenActive = false;
}

void GameManager::SetUpMusic() {
    AudioSource* source = Self().Get<AudioSource>();
    // A random track is picked only from a choice of two or more; otherwise the source keeps the
    // clip it came with.
    if (AudioManager::aud && source && AudioManager::aud->BGAudio.size() > 1) {
        source->clip = Rng().Pick(AudioManager::aud->BGAudio);
        source->spatialBlend = 0;
    }
    if (AudioManager::aud) AudioManager::aud->TurnOnOffSFXAudio(false);
    if (source) {
        ControlMusic& music = Self().Add<ControlMusic>();
        music.myAudio = source;
        music.isInGameMusic = true;
    }
}

// Cancels its own pending call first, so that a direct call is not followed by a scheduled one. A
// track that already plays is not restarted.
void GameManager::StartAudio() {
    Cancel(&GameManager::StartAudio);
    AudioSource* source = Self().Get<AudioSource>();
    if (!source) return;
    source->loop = true;
    source->SetEnabled(true);
    if (!source->IsPlaying()) source->Play();
}

// The frame.

void GameManager::OnPause(bool paused) {
    (void)paused;
    // Lets go of the accelerator both on pausing and on resuming, so that a pedal held at that
    // moment does not stay down.
    if (const auto display = UIManager::ui()) display->Accelerator(0);
}

void GameManager::Update() {
    RunState();
    // Kept after the handler has run, so that in the next frame Lose can tell which state a loss
    // came from.
    stateBefore = currentGameState;
}

void GameManager::RunState() {
    switch (currentGameState) {
        case AllGameStates::WAITING:
            if (!input::Pointers().empty()) currentGameState = AllGameStates::INGAME;
            break;
        case AllGameStates::INGAME: Play(); break;
        case AllGameStates::PAUSED: break;
        case AllGameStates::GAMEWIN: Win(); break;
        case AllGameStates::GAMELOSE: Lose(); break;
        case AllGameStates::REVIVE:
            clocks::SetTimeScale(1);
            LabelOlderLoseScreen();
            SlowToAHalt();
            clocks::SetTimeScale(1);
            break;
        case AllGameStates::OTHER:
            // Once the drag has reached its limit the car counts as halted, and neither the label
            // nor the drag is touched again.
            if (myCarRigidbody && myCarRigidbody->drag < kHaltingDrag) {
                if (ignoredRule) LabelOlderLoseScreen();
                SlowToAHalt();
            }
            break;
        case AllGameStates::COPBUSTING: WaitForThePolice(); break;
    }
}

void GameManager::Play() {
    ShowBanner();
    PassOnBackKey();
    Steer();
    if (myCarRigidbody) {
        // Clears the drag that a loss left on the body; without this a revived car could hardly
        // move.
        myCarRigidbody->drag = 0;
        myCarRigidbody->angularDrag = 0;
    }
    if (const auto display = UIManager::ui(); display && myCar) display->UpdateSpeed(myCar->speed);
    RunTimer();
}

void GameManager::ShowBanner() {
    // Asks for the banner once per showing. WaitForThePolice clears the flag, so the banner comes
    // back when play resumes.
    if (bannerToggled) return;
    const bool wanted = isFreeMode ? IsInGameBannerShowInFreeDrive() : IsInGameBannerOn == OnStatus;
    if (!wanted) return;
    VNLAdHelper::bannerScreenActive = true;
    VNLAdHelper::ToggleBanner(true);
    bannerToggled = true;
}

void GameManager::PassOnBackKey() {
    // During an ad break the key is ignored, so that it does not also act on the level beneath.
    if (!input::KeyDown(Key::Escape) || isShowingAdBreak) return;
    if (const auto display = UIManager::ui()) display->HandleBackButton();
}

void GameManager::Steer() {
    Object* wheel = curCar && curCar->steeringWheel ? curCar->steeringWheel.Get() : nullptr;
    // Changes only the z angle and keeps the tilt of the column that the model was built with.
    const auto turnWheel = [&](float z) {
        if (!wheel) return;
        const Vec3 angles = wheel->LocalEuler();
        wheel->SetLocalEuler({angles.x, angles.y, z});
    };

    switch (currentDriveLocal) {
        case allDrivesLocal::BUTTONS: {
            if (!myCar) return;
            myCar->steerAmount = Lerp(0.f, buttonSensitivity * 10, 2 * clocks::DeltaTime()) *
                                 tiltSensitivityMultiplierTEMP * Sensitivity();
            const float turn = -kWheelTurn * myCar->steer;
            turnWheel(turn > kWheelLimit ? -kWheelTurn : turn < -kWheelLimit ? kWheelTurn : kWheelTurn * myCar->steer);
            return;
        }
        case allDrivesLocal::ACCELEROMETER: {
            if (!myCar) return;
            const float a = input::Acceleration().x;
            // Multiplying by the absolute value squares the tilt but keeps its sign, so small
            // tilts steer gently: 0.1 gives 0.01, 0.5 gives 0.25 and -0.5 gives -0.25, before the
            // sensitivity.
            myCar->steerAmount = a * std::abs(a) * Sensitivity() * 2;
            turnWheel(kWheelTurn * myCar->steer);
            return;
        }
        case allDrivesLocal::STEERING: {
            // The HUD may not be there yet when play begins, so the wheel is looked up in each
            // frame until it is found, then kept.
            if (!steer) {
                if (const auto display = UIManager::ui(); display && display->steering) steer = display->steering;
            }
            if (!myCar || !steer) return;
            myCar->steerAmount = steer->GetAngle() * Sensitivity();
            turnWheel(kWheelTurn * myCar->steer);
            return;
        }
    }
}

// Uses one of two clocks. Without a timer, or in a time trial, only frames of play count: 120
// seconds less 30.7 played leaves 90, as the fraction is cut off. Otherwise the time since loading
// counts, with timeToStartGame added as an allowance: 120 + 5 - 35 also leaves 90.
void GameManager::RunTimer() {
    if (!hasTimer || isTimetrial) {
        timer += clocks::DeltaTime();
        timeRemaining = maxTimeInSeconds - static_cast<int>(timer);
    } else {
        timeRemaining = maxTimeInSeconds + timeToStartGame - static_cast<int>(clocks::TimeSinceSceneLoad());
    }
    // Only a time trial shows this number here and loses by it; in other levels it may fall below
    // 0 without ending anything.
    if (!isTimetrial) return;
    if (const auto display = UIManager::ui(); display && display->timer) {
        display->timer->text = std::to_string(timeRemaining);
    }
    // Lose runs in the next update, since this one has already chosen its handler.
    if (timeRemaining <= 0) currentGameState = AllGameStates::GAMELOSE;
}

void GameManager::Lose() {
    // Declining the revive or the police is a loss too, on the way to the end screen: asking again would leave that
    // screen at the revive popup's time scale of 0.
    if (stateBefore == AllGameStates::REVIVE || stateBefore == AllGameStates::COPBUSTING) return;
    if (isFreeMode && EventHandler::IsEventActive()) {
        // Events end through their own result screens.
        currentGameState = AllGameStates::INGAME;
        return;
    }
    if (isFreeMode) EntryPassTimerHandler::SetStartTime();

    const auto display = UIManager::ui();
    if (display && display->map) display->map->SetActive(false);
    LogInfo("should show revive screen");
    clocks::SetTimeScale(1);
    if (myCarRigidbody) {
        myCarRigidbody->SetVelocity(Vec3(0));
        myCarRigidbody->SetAngularVelocity(Vec3(0));
        // Starts at the limit at once, so SlowToAHalt has nothing left to add during the revive.
        // The drag stays until Play clears it.
        myCarRigidbody->drag = kHaltingDrag;
        myCarRigidbody->angularDrag = kHaltingAngularDrag;
        if (display) {
            display->Accelerator(0);
            display->Brake(0);
        }
    }
    if (display) display->ShowRevivePanel(true);
    // Leaving GAMELOSE here keeps the panel from being opened again in each frame.
    currentGameState = AllGameStates::REVIVE;
    if (display) display->HideNotificationPanel();
}

// Growing by 100 per second from the 0 that Play leaves, the drag reaches its limit of 250 after
// about 2.5 seconds. The angular drag grows in step and stops with it.
void GameManager::SlowToAHalt() {
    if (!myCarRigidbody || myCarRigidbody->drag >= kHaltingDrag) return;
    myCarRigidbody->drag += kDragGrowth * clocks::DeltaTime();
    myCarRigidbody->angularDrag += kDragGrowth * clocks::DeltaTime();
}

void GameManager::LabelOlderLoseScreen() const {
    LevelEnd* panel = FindComponent<LevelEnd>();
    // Child 3 is used below, so the screen needs at least four children.
    if (!panel || !panel->loseScreen || panel->loseScreen->ChildCount() < 4) return;
    Object& screen = *panel->loseScreen;
    const auto label = [&](int child, std::string_view key) {
        if (auto* text = screen.Child(child).Get<ui::Text>()) {
            // An empty key blanks the label without looking up a translation.
            text->text = key.empty() ? std::string() : Tr(key);
            SetLineSpaceIfItIsArabic(text);
        }
    };
    // The wording about rules needs both a broken rule and the road-sign mode; any other loss is
    // worded as a crash.
    const bool brokeRules = ignoredRule && GameConstants::constants &&
                            GameConstants::constants->currentMode == GameConstants::Modes::Road_Signs;
    label(1, "");
    label(0, brokeRules ? "GameManager.Retry.Text" : "GameManager.Crashed.Text");
    label(3, brokeRules ? "GameManager.FollowRules.Text" : "GameManager.TooManyAccidents.Text");
    // Sets x and y outright instead of multiplying them: this runs in frame after frame, and the
    // text would otherwise keep shrinking.
    screen.Child(3).SetLocalScale({0.8f, 0.8f, screen.Child(3).LocalScale().z});
}

void GameManager::WaitForThePolice() {
    // Hides the banner once, on the first frame of the stop, and clears the flag that ShowBanner
    // checks.
    if (bannerToggled) {
        VNLAdHelper::ToggleBanner(false);
        bannerToggled = false;
        VNLAdHelper::bannerScreenActive = false;
    }
    clocks::SetTimeScale(1);
    // The back key still reaches the HUD during a police stop, as it does in play.
    PassOnBackKey();
}
