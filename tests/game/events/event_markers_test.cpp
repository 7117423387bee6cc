#include <set>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "game/analytics/play_sources.h"
#include "game/content/car_paths.h"
#include "game/core/constants/cars.h"
#include "game/events/courses/event_data_collections.h"
#include "game/events/list/event_loader_menu.h"
#include "game/events/markers/event_loader_marker.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/event_result_parameters.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/vehicle/my_car_control.h"
#include "support/services_test.h"

namespace {

/// A marker at the origin whose approach runs north (+Z), a car, the point manager's thresholds and a registry. The
/// kinds' own steps stay out: a started event only changes its state.
class EventMarkersTest : public ServicesTest {
protected:
    Ref<GameManager> level;
    Ref<MyCarControl> car;
    Ref<Object> markers;

    void SetUp() override {
        LaunchToEmptyScene();
        SpeedControlEvent::steps = {};
        ValetParkingEvent::steps = {};
        StuntEvent::steps = {};
        RegisterEventDataCollections();
        LoadScene([this](Object& root) {
            root.AddChild("slab").Add<BoxCollider>(Vec3(400, 2, 400), Vec3(0, -1, 0));
            level = root.AddChild(GameManager::kObjectName).Add<GameManager>();
            level->multiParkingLevel = true;
            root.AddChild("EventHandler").Add<EventHandler>();
            root.AddChild("FreeDrivePointManager").Add<FreeDrivePointManager>();
            root.AddChild("Minimap").Add<MinimapUIHandler>();
            markers = root.AddChild("Markers");
        });
        const auto lift = [](Object& made) { made.SetPosition({0, 0.55f, -200}); };
        car = Instantiate(CarTemplatePath(VNLGameConstants::CurrentCar.Get()), nullptr, lift)->Get<MyCarControl>();
        level->myCar = car;
        RunFrames(2);
    }

    template <class Kind>
    Kind& AddMarker(std::vector<int> ids, Vec3 at = {}) {
        Kind* marker = nullptr;
        // The marker's heading, its negative right axis, points north.
        Object& object = markers->AddChild("Marker", at, {0, 90, 0});
        MainParkerPoint& parker = object.Add<MainParkerPoint>();
        Object& body = object.AddChild("markerrenderer");
        parker.ParkerPoints.emplace_back(body.AddChild("Point").Add<ParkerPoint>());
        marker = &object.Add<Kind>();
        marker->markerrenderer = body;
        marker->SetNumber(7);
        marker->MarkerName = "Test Marker";
        marker->_eventIds = std::move(ids);
        Kind::eventCount = static_cast<int>(marker->_eventIds.size());
        body.SetActive(false);
        return *marker;
    }

    /// The car `metres` south of the marker, heading `yaw` degrees (0 is north).
    void PutCar(float metres, float yaw = 0) {
        car->Self().SetPose({{0, 0.55f, -metres}, Euler(0, yaw, 0)});
        car->MyRigidbody().SetVelocity(Vec3(0));
        RunFrames(2);
    }

