#include <filesystem>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_layer.h"
#include "game/navigation/minimap/minimap_links.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "support/engine_test.h"
#include "world/town/city.h"

namespace {

/// Washington's minimap with a car on the road by the Mall.
class MinimapTest : public EngineTest {
protected:
    Object* car = nullptr;

    void SetUp() override {
        LoadScene([this](Object& root) {
            BuildMinimapScene(root, "washington", true);
            car = &root.AddChild("Car", {45, 0, 84});
        });
        MinimapController::SetMinimapTarget(*car);
        minimap::playerCar.Join([this] { return car; });
        RunFrames(2);
    }

    MinimapUIHandler& Handler() { return *MinimapUIHandler::instance; }
    Object* Pointer() { return MiniMapView::instance->mapPointer.Get(); }
    Vec3 PlaceNamed(std::string_view key) {
        for (const auto& item : MiniMapView::instance->miniMapItems)
            if (item->InfoItem == key) return item->Self().Position();
        ADD_FAILURE() << "no place " << key;
        return Vec3(0);
    }
    bool Guided() {
        const DynamicArrowView* map = DynamicNavigationManager::Instance().MinimapView();
        return map && map->isRendering;
    }
};

TEST_F(MinimapTest, APlaceChosenByItsIconIsReachedFromFartherAndTheArrivalClearsEverything) {
    const Vec3 mall = PlaceNamed("Places.TheMall");
    car->SetPosition(mall + Vec3(0, 0, 300));
    RunFrames(1);
    ASSERT_TRUE(Handler().ChooseAt({mall.x + 3, mall.z}, 20));
    EXPECT_EQ(Pointer(), nullptr);  // It stands from the end of the frame.
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(MiniMapVariables::Destination, "the_mall");
    EXPECT_EQ(Pointer()->Get<MiniMapPointer>()->distance, 50);
    EXPECT_TRUE(Guided());

    // Not while the full map is open.
    car->SetPosition(mall + Vec3(30, 0, 0));
    Handler().FullScreenMap();
    RunFrames(2);
    EXPECT_NE(Pointer(), nullptr);
    Handler().CloseFullScreenMap();
    RunFrames(2);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_TRUE(MiniMapVariables::Destination.empty());
    EXPECT_TRUE(MiniMapVariables::CanSetmarker);
    EXPECT_FALSE(Guided());
    const auto notice = DestinationReachedNotification::instance;
    ASSERT_TRUE(notice->notificationPanel->IsActiveSelf());
    EXPECT_FALSE(notice->reachText->text.empty());
    RunFor(DestinationReachedNotification::kShown + 0.2f);
    EXPECT_FALSE(notice->notificationPanel->IsActiveSelf());
}

TEST_F(MinimapTest, ARoadSpotIsTheOneDestinationUntilMovedOrCleared) {
    EXPECT_FALSE(Handler().ChooseAt({5000, 5000}, 0));  // Off the map: nothing there to drive to.
    ASSERT_TRUE(Handler().ChooseAt({379, -88}, 0));
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(MiniMapVariables::Destination, "road");
    EXPECT_EQ(Pointer()->Get<MiniMapPointer>()->distance, 10);
    const Vec3 first = Pointer()->Position();
    const Ref<Object> firstPointer = Pointer();
    EXPECT_LT(glm::distance(Vec2(first.x, first.z), Vec2(379, -88)), 16.f);

    ASSERT_TRUE(Handler().ChooseAt({45, -88}, 0));
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_GT(glm::distance(Pointer()->Position(), first), 100.f);
    EXPECT_FALSE(firstPointer);
    EXPECT_TRUE(Guided());

    Handler().RemoveMarker(true);
    RunFrames(1);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_FALSE(Guided());
    EXPECT_TRUE(MiniMapVariables::Destination.empty());
}

TEST_F(MinimapTest, TheFullMapTurnsTheCameraOrthographicAtTheCitysScaleAndClosingRestoresItExactly) {
    Camera& camera = *MiniMapView::instance->miniMapCamera;
    const Vec3 position = camera.Self().LocalPosition(), euler = camera.Self().LocalEuler();
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.fieldOfView, 28);
    EXPECT_GT(camera.farPlane, 300);
    EXPECT_EQ(camera.layerMask, minimap::LayerMask());

    Handler().FullScreenMap();
    RunFrames(2);
    EXPECT_TRUE(MiniMapVariables::isFullScreen);
    EXPECT_TRUE(Handler().fullMapScreen->IsActive());
    EXPECT_FALSE(Handler().tapButton->IsActive());
    EXPECT_TRUE(camera.orthographic);
    EXPECT_EQ(camera.orthographicSize, 1000);
    EXPECT_EQ(camera.Self().LocalPosition(), Vec3(0, 0, -100));
    // North up, straight down on the car.
    const Vec3 seen = camera.WorldToViewport(car->Position());
    EXPECT_NEAR(seen.x, 0.5f, 0.01f);
    EXPECT_NEAR(seen.y, 0.5f, 0.01f);
    EXPECT_GT(camera.WorldToViewport(car->Position() + Vec3(0, 0, 100)).y, 0.5f);
    EXPECT_EQ(Handler().waterMarkText->text, "Welcome to Capital City");
    EXPECT_FALSE(MinimapTutorialManager::instance->clearButton->IsActiveSelf());

    Handler().CloseFullScreen("close");
    RunFrames(1);
    EXPECT_FALSE(MiniMapVariables::isFullScreen);
    EXPECT_TRUE(Handler().tapButton->IsActive());
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.fieldOfView, 28);
    EXPECT_EQ(camera.Self().LocalPosition(), position);
    EXPECT_EQ(camera.Self().LocalEuler(), euler);
}

