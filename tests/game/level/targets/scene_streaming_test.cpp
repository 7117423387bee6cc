/*
 * Puts a car into a single trigger and follows which scenes are loaded and unloaded as time
 * passes, for the tunnel's trigger and for a gate that swaps scenes under an overlay. Lay builds
 * the road with the trigger already set up, DriveThrough moves the car into it, and the checks
 * then run along the time since that moment. The last test opens a gate by touch instead.
 */
#include "game/level/session/targets/scene_streaming.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "support/game_test.h"

namespace {

/// A road with one streaming trigger on it and a car that can drive into it.
class SceneStreamingTest : public GameTest {
protected:
    SceneStreamingTest() {
        Prepare();
        // Two scenes with one object each, so that a gate has something to load and unload by
        // name.
        scenes::Register("Old", [](Object& root) { root.AddChild("old"); });
        scenes::Register("New", [](Object& root) { root.AddChild("new"); });
    }

    // The caller's settings are applied while the scene is still being built, before any frame has
    // run. The car starts 40 short of the gate.
    template <class Trigger>
    Trigger& Lay(const std::function<void(Trigger&)>& setUp) {
        Trigger* trigger = nullptr;
        LoadScene([&](Object& root) {
            Object& gate = root.AddChild("gate", {0, 0, 20});
            AddTriggerBox(gate, Vec3(10, 4, 2));
            trigger = &gate.Add<Trigger>();
            setUp(*trigger);
            car = root.AddChild("car", {0, 0, -20});
            car->tag = "Car";
            AddKinematicBody(*car);
            car->Add<BoxCollider>(Vec3(2, 1.5f, 4));
        });
        RunFrames(2);
        return *trigger;
    }

    void DriveThrough() {
        // The car is set down inside the trigger instead of being moved up to it. It stays there,
        // so a second pass has to take it out first.
        car->SetPosition({0, 0, 20});
        RunFrames(2);
    }

    static bool Loaded(std::string_view scene) { return scenes::IsLoaded(scene); }

    Ref<Object> car;
};

TEST_F(SceneStreamingTest, ATunnelTriggerBringsTheCityInAndTakesItAwayAgain) {
    Lay<SeamlessLevelManager>([](SeamlessLevelManager& trigger) { trigger.createCity = true; });
    EXPECT_TRUE(Loaded(SeamlessLevelManager::kTunnelScene)) << "the tunnel comes with the first trigger";
    EXPECT_FALSE(Loaded(SeamlessLevelManager::kCityScene));
    DriveThrough();
    ASSERT_TRUE(RunUntil([] { return FindObject(SeamlessLevelManager::kCityRoot) != nullptr; }, 10));

    // The same trigger now takes the city away. The car is still inside from the first pass and
    // must leave before it can enter again.
    FindComponent<SeamlessLevelManager>()->destroyCity = true;
    car->SetPosition({0, 0, -20});
    RunFrames(2);
    DriveThrough();
    // The city is still there after 1.8 seconds and gone after 2.2, so it goes about two seconds
    // after the car enters.
    RunFor(1.8f);
    EXPECT_TRUE(Loaded(SeamlessLevelManager::kCityScene));
    RunFor(0.4f);
    EXPECT_FALSE(Loaded(SeamlessLevelManager::kCityScene));
    // With the city gone two scenes are left; a second load of it would have left a third.
    EXPECT_EQ(scenes::Loaded().size(), 2u) << "the city was loaded once";
}

TEST_F(SceneStreamingTest, AGateSwapsItsScenesUnderTheLoader) {
    Lay<CityGate>([](CityGate& gate) {
        gate.levelToLoad = "New";
        gate.levelToUnload = "Old";
    });
    // Loaded beside the road, which has to stay for the gate to work.
    scenes::Load("Old", scenes::Mode::Additive);
    RunFrames();
    DriveThrough();
    // Counted from the drive: at 0.35 seconds the overlay is up and nothing has been swapped, at
    // 1.05 the swap is done, and at 1.95 the overlay is gone.
    RunFor(0.35f);
    EXPECT_TRUE(Loaded(CityGate::kOverlayScene));
    EXPECT_TRUE(Loaded("Old"));
    RunFor(0.7f);
    EXPECT_TRUE(Loaded("New"));
    EXPECT_FALSE(Loaded("Old"));
    RunFor(0.9f);
    EXPECT_FALSE(Loaded(CityGate::kOverlayScene));
}

TEST_F(SceneStreamingTest, AGateWithNothingToLoadShowsNoLoader) {
    Lay<CityGate>([](CityGate& gate) { gate.levelToUnload = "Old"; });
    scenes::Load("Old", scenes::Mode::Additive);
    RunFrames();
    DriveThrough();
    RunFor(0.5f);
    // By this time a gate with a scene to load would be showing its overlay. The unloading still
    // happens later on.
    EXPECT_FALSE(Loaded(CityGate::kOverlayScene));
    RunFor(1);
    EXPECT_FALSE(Loaded("Old"));
}

TEST_F(SceneStreamingTest, FourFingersOpenAGateOnceWithoutTheCar) {
    Lay<CityGate>([](CityGate& gate) { gate.levelToLoad = "New"; });
    const auto touch = [](int fingers) {
        // The fingers go down together and are all held for two frames, since it is the number
        // held at once that counts: three do nothing and four open the gate.
        for (int i = 0; i < fingers; ++i) input::PostPointerDown(i, {100.f + 50.f * static_cast<float>(i), 300});
        RunFrames(2);
        for (int i = 0; i < fingers; ++i) input::PostPointerUp(i);
        RunFrames(2);
    };
    touch(3);
    EXPECT_FALSE(Loaded("New"));
    touch(4);
    EXPECT_TRUE(Loaded("New"));
    EXPECT_TRUE(FindComponent<CityGate>()->tunnelLoaded);

    // Unloaded by hand, so that a second opening would show.
    scenes::Unload("New");
    RunFrames();
    touch(4);
    EXPECT_FALSE(Loaded("New")) << "the shortcut works once a gate";
}

}  // namespace
