/*
 * Holds three testers of a level's parking targets and of the way from level to level. The
 * key-driven one measures the car's height above the ground, puts the car on a target and looks a
 * second later whether the target has gone inactive. The automatic one checks the colliders of all
 * targets, declares the level won and moves on from the level end, with no key pressed. The last
 * one only declares levels won and opens the next, by timer.
 */
#include "game/debug/automation/car_level_test.h"

#include "engine/base/clocks.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/core/lib/scene_components.h"
#include "game/debug/automation/level_automation.h"
#include "game/debug/console/dev_console.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/vehicle/vehicle_control.h"

namespace {

using namespace level_automation;

constexpr Key kMeasureKey = Key::Digit0;
constexpr Key kCheckAllKey = Key::Digit1;
constexpr Key kCheckNextKey = Key::L;
constexpr int kUnjudged = 2;  ///< The last targets, which the placement never judges.

// A kinematic body is not moved by gravity or collisions, so the car stays where it is put. A
// missing car or body is passed over.
void HoldStill(Object* car, bool still) {
    if (Body* body = car ? car->Get<Body>() : nullptr) body->SetKinematic(still);
}

}  // namespace

// Key-driven.

void CarLevelTest::OnStart() {
    counter = 0;
    DevConsole::Clear();
    HideTraffic();
}

void CarLevelTest::Update() {
    // Looked up again whenever the reference is empty, as after the car was destroyed.
    if (!playerCar) {
        if (VehicleControl* car = FindComponent<VehicleControl>()) playerCar = car->Self();
    }
    if (input::KeyDown(kMeasureKey)) {
        counter = 0;
        HoldStill(playerCar.Get(), true);
        // Height of the car's origin above the ground, which `PlaceOnTarget` adds again later. It
        // stays 0 if the ray hits nothing, so this key should come before the check key.
        playerOffset = 0;
        if (playerCar) {
            if (const std::optional<RayHit> hit = physics::Raycast(playerCar->Position(), -kUp)) {
                LogInfo(Format("Found an object - distance: {0}", hit->distance));
                playerOffset = hit->distance;
            }
        }
        DevConsole::Clear();
        HideTraffic();
    }
    if (input::KeyDown(kCheckAllKey)) {
        // The keys work on the level's targets as they stood at the last press of 1.
        if (GameManager* level = GameManager::Current()) allParkings = level->allParkings;
        for (int i = 0; i < std::ssize(allParkings); ++i) {
            if (!allParkings[i]) continue;
            allParkings[i]->Self().SetActive(true);
            LogColliderCheck(*allParkings[i], i);
        }
        PlaceOnTarget();
    }
    if (input::KeyDown(kCheckNextKey)) {
        // The counter can run past the list, since each press raises it.
        if (counter >= 0 && counter < std::ssize(allParkings) && allParkings[counter])
            LogColliderCheck(*allParkings[counter], counter);
        HoldStill(playerCar.Get(), true);
        ++counter;
    }
}

void CarLevelTest::PlaceOnTarget() {
    HoldStill(playerCar.Get(), true);
    const MainParker* target = counter >= 0 && counter < std::ssize(allParkings) ? allParkings[counter].Get() : nullptr;
    if (target && playerCar) {
        const Vec3 at = target->Self().Position();
        const std::optional<RayHit> hit = physics::Raycast(at, -kUp);
        // Ground height below the target plus the car's own offset: a target at 10 with a hit 2
        // below and an offset of 0.5 gives 8.5. Without a hit the height is 0.
        const float y = hit ? at.y - hit->distance + playerOffset : 0;
        const PlayAnim* animated = target->Self().GetInChildren<PlayAnim>(true);
        const Object* check = ParkCheckOf(*target);
        // An animated part, even an inactive one, is preferred for the position, then the park
        // check; with neither, the car is not moved.
        if (const Object* place = animated ? &animated->Self() : check) {
            playerCar->SetPosition({place->Position().x, y, place->Position().z});
        }
        // The car's heading is a quarter turn from that of the check.
        if (check) playerCar->SetEulerAngles(check->EulerAngles() + Vec3(0, 90, 0));
    }
    // The delay gives the target time to react to the car. It is scheduled even when nothing could
    // be placed, so that the counter moves on and the car is released.
    After(1, &CarLevelTest::CheckPark);
}

