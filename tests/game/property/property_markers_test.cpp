#include <set>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "game/content/car_paths.h"
#include "game/core/constants/cars.h"
#include "game/events/markers/city_events.h"
#include "game/freedrive/parking/marker_layout.h"
#include "game/freedrive/scenes/city_markers.h"
#include "game/freedrive/testdrive/test_drive_layout.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/property/investment/investment_entity.h"
#include "game/property/markers/city_property_markers.h"
#include "game/property/markers/property_accessor.h"
#include "game/property/markers/property_marker.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/options_panels.h"
#include "game/theme/theme.h"
#include "game/vehicle/my_car_control.h"
#include "support/services_test.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

/// A marker at the origin whose approach runs north (+Z), its building to the east behind a collider, a car, the
/// point manager's thresholds and the minimap.
class PropertyMarkersTest : public ServicesTest {
protected:
    Ref<GameManager> level;
    Ref<MyCarControl> car;
    Ref<Object> markers;
    Ref<CityPropertyMarkers> holder;
    Ref<Camera> camera;

    void SetUp() override {
        LaunchToEmptyScene();
        LoadScene([this](Object& root) {
            root.AddChild("slab").Add<BoxCollider>(Vec3(600, 2, 600), Vec3(0, -1, 0));
            level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
            level->multiParkingLevel = true;
            root.AddChild("FreeDrivePointManager").Add<FreeDrivePointManager>();
            root.AddChild("Minimap").Add<MinimapUIHandler>();
            ::PropertyInvestment::UI::BuildInvestmentWindow(root);
            markers = root.AddChild("Markers");
            holder = markers->Add<CityPropertyMarkers>();
            // Looks east from the road at the building of the first marker.
            Object& eye = root.AddChild("Eye", {-6, 3, 0}, {0, 90, 0});
            eye.tag = "MainCamera";
            camera = eye.Add<Camera>();
        });
        const auto lift = [](Object& made) { made.SetPosition({0, 0.55f, -200}); };
        car = Instantiate(CarTemplatePath(VNLGameConstants::CurrentCar.Get()), nullptr, lift)->Get<MyCarControl>();
        level->myCar = car;
        PropertyMarkersHolder::counter = 0;
        RunFrames(2);
    }

    /// A marker `at`, its approach north, with a spawn 40 m before it and a building 10 m to the east.
    PropertyAccessorMainParker& AddMarker(const std::string& entity, Vec3 at = {}) {
        Object& object = markers->AddChild(entity, at, {0, 90, 0});
        PropertyAccessorMainParker& marker = object.Add<PropertyAccessorMainParker>();
        PropertyInvestment::Game::PropertyAccessor& accessor = object.Add<PropertyInvestment::Game::PropertyAccessor>();
        accessor.investmentEntityName = entity;
        Object& body = object.AddChild("markerrenderer");
        marker.ParkerPoints.emplace_back(body.AddChild("Point").Add<ParkerPoint>());
        marker.markerrenderer = body;
        marker.spawnPint = object.AddChild("CarSpawn");
        marker.spawnPint->SetPosition(at - kForward * 40.f);
        body.SetActive(false);
        Object& walls = markers->AddChild(entity + " Building", at + Vec3(10, 5, 0));
        walls.SetLayer(PropertyBuildingLayer());
        AddTriggerBox(walls, {8, 10, 8});
        PropertyAccessorOnTap& tap = walls.Add<PropertyAccessorOnTap>();
        tap.accessor = accessor;
        tap.mainParker = marker;
        tap.layerMask = ~(1u << PropertyBuildingLayer());
        holder->propertyAccessorMainParkers.emplace_back(marker);
        RunFrames();
        return marker;
    }

    /// The car `metres` south of the origin, heading `yaw` degrees (0 is north).
    void PutCar(float metres, float yaw = 0) {
        car->Self().SetPose({{0, 0.55f, -metres}, Euler(0, yaw, 0)});
        car->MyRigidbody().SetVelocity(Vec3(0));
        RunFrames(2);
    }

