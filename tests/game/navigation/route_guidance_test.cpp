/*
 * Exercises route guidance from the pure path helpers up to the whole chain of search, drawing and
 * tracking. Init chooses the presentation, StartNavigation asks the finder for routes, and the
 * frames that follow deliver them to the views. From then on the tests steer by moving the car and
 * running frames, which trims the drawn route or sends the tracker off track. What happened is
 * read from the views and from models loaded by name, which the guidance and the tests share.
 */
#include "engine/base/clocks.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/navigation/routing/model_assets.h"
#include "support/engine_test.h"

namespace {

using Path = std::vector<Vec3>;

TEST(RouteEndTest, NodesPastTheDestinationGoAndItsFootPointLeadsInWhenItLiesFurtherOn) {
    // The threshold is how far past the last remaining node the foot point must lie before it is
    // put into the path.
    struct Case {
        const char* what;
        Path route;
        Vec3 end;
        float threshold;
        Path expected;
    };
    // The foot point is the destination dropped squarely onto the line of the last stretch. For
    // (0.5, 0, 10.8) it is (0, 0, 10.8), 0.8 m past the node at z = 10: left out at a threshold of
    // 1, put in at 0.6. A distance equal to the threshold still leaves it out.
    const Case cases[] = {
        {"beyond the last node, on the road",
         {{0, 0, 0}, {0, 0, 10}},
         {0.5f, 0, 10.8f},
         1,
         {{0, 0, 0}, {0, 0, 10}, {0.5f, 0, 10.8f}}},
        {"beyond the last node, on the minimap",
         {{0, 0, 0}, {0, 0, 10}},
         {0.5f, 0, 10.8f},
         0.6f,
         {{0, 0, 0}, {0, 0, 10}, {0, 0, 10.8f}, {0.5f, 0, 10.8f}}},
        {"exactly at the threshold", {{0, 0, 0}, {0, 0, 10}}, {2, 0, 11}, 1, {{0, 0, 0}, {0, 0, 10}, {2, 0, 11}}},
        // The last node lies past the destination: it goes, and the foot point is measured towards it.
        {"a node past it",
         {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}},
         {1, 0, 15},
         1,
         {{0, 0, 0}, {0, 0, 10}, {0, 0, 15}, {1, 0, 15}}},
        {"two nodes past it",
         {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}},
         {1, 0, 12},
         1,
         {{0, 0, 0}, {0, 0, 10}, {0, 0, 12}, {1, 0, 12}}},
        {"one node only", {{0, 0, 0}}, {5, 0, 5}, 1, {{0, 0, 0}, {5, 0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a single node there is no stretch to give a direction, so the destination is simply
        // appended.
        const Path made = DynamicArrowController::GetPathWithEndPoint(c.route, c.end, c.threshold);
        ASSERT_EQ(made.size(), c.expected.size());
        for (size_t i = 0; i < made.size(); ++i) EXPECT_NEAR(glm::distance(made[i], c.expected[i]), 0, 1e-4f) << i;
    }
}

TEST(NavigatorModelTest, PositionListenersSeeThePreviousPointAndTheNearestPointIsTheFirstOfEquals) {
    Navigator::NavigatorModel model;
    Owner owner;
    std::vector<Vec3> seen;
    // The listener runs before the new point is stored, so it reads the old one. Of the three
    // calls below, the first shows the origin, the second repeats the same point and is not
    // reported, and the third shows (1, 0, 0).
    model.OnCurrentPositionChanged = {owner, [&] { seen.push_back(model.currentPosition); }};
    model.SetCurrentPosition({1, 0, 0});
    model.SetCurrentPosition({1, 0, 0});
    model.SetCurrentPosition({2, 0, 0});
    EXPECT_EQ(seen, (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}}));

    // Without a path the answer is the origin, which a caller cannot tell from a real node there.
    EXPECT_EQ(model.ClosestNodeOnPath(), Vec3(0));
    // From (2, 0, 0) the first two points are both 5 m away and the third 7 m. The length counts
    // only the path itself, not the way from the car to it: 10 m, then the root of 7 * 7 + 5 * 5.
    model.navigationPath = {{2, 0, 5}, {2, 0, -5}, {9, 0, 0}};
    EXPECT_EQ(model.ClosestNodeOnPath(), Vec3(2, 0, 5));
    EXPECT_FLOAT_EQ(model.GetPathDistance(), 10 + std::sqrt(74.f));
}