    static bool Shown(const EventLoaderMarker& marker) { return marker.markerrenderer->IsActive(); }
    static bool Icon(const EventLoaderMarker& marker) { return static_cast<bool>(marker.map_point); }
    static std::vector<int>& Played(std::vector<int> EventHandler::*list) { return (*EventHandler::instance).*list; }
};

/// A car near and heading the marker's way sees it and its minimap icon; facing away or 50 m off, neither.
TEST_F(EventMarkersTest, AMarkerShowsToACarThatIsNearAndHeadsItsWay) {
    SpeedControlEvenLoaderMarker& marker = AddMarker<SpeedControlEvenLoaderMarker>({1});
    const struct {
        float metres, yaw;
        bool shown;
    } cases[] = {{40, 0, true}, {40, 180, false}, {40, 85, false}, {51, 0, false}, {10, 0, true}};
    for (const auto& test : cases) {
        PutCar(test.metres, test.yaw);
        EXPECT_EQ(Shown(marker), test.shown) << test.metres << " m, heading " << test.yaw;
        EXPECT_EQ(Icon(marker), test.shown) << test.metres << " m, heading " << test.yaw;
    }
    ASSERT_TRUE(Icon(marker));
    EXPECT_EQ(marker.map_point->Get<MiniMapEntry>()->kind, MapIconKind::SpeedControl);
}

/// While a ride runs or an event is active, a marker in range keeps its icon but hides its body; out of range it
/// loses the icon too.
TEST_F(EventMarkersTest, DuringAnEventAMarkerInRangeKeepsItsIconButNotItsBody) {
    ValetParkingEventLoaderMarker& marker = AddMarker<ValetParkingEventLoaderMarker>({11, 12, 13});
    PutCar(20);
    ASSERT_TRUE(Shown(marker) && Icon(marker));
    marker.LoadEvent(12);
    ASSERT_TRUE(EventHandler::IsEventActive());
    RunFrames(2);
    EXPECT_FALSE(Shown(marker));
    EXPECT_TRUE(Icon(marker));
    EXPECT_EQ(marker.map_point->Get<MiniMapEntry>()->kind, MapIconKind::Valet);
    PutCar(60);
    EXPECT_FALSE(Icon(marker));
}

/// Parking starts an event of the marker's kind from the record with the marker's number, name and the tunables;
/// the marker then stays hidden, even facing it, until the car is 30 m away.
TEST_F(EventMarkersTest, ParkingStartsTheEventAndHidesTheMarkerUntilTheCarIsThirtyMetresAway) {
    EventResultParameters::SpeedControlPenaltyAmount.Set(33);
    SpeedControlEvenLoaderMarker& marker = AddMarker<SpeedControlEvenLoaderMarker>({3});
    PutCar(5);
    ASSERT_TRUE(Shown(marker));
    SpeedControlEventLoaderMenu::speedControlEventPlayedFromMenu = true;
    ::PropertyInvestment::UI::InvestmentUIManager::investmentIconClicked = true;
    marker.CarParked();
    EXPECT_FALSE(::PropertyInvestment::UI::InvestmentUIManager::investmentIconClicked);

    const auto* event = dynamic_cast<SpeedControlEvent*>(EventHandler::Registered());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->data.eventId, 3);
    EXPECT_EQ(event->data.markerNumber, 7);
    EXPECT_EQ(event->data.MarkerName, "Test Marker");
    EXPECT_EQ(event->data.damagePenaltyAmount, 33);
    EXPECT_EQ(event->data.sceneToload, "OWEvent_Speed_3");
    EXPECT_FALSE(event->playedFromMenu);
    EXPECT_FALSE(SpeedControlEventLoaderMenu::speedControlEventPlayedFromMenu);
    EXPECT_EQ(VNLGameConstants::openworldEventsLevelSource, "speed_control_marker_ingame");

    // Declined, the event is gone; the marker keeps hiding while the car is near.
    EventHandler::instance->ClearEvent();
    PutCar(29);
    EXPECT_FALSE(Shown(marker));
    EXPECT_TRUE(marker.hideMarker);
    PutCar(31);
    EXPECT_FALSE(marker.hideMarker);
    PutCar(25);
    EXPECT_TRUE(Shown(marker));
}

