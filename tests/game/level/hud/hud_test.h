#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"
#include "game/level/hud/register.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/level_screen_test.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/spawning/car_template.h"
#include "world/cars/fleet.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

/// A lesson in the town: a level controller, the player's car on a street, the level's own panels, and the HUD.
class HudTest : public LevelScreenTest {
protected:
    /// A police stop first offers the car the police livery over the stop's own panel: this closes the offer.
    static void CloseLiveryOffer() {
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ui::FindTappable("close")); }, 8)) << "no livery offer";
        Tap("close");
    }

    /// Builds the level and runs until its HUD is up and the car stands on the road.
    static void StartLesson(int number, ChapterMode mode = ChapterMode::SCOLVAR) {
        VNLGameConstants::curMode = mode;
        LoadScene([number](Object& root) {
            GameManager& level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
            level.thisLevelNumber = number;
            level.nextLevelNumber = number + 1;
            level.totalNoOfRules = 5;
            level.currentGameState = GameManager::AllGameStates::WAITING;
            GameManager::gameManager = level;
            BuildRevivePopup(root);
        });
        // The controller takes the lives from the car's record when it is created; this car has four.
        Level().maxDamage = Level().currentDamage = 4;
        scenes::Load("roadsigns", scenes::Mode::Additive);
        RunFrames(2);
        PlaceCar();
        scenes::Load("HUD", scenes::Mode::Additive);
        RunFor(1);
        // The level controller shows the controls once its camera has arrived behind the car.
        MyCarCamera::instance->Start(MyCarCamera::instance->StartActiveCamera());
        RunFor(2);
        Hud().ShowOnScreenUI();
        RunFrames(2);
    }

    static void PlaceCar() {
        GameManager& level = *GameManager::gameManager;
        const Lane& street = City::Shown()->Roads().lanes.front();
        const PathPose pose = street.path.PoseAt(street.Length() * 0.3f);
        const auto place = [&](Object& car) {
            car.SetPosition(pose.position + kUp * 0.5f).SetEulerAngles({0, pose.Yaw(), 0});
        };
        Object* car = Instantiate(CarTemplatePath(fleet::Ids().front()), nullptr, place);
        level.myCar = car->Get<MyCarControl>();
        level.curCar = car->Get<Cars>();
        level.curCar->AddMyCarCamera();
    }

    static UIManager& Hud() { return *UIManager::ui(); }
    static GameManager& Level() { return *GameManager::gameManager; }

    /// Holds a control with a second finger, so that taps can go on beside it.
    static void Press(std::string_view control) {
        const std::optional<ui::TapTarget> target = ui::FindTappable(control);
        ASSERT_TRUE(target) << control << " cannot be pressed";
        input::PostPointerDown(kHoldingFinger, target->point);
        RunFrames(2);
    }
    static void Release() {
        input::PostPointerUp(kHoldingFinger);
        RunFrames(2);
    }
    static constexpr int kHoldingFinger = 1;
};