// Leaves Init to each test, since the choice of presentation and status views is made there and
// only the first call counts.
class GuidanceTest : public EngineTest {
protected:
    Object* car = nullptr;
    Object* goal = nullptr;
    RoadGraphPathFinder* finder = nullptr;

    void SetUp() override {
        DynamicArrowModel::AuthorShipped();
        DynamicArrowView::RegisterTemplates();
        LoadScene([this](Object& root) {
            // A straight one-way road north, a node every 10 m from z = 0 to z = 300.
            auto graph = std::make_shared<RoadGraph>();
            for (int id = 0; id <= 30; ++id) {
                graph->nodes.push_back({id, {0, 0, id * 10.f}, {}});
                if (id > 0) graph->nodes[id - 1].connections.push_back({id, false, 1, {}});
            }
            finder = &root.AddChild("Graph").Add<RoadGraphPathFinder>();
            finder->graph = graph;
            root.AddChild("Guidance").Add<DynamicNavigationManager>();
            car = &root.AddChild("Car");
            // Stands exactly on node 25, so a route ends at the goal without any extra end point.
            goal = &root.AddChild("Goal", {0, 0, 250});
        });
    }

    DynamicNavigationManager& Guidance() { return DynamicNavigationManager::Instance(); }
    const DynamicArrowView& Road() { return *Guidance().RoadView(); }
};

TEST_F(GuidanceTest, NothingBeforeSetUpAndOneSetUpOnly) {
    Guidance().StartNavigation(*car, *goal);
    EXPECT_EQ(Guidance().GetPathDistance(), 0);
    EXPECT_EQ(Guidance().RoadView(), nullptr);
    Guidance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::ARROW);
    const DynamicArrowView* road = Guidance().RoadView();
    // Differs from the first call in the start position flag and the view type, so any effect of
    // it would show in the model or the road view below.
    Guidance().Init(false, false, DynamicNavigationManager::DynamicPathViewType::NONE);
    EXPECT_EQ(Guidance().RoadView(), road);
    EXPECT_TRUE(DynamicArrowModel::Load("ArrowModel")->includeStartPosition);
    EXPECT_EQ(Guidance().GetPathDistance(), 0);
}

TEST_F(GuidanceTest, ARouteIsDrawnOnTheRoadAndTheMinimapAndTrimmedAsTheCarAdvances) {
    Guidance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::ARROW);
    int found = 0;
    Guidance().StartNavigation(*car, *goal, {*car, [&] { ++found; }});
    // Answers come only while frames run, so the callback cannot have been called yet.
    EXPECT_EQ(found, 0);
    RunFrames(2);
    EXPECT_EQ(found, 2);  // Once for the road, once for the minimap.
    // From the first node more than 5 m ahead (10 m) to the destination's node.
    EXPECT_FLOAT_EQ(Guidance().GetPathDistance(), 240);
    ASSERT_TRUE(Road().isRendering);
    EXPECT_TRUE(Guidance().MinimapView()->isRendering);
    EXPECT_EQ(Road()._renderPath.front(), Vec3(0, 0, 10));

    // The drawn route starts at the first point not yet reached; the whole route stays.
    for (float z = 5; z <= 40; z += 5) {
        // Steps of 5 m let the nodes, 10 m apart, come within reach one after another, as they
        // would for a driven car.
        car->SetPosition({0, 0, z});
        RunFrames(1);
    }
    EXPECT_GT(Road()._renderPath.front().z, 40);
    EXPECT_EQ(Road()._renderPath.back(), Vec3(0, 0, 250));
    // Trimming touches only what is drawn; the length is still that of the whole route, from z =
    // 10 to z = 250.
    EXPECT_FLOAT_EQ(Guidance().GetPathDistance(), 240);

    Guidance().StopNavigation();
    EXPECT_FALSE(Road().isRendering);
    // The car is still 210 m short of the goal: stopping by hand sets this state too.
    EXPECT_EQ(DynamicArrowModel::Load("ArrowModel")->state, Tracker::Status::REACHED);
}

