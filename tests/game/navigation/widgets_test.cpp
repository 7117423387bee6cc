/*
 * Builds small scenes out of bare objects, lets simulated time pass and checks how the navigation
 * aids point, hide and place themselves. LoadScene hands its lambda the scene's root, and the
 * tests keep pointers to what they add so that they can move or read it later. Where a widget
 * follows an object, a frame is run between the move and the check. The compass, the level's
 * navigation and the player's car are reached through statics, which outlive a test's local
 * variables.
 */
#include "engine/animation/constraints.h"
#include "engine/physics/collider.h"
#include "game/navigation/compass.h"
#include "game/navigation/display_pointer.h"
#include "game/navigation/level_navigation.h"
#include "game/navigation/minimap/minimap_links.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/navigation/routing/road_graph.h"
#include "game/navigation/top_down_map.h"
#include "support/engine_test.h"

namespace {

class WidgetsTest : public EngineTest {};

TEST_F(WidgetsTest, APointerAimsForFiveSecondsAndTheFirstOfTwoEndsBothEarly) {
    DisplayPointer* pointer = nullptr;
    Object* east = nullptr;
    Object* north = nullptr;
    LoadScene([&](Object& root) {
        Object& car = root.AddChild("Car", {0, 0, 0});
        Object& holder = AttachDisplayPointer(car);
        EXPECT_EQ(&AttachDisplayPointer(car), &holder);  // One holder a car.
        pointer = holder.Get<DisplayPointer>();
        // Both targets stand at height 2.6 to keep the aim level: with a clear tilt, the x or z
        // part of Forward() would fall short of 1.
        east = &root.AddChild("East", {10, 2.6f, 0});
        north = &root.AddChild("North", {0, 2.6f, 10});
    });
    EXPECT_FALSE(pointer->pointingArrows->IsActive());
    pointer->EnablePointer(*east);
    RunFrames(1);
    EXPECT_TRUE(pointer->pointingArrows->IsActive());
    EXPECT_NEAR(pointer->Self().Forward().x, 1, 1e-4f);
    RunFor(3);
    pointer->EnablePointer(*north);
    RunFrames(1);
    EXPECT_NEAR(pointer->Self().Forward().z, 1, 1e-4f);
    // 3 + 2.1 seconds is just past the five of the first aim, but only 2.1 into the second.
    RunFor(2.1f);  // The first aim has run out: it hides the arrows while the second still waits.
    EXPECT_FALSE(pointer->pointingArrows->IsActive());
    // If the pointer were still aiming, it would now turn towards -x and the z part of Forward()
    // would drop to about 0.
    north->SetPosition({-10, 2.6f, 0});
    RunFrames(1);
    EXPECT_NEAR(pointer->Self().Forward().z, 1, 1e-4f);
}

TEST_F(WidgetsTest, TheCompassStartsHiddenAndAimsAtItsLatestTarget) {
    Object* first = nullptr;
    Object* second = nullptr;
    LoadScene([&](Object& root) {
        BuildCompass(root);
        first = &root.AddChild("First", {10, 0, 0});
        second = &root.AddChild("Second", {0, 0, 10});
    });
    ASSERT_TRUE(Compass::Instance);
    Compass& compass = *Compass::Instance;
    EXPECT_FALSE(compass.compassVisual->IsActive());
    compass.LookAtTarget(*first);
    compass.LookAtTarget(*second);
    // A second target replaces the first in the constraint. With both kept as sources, the compass
    // could settle on a direction between them.
    ASSERT_EQ(compass.Anchor->sources.size(), 1u);
    EXPECT_EQ(compass.Anchor->sources.front().object.Get(), second);
    EXPECT_EQ(compass.aimAt.weight, 1);
    compass.ToggleCompass(true);
    EXPECT_TRUE(compass.compassVisual->IsActive());
}

TEST_F(WidgetsTest, TheTopDownMapHangsOverThePlayerWithItsMarkFlat) {
    Map* map = nullptr;
    Object* car = nullptr;
    LoadScene([&](Object& root) {
        car = &root.AddChild("Player", {0, 0, 0});
        car->tag = "Car";
        map = &root.AddChild("Map").Add<Map>();
        map->playerCam = &root.AddChild("Camera", {0, 80, 0});
        map->playerMark = &car->AddChild("Mark");
    });
    car->SetPosition({12, 1, -30});
    car->SetEulerAngles({0, 40, 0});
    RunFrames(1);
    // The camera takes x and z from the car but keeps its own height of 80, so the car's y of 1 is
    // not added.
    EXPECT_EQ(map->playerCam->Position(), Vec3(12, 80, -30));
    const Vec3 angles = map->playerMark->EulerAngles();
    EXPECT_NEAR(angles.x, 90, 1e-3f);
    // The angle is compared modulo a full turn: a reading of 400 gives 400 - 40 + 360 = 720, whose
    // remainder is 0.
    EXPECT_NEAR(std::fmod(angles.y - 40 + 360, 360), 0, 1e-2f);
}

TEST_F(WidgetsTest, LevelNavigationGuidesFromTheCarWithoutItsStartAndStopsWhenDestroyed) {
    DynamicArrowModel::AuthorShipped();
    DynamicArrowView::RegisterTemplates();
    Object* level = nullptr;
    LoadScene([&](Object& root) {
        auto graph = std::make_shared<RoadGraph>();
        for (int id = 0; id <= 20; ++id) {
            graph->nodes.push_back({id, {0, 0, id * 10.f}, {}});
            // Ids double as indexes into nodes. Node id - 1 gets a link to node id, which makes
            // one chain along z from 0 to 200.
            if (id > 0) graph->nodes[id - 1].connections.push_back({id, false, 1, {}});
        }
        root.AddChild("Graph").Add<RoadGraphPathFinder>().graph = graph;
        // The route starts from the level's own car, not from another car that carries the player's tag.
        root.AddChild("Other", {0, 0, 100}).tag = "Car";
        Object& car = root.AddChild("Car");
        minimap::playerCar.Join([&car] { return &car; });
        level = &root.AddChild("Level");
        level->Add<LevelNavigation>().Destination = &root.AddChild("Goal", {0, 0, 150});
    });
    ASSERT_TRUE(LevelNavigation::Instance);
    LevelNavigation::Instance->StartNavigation();
    RunFrames(2);
    // The view is reached through the manager and not through the level, so it can still be read
    // after the level is destroyed.
    const DynamicArrowView* road = DynamicNavigationManager::Instance().RoadView();
    ASSERT_TRUE(road && road->isRendering);
    EXPECT_FALSE(DynamicArrowModel::Load("ArrowModel")->includeStartPosition);
    // The car stands on the node at z = 0. With the start left out, the first drawn point is the
    // next node, at z = 10, raised by the model's height offset.
    EXPECT_EQ(road->pathToDraw.front(), Vec3(0, 0, 10) + kUp * DynamicArrowModel::Load("ArrowModel")->heightOffset);
    Destroy(*level);
    RunFrames(1);
    EXPECT_FALSE(road->isRendering);
    // The static hook would otherwise go on handing out the car of this test's scene.
    minimap::playerCar.Join([]() -> Object* { return nullptr; });
}

TEST_F(WidgetsTest, GraphPointsArePutOnTheRoadBeneathOrLeftWhereTheyAre) {
    RoadGraphPathFinder* finder = nullptr;
    LoadScene([&](Object& root) {
        Object& road = root.AddChild("Road", {0, 10, 0});
        // A box 1 high centred at y = 10 has its top at 10.5, the height expected of the points
        // below. It reaches 50 to either side, so x = 30 is over the road and x = 500 is not.
        road.Add<BoxCollider>(Vec3(100, 1, 100));
        road.SetLayer(LayerNamed("Terrain And Road"));
        Object& car = root.AddChild("Parked car", {30, 12, 0});
        // The car's box spans y from 11 to 13. A search that did not filter by layer would put
        // node 1 on its roof at 13.
        car.Add<BoxCollider>(Vec3(4, 2, 4));
        Object& graph = root.AddChild("Graph");
        finder = &graph.Add<RoadGraphPathFinder>();
        Object& nodes = graph.AddChild("Nodes");
        nodes.AddChild("0", {0, 8.6f, 0});  // 1.9 m under the surface: still found.
        nodes.AddChild("1", {30, 20, 0});   // Over the parked car, which is not road.
        nodes.AddChild("2", {500, 5, 0});   // Off the road altogether.
        graph.AddChild("Connections").AddChild("0-1").AddChild("point", {15, 14, 0});
    });
    RunFrames(1);
    RoadGraphExtensions::CheckandPutAllNodesOnGround(*finder);
    Object& graph = finder->Self();
    EXPECT_NEAR(graph.FindChild("Nodes/0")->Position().y, 10.5f, 1e-3f);
    EXPECT_NEAR(graph.FindChild("Nodes/1")->Position().y, 10.5f, 1e-3f);
    EXPECT_EQ(graph.FindChild("Nodes/2")->Position(), Vec3(500, 5, 0));
    EXPECT_NEAR(graph.FindChild("Connections/0-1/point")->Position().y, 10.5f, 1e-3f);
    // Without the authored layout it is an authoring mistake, not a quiet no-op.
    graph.FindChild("Nodes")->name = "Points";
    EXPECT_THROW(RoadGraphExtensions::CheckandPutAllNodesOnGround(*finder), std::out_of_range);
}

}  // namespace