TEST_F(MinimapTest, TheMapIsDrawnOnlyWhileItShowsAndWhatItShowsHasMovedAndItTurnsWithTheCar) {
    Camera& camera = *MiniMapView::instance->miniMapCamera;
    // Frames drawn as the game draws every one of them.
    const std::string picture = (std::filesystem::temp_directory_path() / "minimap_frame.png").string();
    auto drawsIn = [&](int frames) {
        const int before = camera.drawnFrames;
        for (int frame = 0; frame < frames; ++frame) Screenshot(picture);
        return camera.drawnFrames - before;
    };
    EXPECT_TRUE(camera.target);
    Handler().HideMap(0);
    RunFrames(1);  // A wait of no time ends with the next frame.
    EXPECT_EQ(drawsIn(6), 0);
    Handler().ShowMap(0);
    EXPECT_GE(drawsIn(2), 1);
    drawsIn(20);                // The picture takes the size of the laid-out map.
    EXPECT_EQ(drawsIn(12), 0);  // Nothing has moved.
    car->SetPosition(car->Position() + Vec3(0, 0, 20));
    const int moving = drawsIn(12);
    EXPECT_GE(moving, 2);
    EXPECT_LE(moving, 3);  // At most every fourth frame.

    // Heading east, the car's way ahead is up on the small map.
    car->SetEulerAngles({0, 90, 0});
    RunFor(2);
    const Vec3 ahead = camera.WorldToViewport(car->Position() + Vec3(50, 0, 0));
    EXPECT_NEAR(ahead.x, 0.5f, 0.02f);
    EXPECT_GT(ahead.y, 0.6f);
}

TEST_F(MinimapTest, ATapOnTheFullMapHitsTheRoadCollidersAtTheRoadsRealHeight) {
    Handler().FullScreenMap();
    RunFrames(2);
    Camera& camera = *MiniMapView::instance->miniMapCamera;
    const Vec3 road = RoadGraphPathFinder::instance->graph->nodes.at(0).position;
    const Vec3 pixel = camera.WorldToScreen(road);
    ASSERT_TRUE(Handler().SpawnPointer(Vec2(pixel)));
    RunFrames(3);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(MiniMapVariables::Destination, "road");
    EXPECT_LT(glm::distance(Pointer()->Position(), road), 2.f);
    // Off every road: nothing to drive to, and the pointer stays.
    const Ref<Object> placed = Pointer();
    EXPECT_FALSE(Handler().ChooseAt({5000, 5000}, 0));
    RunFrames(3);
    EXPECT_EQ(Pointer(), placed.Get());
    // The map's roads are for taps alone: nothing meets them.
    EXPECT_EQ(physics::LayersMeeting(minimap::Layer()), 0u);
}

TEST_F(MinimapTest, ShowingIsRefusedDuringAnInvestmentOrAChallengeEvent) {
    for (const Answer<bool>* holdsBack : {&minimap::investmentShowing, &minimap::challengeEventActive}) {
        Handler().HideMap(0);
        RunFrames(1);
        holdsBack->Join([] { return true; });
        Handler().ShowMap(0);
        RunFrames(2);
        EXPECT_FALSE(Handler().IsShown());
        holdsBack->Join([] { return false; });
        Handler().ShowMap(0);
        RunFrames(2);
        EXPECT_TRUE(Handler().IsShown());
    }
}

TEST_F(MinimapTest, OpeningAndClosingTheFullMapIsReportedOnceEach) {
    std::vector<minimap::Report> reports;
    minimap::reported.Add(*car, [&](const minimap::Report& report) { reports.push_back(report); });
    auto parameter = [](const minimap::Report& report, std::string_view name) {
        for (const auto& [key, value] : report.parameters)
            if (key == name) return value;
        return std::string("(none)");
    };
    Handler().FullScreenMap();
    Handler().FullScreenMap();  // Already open: nothing more.
    Handler().CloseFullScreen("start_driving");
    Handler().CloseFullScreen("close");  // Already closed.
    std::vector<std::string> names;
    for (const auto& report : reports) names.push_back(report.name);
    EXPECT_EQ(names, (std::vector<std::string>{"tap_ftue_minimap", "display_minimap", "tap_ftue_minimap",
                                               "display_minimap", "start_level"}));
    EXPECT_EQ(parameter(reports.at(1), "city_name"), "WASHINGTON");
    EXPECT_EQ(parameter(reports.at(3), "button_name"), "start_driving");
    // The first closing ended the lesson: the next opening reports no lesson step.
    reports.clear();
    Handler().FullScreenMap();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "display_minimap");
}

class MinimapSpawnerTest : public EngineTest {};

TEST_F(MinimapSpawnerTest, TheMinimapJoinsItsCitysSceneWhateverTheCaseOfItsName) {
    scenes::Register("Elsewhere", [](Object& root) { root.AddChild("Ground"); });
    scenes::Load("Elsewhere");
    RunFrames(1);
    scenes::SetActive("Elsewhere");
    scenes::Register("minimapscene_WASHINGTON", [](Object& root) { BuildMinimapScene(root, "washington", true); });
    scenes::Load("minimapscene_WASHINGTON", scenes::Mode::Additive);
    RunFrames(1);
    ASSERT_TRUE(MiniMapView::instance);
    const Object* top = &MiniMapView::instance->Self();
    while (top->Parent()) top = top->Parent();
    const auto& inScene = scenes::RootOf("minimapscene_WASHINGTON")->Children();
    EXPECT_NE(std::ranges::find(inScene, top), inScene.end());
}

}  // namespace