    Vec2 ScreenMiddle() const { return camera->PixelSize() / 2.f; }

    static bool Shown(const PropertyAccessorMainParker& marker) { return marker.markerrenderer->IsActive(); }
    static bool Pointer(const PropertyAccessorMainParker& marker) { return static_cast<bool>(marker.map_point); }
};

/// With the default 50 m and 0.2, a car 49 m off heading along the marker's left axis sees it and its pointer; at
/// 50 m, or with a heading product of 0.2 or less, neither.
TEST_F(PropertyMarkersTest, AMarkerShowsWithinFiftyMetresToACarHeadingItsWay) {
    PropertyAccessorMainParker& marker = AddMarker("PI.SPARKLE.Text");
    const float atTwoTenths = glm::degrees(std::acos(0.2f));
    const struct {
        float metres, yaw;
        bool shown;
    } cases[] = {{49, 0, true},    {50, 0, false}, {30, atTwoTenths + 0.5f, false}, {30, atTwoTenths - 2, true},
                 {30, 180, false}, {5, 0, true}};
    for (const auto& test : cases) {
        PutCar(test.metres, test.yaw);
        EXPECT_EQ(Shown(marker), test.shown) << test.metres << " m, heading " << test.yaw;
        EXPECT_EQ(Pointer(marker), test.shown) << test.metres << " m, heading " << test.yaw;
    }
    ASSERT_TRUE(Pointer(marker));
    EXPECT_EQ(marker.map_point->Get<MiniMapEntry>()->kind, MapIconKind::Property);
}

/// Parking opens the property through the marker's source and hides the marker, which cannot be parked in again
/// until the car has been 30 m away: at 29 m it stays hidden even facing it.
TEST_F(PropertyMarkersTest, ParkingOpensThePropertyAndHidesTheMarkerUntilTheCarIsThirtyMetresAway) {
    PropertyAccessorMainParker& marker = AddMarker("PI.SPARKLE.Text");
    PutCar(5);
    ASSERT_TRUE(Shown(marker));
    InvestmentUIManager::InvestmentOpenedSource = InvestmentUIManager::InvestmentNotifySource = "other";
    marker.CarParked();
    EXPECT_EQ(InvestmentUIManager::InvestmentOpenedSource, "ingame_investment_marker");
    EXPECT_EQ(InvestmentUIManager::InvestmentNotifySource, "ingame_investment_marker");
    // The window opens on the property's plans.
    RunFrames(2);
    const InvestmentUIManager& window = *InvestmentUIManager::instance;
    ASSERT_TRUE(window.parent && window.parent->IsActive());
    ASSERT_TRUE(window.panelInvestmentOptions && window.panelInvestmentOptions->Self().IsActive());
    ASSERT_TRUE(window.panelInvestmentOptions->investmentEntity);
    EXPECT_EQ(window.panelInvestmentOptions->investmentEntity->name, "PI.SPARKLE.Text");
    EXPECT_TRUE(marker.hideMarker);
    EXPECT_FALSE(Shown(marker));
    EXPECT_FALSE(Pointer(marker));
    PutCar(29);
    EXPECT_FALSE(Shown(marker));
    EXPECT_TRUE(marker.hideMarker);
    PutCar(30);
    EXPECT_FALSE(marker.hideMarker);
    PutCar(20);
    EXPECT_TRUE(Shown(marker));
}