TEST_F(GuidanceTest, ACarOffTheRouteForItsWanderTimeGetsANewRouteWithoutTheCallback) {
    Guidance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::ARROW);
    int found = 0;
    Guidance().StartNavigation(*car, *goal, {*car, [&] { ++found; }});
    RunFrames(2);
    ASSERT_EQ(found, 2);
    DynamicArrowModel& model = *DynamicArrowModel::Load("ArrowModel");
    // Off to the side, well beyond the wander distance, and moving on so that the tracker keeps looking.
    for (int step = 0; step < 150 && model.state != Tracker::Status::REDIRECTING; ++step) {
        // The car has to move in every frame, because a position that does not change is not
        // reported and so triggers no check.
        car->SetPosition({60 + step * 0.5f, 0, 20});
        RunFrames(1);
        if (model.state == Tracker::Status::OFF_TRACK) break;
    }
    EXPECT_EQ(model.state, Tracker::Status::OFF_TRACK);
    const double offSince = clocks::Time();
    for (int step = 0; step < 200 && model.state == Tracker::Status::OFF_TRACK; ++step) {
        car->SetPosition({80 + step * 0.5f, 0, 20});
        RunFrames(1);
    }
    // The wander time runs from the last on-track verdict, which came shortly before offSince was
    // taken; the tolerance covers that and the length of a frame.
    EXPECT_NEAR(clocks::Time() - offSince, model.wanderTime, 0.2);
    // Gives the new search the frames it needs to deliver its route.
    RunFrames(2);
    EXPECT_EQ(model.state, Tracker::Status::ON_TRACK);
    EXPECT_TRUE(Road().isRendering);
    // Still the two calls for the first routes: the callback belongs to StartNavigation, and a
    // redirect does not repeat it.
    EXPECT_EQ(found, 2);
}

}  // namespace

namespace {

/// The checkpoint presentation and the status views are authored only here: nothing in the game asks for them.
void AuthorCheckpointFixtures(int spacing) {
    auto model = std::make_unique<DynamicCheckpointsModel>();
    model->distanceMargin = 4;
    model->wanderDistance = 25;
    model->directionFromTargetLimit = 100;
    model->wanderTime = 3;
    // Counted in route points, not in metres: with 5, the checkpoint after point 0 is point 5.
    model->checkPointSpacing = spacing;
    // The model is given away here, so tests that want to read or change it load it by name.
    model_assets::Author(DynamicCheckpointsModel::ResourcePath, std::move(model));
    RegisterTemplate("DynamicCheckpointsView", [](Object& root) {
        root.Add<DynamicCheckpointsView>().checkPointVisual = &root.AddChild("Marker");
    });
    RegisterTemplate("TrackerView", [](Object& root) {
        Tracker::TrackerView& view = root.Add<Tracker::TrackerView>();
        view.StatusPanel = &root.AddChild("Panel");
    });
}

TEST_F(GuidanceTest, EachViewTypeBuildsItsOwnPresentationAndTheStatusViewOnlyWhenAsked) {
    AuthorCheckpointFixtures(5);
    Guidance().Init(false, true, DynamicNavigationManager::DynamicPathViewType::NONE);
    // NONE still builds both arrow controllers; it is CHECKPOINTS that replaces the one for the
    // road.
    EXPECT_TRUE(Guidance().arrowController);
    EXPECT_TRUE(Guidance().arrowController_Minimap);
    EXPECT_FALSE(Guidance().checkpointsController);
    // One for each of the two arrow controllers.
    EXPECT_EQ(FindComponents<Tracker::TrackerView>().size(), 2u);
    EXPECT_FALSE(DynamicArrowModel::Load("ArrowModel")->includeStartPosition);
    // The minimap copy runs on to the destination's foot point sooner than the road copy.
    EXPECT_FLOAT_EQ(DynamicArrowModel::Load("ArrowModel_minimap")->FootPointThreshold(), 0.6f);
    EXPECT_FLOAT_EQ(DynamicArrowModel::Load("ArrowModel")->FootPointThreshold(), 1);
}

TEST_F(GuidanceTest, ACheckpointStandsSpacingPointsOnAndGivesWayToTheDestinationWhenTheRestIsShort) {
    AuthorCheckpointFixtures(5);
    Guidance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::CHECKPOINTS);
    ASSERT_TRUE(Guidance().checkpointsController);
    EXPECT_FALSE(Guidance().arrowController);
    // From the node at z = 10 to the goal's node at z = 120: twelve points, as they come, without the goal itself.
    goal->SetPosition({0, 0, 118});
    std::vector<bool> endShown;
    // Set before the start so that no call is missed. The list ends up with one entry for each
    // change of aim: false for point 0, false for point 5, true once the destination takes over.
    Guidance().checkpointsController->navigatorView->ShowEndPointEvent = {
        *car, [&](bool shown) { endShown.push_back(shown); }};
    Guidance().StartNavigation(*car, *goal);
    RunFrames(2);
    // The controller holds its view by a general type; the cast is right only because Init was
    // given CHECKPOINTS.
    auto& view = static_cast<DynamicCheckpointsView&>(*Guidance().checkpointsController->navigatorView);
    auto& model = *model_assets::Load<DynamicCheckpointsModel>("CheckPointModel");
    ASSERT_EQ(model.navigationPath.size(), 12u);
    EXPECT_EQ(model.navigationPath.back(), Vec3(0, 0, 120));
    EXPECT_FLOAT_EQ(Guidance().GetPathDistance(), 110);
    EXPECT_TRUE(view.checkPointVisual->IsActive());
    EXPECT_EQ(view.checkPointVisual->Position(), Vec3(0, 0, 10));