/// Picks: a position draw for speed control whose count is the position; a lone stunt or valet id plays at once,
/// leaves the played list alone and becomes the count; a valet marker draws from the whole run of its ids.
TEST_F(EventMarkersTest, EachKindDrawsItsIdAsItsMarkerDoes) {
    SpeedControlEvenLoaderMarker& speed = AddMarker<SpeedControlEvenLoaderMarker>({4, 7});
    const int id = speed.GetEventID();
    ASSERT_TRUE(id == 4 || id == 7);
    EXPECT_EQ(SpeedControlEvenLoaderMarker::count(), id == 4 ? 1 : 2);
    EXPECT_EQ(Played(&EventHandler::SpeedControleventsIds), std::vector<int>{id});

    // An id listed twice counts at the place drawn.
    SpeedControlEvenLoaderMarker& twice = AddMarker<SpeedControlEvenLoaderMarker>({9, 9});
    std::set<int> counts;
    for (int draw = 0; draw < 40; ++draw) {
        Played(&EventHandler::SpeedControleventsIds).clear();
        EXPECT_EQ(twice.GetEventID(), 9);
        counts.insert(SpeedControlEvenLoaderMarker::count());
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2}));

    StuntsEventLoaderMarker& stunt = AddMarker<StuntsEventLoaderMarker>({1});
    Played(&EventHandler::stuntEventIds) = {1};
    EXPECT_EQ(stunt.GetEventID(), 1);
    EXPECT_EQ(StuntsEventLoaderMarker::count(), 1);
    EXPECT_EQ(Played(&EventHandler::stuntEventIds), std::vector<int>{1});

    ValetParkingEventLoaderMarker& valet = AddMarker<ValetParkingEventLoaderMarker>({11, 18});
    Played(&EventHandler::ValetParkingeventsIds) = {11, 12, 13, 14};
    const int drawn = valet.GetEventID();
    EXPECT_GE(drawn, 15);
    EXPECT_LE(drawn, 18);
    EXPECT_EQ(ValetParkingEventLoaderMarker::count(), 0) << "a count above the marker's two ids resets";
    EXPECT_TRUE(Played(&EventHandler::ValetParkingeventsIds).empty());
}

/// The played list can hold every id of a marker (a lone speed id played last, or ids played from the list): the
/// pick then empties the kind's list and draws from all, rather than drawing for ever.
TEST_F(EventMarkersTest, APickWhoseIdsWereAllPlayedStartsTheRoundAgain) {
    SpeedControlEvenLoaderMarker& lone = AddMarker<SpeedControlEvenLoaderMarker>({6});
    Played(&EventHandler::SpeedControleventsIds) = {6, 6};
    EXPECT_EQ(lone.GetEventID(), 6);
    EXPECT_EQ(Played(&EventHandler::SpeedControleventsIds), std::vector<int>{6});

    StuntsEventLoaderMarker& stunts = AddMarker<StuntsEventLoaderMarker>({1, 2, 3});
    Played(&EventHandler::stuntEventIds) = {1, 2, 3};
    const int id = stunts.GetEventID();
    EXPECT_TRUE(id >= 1 && id <= 3);
    EXPECT_EQ(Played(&EventHandler::stuntEventIds), std::vector<int>{id});
}

/// After three accepted events the list holds six entries and is emptied by the next pick's add; a count written
/// beyond the marker's number of ids stores 0 and empties the list.
TEST_F(EventMarkersTest, ThePlayedListAndTheCountResetAsTheyFill) {
    StuntsEventLoaderMarker& marker = AddMarker<StuntsEventLoaderMarker>({1, 2, 3, 4, 5, 6, 7, 8});
    Played(&EventHandler::stuntEventIds) = {1, 1, 2, 2, 3};
    const int id = marker.GetEventID();
    EXPECT_GT(id, 3);
    EXPECT_TRUE(Played(&EventHandler::stuntEventIds).empty());

    Played(&EventHandler::stuntEventIds) = {2};
    StuntsEventLoaderMarker::SetCount(9);
    EXPECT_EQ(StuntsEventLoaderMarker::count(), 0);
    EXPECT_TRUE(Played(&EventHandler::stuntEventIds).empty());
    StuntsEventLoaderMarker::SetCount(8);
    EXPECT_EQ(prefs::GetInt("Stunts_event_count_marker", -1), 8);
}

}  // namespace
