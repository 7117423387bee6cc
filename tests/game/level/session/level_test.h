#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/run_state.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/my_car_control.h"
#include "support/services_test.h"

/// A level with nothing around it but a road: the controller, its car spot and authored values.
class LevelTest : public ServicesTest {
protected:
    using State = GameManager::AllGameStates;
    static constexpr Vec3 kSpot{12, 0.2f, -30};

    void SetUp() override { LaunchToEmptyScene(); }

    /// `author` sets the controller's fields as a level scene would.
    void LoadLevel(const std::function<void(GameManager&)>& author = {}) {
        LoadScene(
            [&](Object& root) {
                Object& ground = root.AddChild("ground");
                ground.tag = "Street";
                ground.Add<BoxCollider>(Vec3(400, 2, 400), Vec3(0, -1, 0));

                Object& container = root.AddChild("AllCarsContainer");
                Object& spot = container.AddChild("Spawn", kSpot, {0, 90, 0});
                container.Add<AllCarsContainer>().allCars.push_back(spot);

                Object& object = root.AddChild(GameManager::kObjectName);
                object.Add<AudioSource>();
                GameManager& level = object.Add<GameManager>();
                level.thisLevelNumber = 7;
                level.nextLevelNumber = 8;
                level.totalNoOfRules = 10;
                sceneRoot = &root;
                if (author) author(level);
            },
            "Level_1_7");
        RunFrames(2);
    }

    static GameManager& Level() { return *GameManager::gameManager; }

    /// The root of the level being built, for what an author adds beside the controller.
    static inline Object* sceneRoot = nullptr;

    static void Touch() {
        input::PostPointerDown(0, {640, 360});
        RunFrames();
        input::PostPointerUp(0);
        RunFrames();
    }

    /// Processes a win as the targets' last report would.
    static void Win() {
        Level().currentGameState = State::GAMEWIN;
        RunFrames();
    }

    /// A built-in catalogue car that the player may not drive: not unlocked, and its test drive used up.
    static std::string LockedCar() {
        for (const CarRecord& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
            const bool owned = car->_IsCarUnlocked || VNLGameConstants::IsCarUnlocked(car->_CarName);
            if (owned || car->isAssetBundle || car->IsUnlockedForLiveEvent()) continue;
            prefs::SetInt(car->_CarName + VNLGameConstants::KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT, 0);
            return car->_CarName;
        }
        return {};
    }
};
