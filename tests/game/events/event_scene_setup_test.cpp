#include <algorithm>

#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/content/car_paths.h"
#include "game/core/constants/cars.h"
#include "game/events/scene/open_world_event_check_points.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/targets/main_parker.h"
#include "game/navigation/compass.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/object_disable_for_events.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/spawning/initialize_car_position.h"
#include "support/services_test.h"

namespace {

/// A free-drive stand-in with a level controller, a car, the compass and two tagged objects, one of them inactive;
/// the event scene "TestEvent" is loaded over it as an accepted event loads its own.
class EventSceneSetUpTest : public ServicesTest {
protected:
    Ref<GameManager> level;
    Ref<Object> marker, hiddenMarker;
    static inline Traffic::TrafficType trafficType = Traffic::TrafficType::NONE;
    static inline bool signals = false;
    static inline bool withCheckPoint = true;

    void SetUp() override {
        LaunchToEmptyScene();
        LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
        LoadScene([this](Object& root) {
            root.AddChild("slab").Add<BoxCollider>(Vec3(400, 2, 400), Vec3(0, -1, 0));
            root.AddChild("EventHandler").Add<EventHandler>();
            level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
            level->multiParkingLevel = true;
            marker = root.AddChild("Marker");
            marker->Add<ObjectDisableForEvents>();
            hiddenMarker = root.AddChild("Hidden marker");
            hiddenMarker->Add<ObjectDisableForEvents>();
            hiddenMarker->SetActive(false);
            BuildCompass(root);
        });
        const auto lift = [](Object& made) { made.SetPosition({0, 0.55f, 0}); };
        level->myCar =
            Instantiate(CarTemplatePath(VNLGameConstants::CurrentCar.Get()), nullptr, lift)->Get<MyCarControl>();
        scenes::Register("TestEvent", [](Object& root) {
            OpenWorldEventCheckPoints& setUp =
                root.AddChild("OpenWorldEventCheckPoints").Add<OpenWorldEventCheckPoints>();
            setUp.trafficType = trafficType;
            setUp.isTrafficSignalEnable = signals;
            for (int i = 0; i < 2; ++i) {
                Object& target = root.AddChild("Target", {0, 0, 40.f * (i + 1)});
                MainParker& parker = target.Add<MainParker>();
                if (withCheckPoint) parker.myCheckPoint = target.AddChild("CheckPoint", kUp * 2.5f);
                setUp.allParkings.emplace_back(parker);
            }
            Object& placer = root.AddChild("InitializeCarPosition");
            placer.Add<InitializeCarPosition>().SpawnPoint = placer.AddChild("SpawnPoint", {0, 0.5f, 10});
        });
        StuntEvent::steps = {};
        static StuntEventData record;  // outlives the event, as its collection's records do
        record = {};
        StuntEvent& event = EventHandler::instance->Create<StuntEvent>(record, false);
        EventHandler::instance->RegisterEvent(event);
        event.SetState(BaseEvent::EventState::ACCEPT);
        RunFrames(2);
    }

    static OpenWorldEventCheckPoints& SetUpOfEvent() { return *FindComponent<OpenWorldEventCheckPoints>(); }
    static Object* CompassTarget() {
        const auto& sources = Compass::Instance->Anchor->sources;
        return sources.empty() ? nullptr : sources.front().object.Get();
    }
    static int Copies(std::string_view scene) {
        return static_cast<int>(std::ranges::count(scenes::Loaded(), std::string(scene)));
    }
    /// Loads the event scene and waits until the car has been placed and the traffic asked for has arrived.
    static void LoadEvent() {
        scenes::LoadAsync("TestEvent", scenes::Mode::Additive);
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("TestEvent"); }, 10));
        RunFor(3);
    }
    static void UnloadEvent() {
        scenes::Unload("TestEvent");
        ASSERT_TRUE(RunUntil([] { return !scenes::IsLoaded("TestEvent"); }, 10));
        RunFrames(2);
    }
};

/// The first frame hands the targets to the level controller, points the compass at the first target's checkpoint
/// and hides the tagged objects that were active; the scene's going shows them again and hides the compass.
TEST_F(EventSceneSetUpTest, TheEventSceneTakesOverTheCityAndGivesItBack) {
    LoadEvent();
    OpenWorldEventCheckPoints& setUp = SetUpOfEvent();
    EXPECT_EQ(level->allParkings.size(), 2u);
    EXPECT_EQ(level->currentParkingspot.Get(), &setUp.allParkings.front()->Self());
    EXPECT_EQ(CompassTarget(), setUp.allParkings.front()->myCheckPoint.Get());
    EXPECT_TRUE(Compass::Instance->compassVisual->IsActiveSelf());
    EXPECT_FALSE(marker->IsActiveSelf());
    EXPECT_EQ(setUp.objectstodisableEnable.size(), 1u) << "an inactive tagged object is not gathered";
    // The car stands on the scene's spawn point.
    EXPECT_LT(glm::distance(level->myCar->Self().Position(), Vec3(0, 0.5f, 10)), 1.5f);

    UnloadEvent();
    EXPECT_TRUE(marker->IsActiveSelf());
    EXPECT_FALSE(hiddenMarker->IsActiveSelf());
    EXPECT_FALSE(Compass::Instance->compassVisual->IsActiveSelf());
}

/// A first target without a checkpoint object has the compass point at the target itself.
TEST_F(EventSceneSetUpTest, WithoutACheckpointObjectTheCompassPointsAtTheTarget) {
    withCheckPoint = false;
    LoadEvent();
    EXPECT_EQ(CompassTarget(), &SetUpOfEvent().allParkings.front()->Self());
}

/// An event without traffic or signals unloads the city's traffic once the car is placed, and the scene's going
/// unloads it too.
TEST_F(EventSceneSetUpTest, AnEventWithoutTrafficTakesTheCitysTrafficAway) {
    scenes::LoadAsync("VUR", scenes::Mode::Additive);
    ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("VUR"); }, 20));
    LoadEvent();
    EXPECT_FALSE(scenes::IsLoaded("VUR"));
    EXPECT_FALSE(scenes::IsLoaded(OpenWorldEventCheckPoints::kTrafficLightScene));
}

/// With signals wanted the city's traffic and the signals are loaded whatever the traffic kind, and however often
/// the event scene comes back (a retry, the next challenge) there is one copy of the signals.
TEST_F(EventSceneSetUpTest, SignalsAreLoadedOnceHoweverOftenTheEventComesBack) {
    signals = true;
    LoadEvent();
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded("VUR"); }, 20));
    EXPECT_EQ(Copies(OpenWorldEventCheckPoints::kTrafficLightScene), 1);
    for (int retry = 0; retry < 2; ++retry) {
        UnloadEvent();
        EXPECT_FALSE(scenes::IsLoaded("VUR"));
        LoadEvent();
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("VUR"); }, 20));
        EXPECT_EQ(Copies(OpenWorldEventCheckPoints::kTrafficLightScene), 1) << "retry " << retry;
    }
}

}  // namespace

namespace {

/// Paused out of, the event is aborted and the way back has asked for the city's traffic: the scene's going leaves
/// that traffic alone.
TEST_F(EventSceneSetUpTest, AnAbortedEventLeavesTheCitysTrafficToTheWayBack) {
    signals = true;
    LoadEvent();
    ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("VUR"); }, 20));
    EventHandler::Registered()->SetState(BaseEvent::EventState::ABORT);
    EventHandler::instance->ClearEvent();
    UnloadEvent();
    RunFor(1);
    EXPECT_TRUE(scenes::IsLoaded("VUR"));
}

}  // namespace