/// A tap meets the building only with the car within 10 m of the marker; it does nothing without a car, on a
/// control of the screen or while the full map is open.
TEST_F(PropertyMarkersTest, ATapOnTheBuildingOpensThePropertyOnlyWhenNearWithACarAndOffTheControls) {
    PropertyAccessorMainParker& marker = AddMarker("PI.SPARKLE.Text");
    PropertyAccessorOnTap& tap = FindObject("PI.SPARKLE.Text Building")->Require<PropertyAccessorOnTap>();
    const Vec2 middle = ScreenMiddle();

    PutCar(12);
    EXPECT_FALSE(tap.TapAt(middle)) << "12 m from the marker";
    PutCar(6);
    MiniMapVariables::isFullScreen = true;
    EXPECT_FALSE(tap.TapAt(middle)) << "under the full map";
    MiniMapVariables::isFullScreen = false;

    level->myCar = nullptr;
    EXPECT_FALSE(tap.TapAt(middle)) << "without a car";
    level->myCar = car;

    Object& hud = Object::Create("Hud");
    const ui::Node canvas = ui::AddCanvas(hud, "hud", 0);
    theme::Primary(canvas, "gas", "Gas", {}).Fill();
    RunFrames();
    EXPECT_FALSE(tap.TapAt(middle)) << "on a control";
    EXPECT_FALSE(marker.hideMarker);
    Destroy(hud);
    RunFrames();

    EXPECT_TRUE(tap.TapAt(middle));
    EXPECT_TRUE(marker.hideMarker);
    EXPECT_FALSE(Shown(marker));
}

/// The next move visits every marker once and starts again at the first; a shared property's name leads to the marker
/// that it shares, and a name that no marker carries moves nothing.
TEST_F(PropertyMarkersTest, MovesPutTheCarBeforeTheMarkerItAsksFor) {
    AddMarker("PI.REDCYCLES.Text", {0, 0, 0});
    AddMarker("PI.SKYLINE.Text", {100, 0, 0});
    AddMarker("PI.HILLCREST.Text", {200, 0, 0});
    const auto carX = [&] { return std::round(car->Self().Position().x); };
    std::vector<float> visited;
    for (int i = 0; i < 4; ++i) {
        holder->MovetoNextInvestment();
        RunFrames(2);
        visited.push_back(carX());
        // Facing the marker from its spawn, 40 m south of it.
        EXPECT_NEAR(car->Self().Position().z, -40, 0.5f);
        EXPECT_NEAR(glm::dot(car->Self().Forward(), kForward), 1, 1e-3f);
    }
    EXPECT_EQ(visited, (std::vector<float>{0, 100, 200, 0}));

    holder->MovetoInvestment("PI.SKYLINE.Text");
    RunFrames(2);
    EXPECT_EQ(carX(), 100);
    holder->MovetoInvestment("PI.SMITHSON.Text");
    RunFrames(2);
    EXPECT_EQ(carX(), 0);
    holder->MovetoInvestment("PI.JOEBROOKS.Text");
    RunFrames(2);
    EXPECT_EQ(carX(), 0);
    holder->MovetoInvestment("PI.NOWHERE.Text");
    RunFrames(2);
    EXPECT_EQ(carX(), 0);
}