    // Reaching point 0 moves the checkpoint to point 5, facing point 6.
    for (float z = 2; z <= 8; z += 2) {
        car->SetPosition({0, 0, z});
        RunFrames(1);
    }
    // Points 5 to 11 remain. Point 0 is at z = 10, so point 5 is at z = 60.
    EXPECT_EQ(view.renderPath.size(), 7u);
    EXPECT_NEAR(glm::distance(view.checkPointVisual->Position(), Vec3(0, 0, 60)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(view.checkPointVisual->Forward(), Vec3(0, 0, 1)), 1, 1e-4f);
    // Reaching point 5: only points 10 and 11 are left, so the marker goes and the destination is the aim.
    for (float z = 10; z <= 58; z += 2) {
        car->SetPosition({0, 0, z});
        RunFrames(1);
    }
    // Another five points on from point 10 would lie beyond the last one, point 11.
    EXPECT_EQ(view.renderPath.size(), 2u);
    EXPECT_FALSE(view.checkPointVisual->IsActive());
    EXPECT_EQ(endShown, (std::vector<bool>{false, false, true}));

    Guidance().StopNavigation();
    EXPECT_FALSE(view.isRendering);
    EXPECT_EQ(model.state, Tracker::Status::REACHED);
}

TEST_F(GuidanceTest, ACheckpointAlreadyWithinReachIsSkipped) {
    AuthorCheckpointFixtures(5);
    // Loading returns the authored object itself, so the margin set here is the one the guidance
    // works with.
    auto& model = *model_assets::Load<DynamicCheckpointsModel>("CheckPointModel");
    model.distanceMargin = 52;  // Points 0 (z = 10) and 5 (z = 60) are in reach from z = 8; point 10 is not.
    Guidance().Init(true, false, DynamicNavigationManager::DynamicPathViewType::CHECKPOINTS);
    goal->SetPosition({0, 0, 118});
    Guidance().StartNavigation(*car, *goal);
    RunFrames(2);
    car->SetPosition({0, 0, 8});
    RunFrames(1);
    auto& view = static_cast<DynamicCheckpointsView&>(*Guidance().checkpointsController->navigatorView);
    // From z = 8 the point at z = 60 is exactly 52 m away, so a distance equal to the margin
    // counts as reached. The checkpoint moves on to point 10, and only points 10 and 11 are left.
    EXPECT_EQ(view.renderPath.size(), 2u);
    EXPECT_EQ(view.renderPath.front(), Vec3(0, 0, 110));
}

}  // namespace