void CarLevelTest::CheckPark() {
    // With six targets, positions 0 to 3 are judged. The size is signed, so a list shorter than
    // `kUnjudged` gives a negative limit and nothing is judged.
    if (GameManager::Current() && counter < std::ssize(allParkings) - kUnjudged) {
        const MainParker* target = allParkings.at(static_cast<size_t>(counter)).Get();
        // A target still active after the wait did not accept the car.
        DevConsole::Log((target && target->Self().IsActive()
                             ? "<color=red>--- Something wrong with checkpoint : </color>"
                             : "<color=green>--- checkpoint is okay! : </color>") +
                        std::to_string(counter));
    }
    ++counter;
    HoldStill(playerCar.Get(), false);
}

// Automatic.

void CarLevelTestAuto::OnCreate() {
    // Only the first instance lives on across scene loads; later ones remove themselves.
    if (instance) return Destroy(Self());
    instance = this;
    Self().KeepAcrossLoads();
}

void CarLevelTestAuto::Update() {
    GameManager* level = GameManager::Current();
    testingStarted = level != nullptr;
    // The pause since the last check keeps the level from being checked and declared won in each
    // frame while it is still current.
    if (level && clocks::Time() > resetTime + kPause) {
        counter = 0;
        allParkings = level->allParkings;
        HideTraffic();
        DevConsole::Log(Format("<color=yellow>---AutoLevel level : </color>{0}", LevelNumber()));
        for (int i = 0; i < std::ssize(allParkings); ++i) {
            if (!allParkings[i]) continue;
            allParkings[i]->Self().SetActive(true);
            // Holds the result for the last target checked, as each round overwrites it.
            parkObj = LogAutoColliderCheck(*allParkings[i], i);
        }
        testingStarted = false;
        resetTime = clocks::Time();
        DeclareLevelWon();
    }
    // The level's own win step puts the won screen in the way of the level-end screen here, so the test goes on
    // from whichever of the two is up.
    if (AtLevelEnd() && clocks::Time() > resetTime2 + kPause) {
        // This step has a time stamp of its own, so a check that has just run does not delay
        // leaving the level end.
        resetTime2 = clocks::Time();
        GoOnFromLevelEnd();
    }
}

// The level start check.

void LevelStartCheckAutomation::OnStart() {
    Every(2, 2, &LevelStartCheckAutomation::ForceStopCheck);
}

void LevelStartCheckAutomation::Update() {
    // The flag is taken out before the key is tested, so a request is used up even when the key is
    // pressed in the same frame.
    const bool again = std::exchange(localKeyPressAgain, false);
    if (input::KeyDown(keyCodeToStart) || again) {
        // Cancelling first keeps a repeated start from leaving two timers running.
        Cancel(&LevelStartCheckAutomation::StartTest);
        Every(5, 5, &LevelStartCheckAutomation::StartTest);
    }
}

void LevelStartCheckAutomation::StartTest() {
    Cancel(&LevelStartCheckAutomation::StartTest);  // Each level is declared won once.
    DeclareLevelWon();
    Start(LoadNextLevel());
}

// Opens the next level directly, or else by way of the "GameOver" scene with one more try. The
// direct path starts the timer itself; the other relies on the flag, set after 40 seconds if
// `autoStart` is on.
Routine LevelStartCheckAutomation::LoadNextLevel() {
    co_await Seconds(2);
    if (OpenNextLevel()) {
        Start(Start_StartTest());
        co_return;
    }
    scenes::Load("GameOver");
    co_await Seconds(2);
    OpenNextLevel();
    co_await Seconds(40);
    if (autoStart) localKeyPressAgain = true;
}

Routine LevelStartCheckAutomation::Start_StartTest() {
    co_await Seconds(5);
    clocks::SetTimeScale(1);
    // `StartTest` cancels this timer at its first tick, so the 30 seconds decide when the level is
    // declared won and the 5 do not come into play.
    Every(30, 5, &LevelStartCheckAutomation::StartTest);
    DevConsole::Log(
        Format("<color=blue> Level Num : {0}------------------------------------------------ </color>", LevelNumber()));
}

void LevelStartCheckAutomation::keyPress() {
    if (autoStart) localKeyPressAgain = true;
}

void LevelStartCheckAutomation::ForceStopCheck() {
    // Runs every 2 seconds, so a timer started while the flag is set is cancelled before its first
    // tick at 5 or 30 seconds.
    if (forceStopBool) Cancel(&LevelStartCheckAutomation::StartTest);
}