/// Every property of the catalogue but the two that share the first one's marker has its marker in LA, all in the
/// holder: each lies in the parking strip along its building's front, with the building on the right of a car that
/// heads along the marker's left axis, a spawn on a lane before it, and stands clear of the other markers of the city.
/// That building, and no other, carries the property's name on a sign of its own.
TEST_F(PropertyMarkersTest, EachPropertyOfLaHasItsMarkerInTheLaneBeforeItsBuilding) {
    LoadScene([](Object& root) { BuildPropertyMarkers(root, LaMarkers()); });
    const CityPropertyMarkers& la = FindObject("PropertyMarkers")->Require<CityPropertyMarkers>();
    EXPECT_EQ(PropertyMarkersHolder::instance.Get(), &la);
    const City::Handle city = City::Acquire(LaMarkers().city);
    const RoadNetwork& roads = city->Roads();

    std::set<std::string> named;
    for (const Ref<PropertyAccessorMainParker>& marker : la.propertyAccessorMainParkers) {
        ASSERT_TRUE(marker);
        const std::string& entity =
            marker->Self().Require<PropertyInvestment::Game::PropertyAccessor>().investmentEntityName;
        SCOPED_TRACE(entity);
        EXPECT_TRUE(named.insert(entity).second);
        const Vec3 at = marker->Self().Position();
        const Vec3 way = -marker->Self().Right();
        const LanePoint lane = roads.NearestLane(at, way);
        const PathPose lanePose = roads.PoseAt(lane);
        Vec3 gap = at - lanePose.position;
        gap.y = 0;
        // In the parking strip beside the kerbside lane: wholly out of the lane, and short of the kerb.
        const float halfLane = roads.lanes.at(static_cast<size_t>(lane.lane)).width / 2;
        EXPECT_GE(glm::length(gap), halfLane + marker_layout::kBay.y / 2 - 0.01f) << "in the lane";
        EXPECT_LE(glm::length(gap), halfLane + 3) << "beyond the strip";
        EXPECT_GT(glm::dot(lanePose.forward, way), 0.95f);
        // The kerbside lane: no lane of that way runs between it and the building.
        const LanePoint outer = roads.NearestLane(at + marker->Self().Forward() * 3.f, way);
        EXPECT_EQ(outer.lane, lane.lane) << "a lane lies between the bay and the kerb";
        // The building's collider, to the right of the way, within a pavement and a lane of the marker.
        const Object* walls = FindObject(entity + " Building");
        ASSERT_TRUE(walls);
        const Vec3 toBuilding = walls->Position() - at;
        EXPECT_GT(glm::dot(toBuilding, marker->Self().Forward()), 4) << "not beside the kerb";
        EXPECT_LT(std::abs(glm::dot(toBuilding, way)), 20) << "not before the building";
        // The town signed that building, and no other, with the property's name.
        const auto signs = [&](const town::BuildingSite& site) { return site.sign == entity; };
        EXPECT_EQ(std::ranges::count_if(city->Frontages(), signs), 1);
        const auto site = std::ranges::find_if(city->Frontages(), signs);
        ASSERT_NE(site, city->Frontages().end()) << "no building carries the name";
        const Vec3 middle = site->front.position + site->front.forward * (site->depth / 2);
        EXPECT_LT(glm::distance(Vec2(walls->Position().x, walls->Position().z), Vec2(middle.x, middle.z)), 0.01f)
            << "the name stands on another building";
        ASSERT_TRUE(marker->spawnPint);
        EXPECT_NEAR(glm::dot(at - marker->spawnPint->Position(), way), 40, 4);
        for (const Ref<PropertyAccessorMainParker>& other : la.propertyAccessorMainParkers) {
            if (other != marker) {
                EXPECT_GT(glm::distance(at, other->Self().Position()), 44);
            }
        }
        for (const EventMarkerPlan& plan : LaEventMarkers()) {
            EXPECT_GT(glm::distance(at, roads.FindLot(plan.lot)->centre.position), 60) << plan.name;
        }
        for (const SpotPlan& spot : LaMarkers().spots) {
            EXPECT_GT(glm::distance(at, roads.FindLot(spot.lot)->centre.position), 60) << spot.pointName;
        }
        for (const TestDriveMarkerPlan& drive : LaTestDriveMarkers()) {
            EXPECT_GT(glm::distance(at, roads.FindLot(drive.lot)->centre.position), 60) << drive.lot;
        }
    }
    const std::set<std::string> shared{"PI.JOEBROOKS.Text", "PI.SMITHSON.Text"};
    std::set<std::string> catalogue;
    const std::optional<std::vector<std::string>> names =
        PropertyInvestment::Game::PropertyAccessor::GetListOfEntityNamesFromCatalogue();
    ASSERT_TRUE(names);
    EXPECT_EQ(names->size(), 20u);
    for (const std::string& name : *names)
        if (!shared.contains(name)) catalogue.insert(name);
    EXPECT_EQ(named, catalogue);
}

}  // namespace
