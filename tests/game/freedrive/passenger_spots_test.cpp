/*
 * Checks how passenger spots choose whom to offer and where to take them, how passengers are
 * pooled, and whether both cities' marker tables and the built Los Angeles markers make a sound
 * layout. The fixture's scene holds one passenger manager and one spot, and the selection tests
 * set the spot's names and rotation by hand. The choice depends on three memories: the spot's own
 * index, a last name shared by all spots, and the manager's list of those already carried. The
 * layout tests work on the cities' own data instead.
 */
#include <set>

#include "game/freedrive/rides/free_drive_character_manager.h"
#include "game/freedrive/rides/passenger_spot.h"
#include "game/freedrive/rides/ride_fares.h"
#include "game/freedrive/scenes/city_markers.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/vehicle/characters/character_templates.h"
#include "game/vehicle/characters/main_character.h"
#include "support/engine_test.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

class PassengerSpotsTest : public EngineTest {
protected:
    PassengerSpot* spot = nullptr;
    FreeDriveCharacterManager* passengers = nullptr;

    void SetUp() override {
        LoadScene([this](Object& root) {
            passengers = &root.AddChild("Passengers").Add<FreeDriveCharacterManager>();
            // A spot names a passenger by the last part of these paths, so "Ana" stands for the
            // first. A name that no path here ends in cannot be chosen.
            passengers->AllCharctersList = {"Passengers/MT1_Pass_Ana", "Passengers/MT1_Pass_Ben",
                                            "Passengers/MT1_Pass_Cleo"};
            Object& spotObject = root.AddChild("Spot");
            spotObject.Add<MainParkerPoint>();
            spot = &spotObject.Add<PassengerSpot>();
        });
        // The last name is static and would otherwise carry over from one test to the next.
        PassengerSpot::lastCharacterName.clear();
    }

    // Each call moves the rotation on and updates the remembered names, so two calls in a row need
    // not agree. A negative index, meaning that nobody qualifies, becomes an empty string.
    std::string Pick() {
        const int index = spot->RotationIndex();
        return index < 0 ? "" : spot->CharcterNameList.at(static_cast<size_t>(index));
    }
};

TEST_F(PassengerSpotsTest, PassengersRotateNeverTwiceInARowAndSkipThoseAlreadyCarried) {
    spot->CharcterNameList = {"Ana", "Ben", "Cleo"};
    // Index 0 is taken as the last one used, so the search starts at 1 and finds Ben.
    spot->lastCharacterIndex = 0;
    PassengerSpot::lastCharacterName = "Ana";
    EXPECT_EQ(Pick(), "Ben");
    EXPECT_EQ(spot->currentCharacterName, "Ben");
    EXPECT_EQ(PassengerSpot::lastCharacterName, "Ben");

    spot->lastCharacterIndex = 0;
    // With the shared last name cleared, only the list of carried passengers can rule Ana out.
    PassengerSpot::lastCharacterName.clear();
    passengers->UpdatePickedCharacterslist("Ana");
    // Ana was carried in this pass and is passed over; the rotation's wrap at Cleo forgets who was carried.
    EXPECT_EQ(Pick(), "Ben");
    EXPECT_EQ(Pick(), "Cleo");
    EXPECT_TRUE(passengers->pickedCharactersList.empty());
}

TEST_F(PassengerSpotsTest, ASpotWhoseNamesCanNeverQualifyAttachesNobodyAndALoneNameIsNotRecorded) {
    spot->CharcterNameList = {"Ana", "Nobody"};
    // Ana is barred as the last one offered and Nobody is not among the manager's passengers. The
    // search has to give up with a negative index instead of going round for ever.
    PassengerSpot::lastCharacterName = "Ana";
    EXPECT_EQ(Pick(), "");
    spot->CharcterNameList = {"Ben"};
    EXPECT_EQ(Pick(), "Ben");
    // A list of one name bypasses the rotation and its bookkeeping, so the shared name is still
    // Ana and not Ben.
    EXPECT_EQ(PassengerSpot::lastCharacterName, "Ana");
}

TEST_F(PassengerSpotsTest, TheCarriedListForgetsEverybodyAtTheFifthPassenger) {
    // The second Ana is not added again, so five calls leave four names. Eve would be the fifth,
    // and the list is emptied with her left out too.
    for (const char* name : {"Ana", "Ben", "Cleo", "Ana", "Dev"}) passengers->UpdatePickedCharacterslist(name);
    EXPECT_EQ(passengers->pickedCharactersList.size(), 4u);
    passengers->UpdatePickedCharacterslist("Eve");
    EXPECT_TRUE(passengers->pickedCharactersList.empty());
}

TEST_F(PassengerSpotsTest, ASpotWithTwoDropsNeverChoosesTheFirstFirstAndThenAlternates) {
    Object& a = spot->Self().AddChild("A");
    Object& b = spot->Self().AddChild("B");
    spot->DropPointList = {a.Add<PassengerSpot>(), b.Add<PassengerSpot>()};
    // The rotation steps on before it answers. From a starting index of 0 the two drops come as 1,
    // 0, 1, which is B, A, B.
    EXPECT_EQ(spot->GetDropPoint(), &b.Require<PassengerSpot>());
    EXPECT_EQ(spot->GetDropPoint(), &a.Require<PassengerSpot>());
    EXPECT_EQ(spot->GetDropPoint(), &b.Require<PassengerSpot>());
}

/// Every spot of each city stands in a lay-by, off the lanes, under a name of its own, has two names and two drops at
/// least, and a road to each drop; the rides between them pay in all three bands of fare.
TEST_F(PassengerSpotsTest, EachCitysSpotsLeadByRoadToDropsInAllThreeBandsOfFare) {
    for (const CityMarkers* markers : {&LaMarkers(), &WashingtonMarkers()}) {
        SCOPED_TRACE(markers->city);
        const City::Handle city = City::Acquire(markers->city);
        const RoadNetwork& roads = city->Roads();
        bool bands[3] = {};
        std::set<std::string> names;
        for (const SpotPlan& from : markers->spots) {
            // The set refuses a name it already holds, and the second member of the result is then
            // false.
            EXPECT_TRUE(names.insert(from.pointName).second) << from.pointName;
            const Lot* start = roads.FindLot(from.lot);
            ASSERT_NE(start, nullptr) << from.lot;
            EXPECT_EQ(start->kind, LotKind::LayBy) << from.lot;
            // The bay, 2.7 m across, lies wholly beside the nearest lane of either way, not over it.
            const Vec3 at = start->centre.position + start->centre.forward * from.along;
            const LanePoint lane = roads.NearestLane(at);
            Vec3 gap = at - roads.PoseAt(lane).position;
            gap.y = 0;
            // The gap is level, as the height was dropped above. Half the lane plus half the bay
            // must fit in it: beside a lane 3 m wide, the spot's centre must be at least 1.5 +
            // 1.35 = 2.85 m from the lane's line.
            EXPECT_GE(glm::length(gap), roads.lanes.at(static_cast<size_t>(lane.lane)).width / 2 + 1.35f)
                << from.pointName << " stands in a lane";
            EXPECT_GE(from.passengers.size(), 2u) << from.pointName;
            int drops = 0;
            for (const SpotPlan& to : markers->spots) {
                // A spot without a list of drops may lead to any other spot. One with a list leads
                // only to those named in it, and never to itself.
                if (&to == &from || (!from.drops.empty() && std::ranges::count(from.drops, to.pointName) == 0))
                    continue;
                const Lot* end = roads.FindLot(to.lot);
                ASSERT_NE(end, nullptr) << to.lot;
                // Both ends are looked up with the lot's heading as well as its position, so the
                // route joins lanes that run the way the lots face.
                const std::optional<Route> route =
                    roads.FindRoute(roads.NearestLane(start->centre.position, start->centre.forward),
                                    roads.NearestLane(end->centre.position, end->centre.forward));
                ASSERT_TRUE(route) << from.pointName << " to " << to.pointName;
                const float miles = route->Length() * MissionVariables::kMilesPerMetre;
                // 0.5 miles still falls in the first band and 0.8 in the second. The 1.2 is a
                // double, so a float of 1.2, which is slightly larger, already counts as the
                // third.
                bands[miles <= 0.5f ? 0 : miles <= 1.2 ? 1 : 2] = true;
                ++drops;
            }
            EXPECT_GE(drops, 2) << from.pointName;
        }
        EXPECT_TRUE(bands[0] && bands[1] && bands[2]) << bands[0] << bands[1] << bands[2];
    }
}

/// The layout checks of a built city: a road to every drop of every spot, and no two spots of one name.
TEST_F(PassengerSpotsTest, TheLayoutChecksFindEveryDropByRoadAndSpotsThatShareAName) {
    LoadScene([](Object& root) { BuildCityMarkers(root, LaMarkers()); }, "OpenWorld_Markers_LA");
    FreeDrivePointManager& points = *FreeDrivePointManager::Instance;
    for (const Ref<ParkingSpot>& listed : points.ParkingSpotList) {
        // This local name hides the fixture's spot, which belongs to the scene loaded before.
        auto& spot = dynamic_cast<PassengerSpot&>(*listed);
        spot.ValidateDropPoints();
        EXPECT_FALSE(spot.dropPointsNotReachable) << spot.dropPointValidationInfo;
        EXPECT_TRUE(spot.dropPointValidationInfo.starts_with("All Good!!")) << spot.dropPointValidationInfo;
        // The report has one line for each drop, so counting line breaks shows that none was
        // passed over.
        EXPECT_EQ(std::ranges::count(spot.dropPointValidationInfo, '\n'), std::ssize(spot.DropPointList));
    }
    // The search covers the scene and not the list, so equal sizes mean that no spot stands there
    // unlisted.
    EXPECT_EQ(PassengerSpot::GetAllDropPointFromScene().size(), points.ParkingSpotList.size());

    EXPECT_FALSE(points.ValidateParkingSpots());
    // Two equal object names are enough to fail the check, which returns true when it finds a
    // fault.
    points.ParkingSpotList.at(1)->Self().name = points.ParkingSpotList.at(0)->Self().name;
    EXPECT_TRUE(points.ValidateParkingSpots());
    EXPECT_EQ(points.parkingSpotValidationInfo,
              "There are duplicates in parking spot list: " + points.ParkingSpotList.at(0)->Self().name);
    // The repeated names come in the order in which the list first holds each.
    for (size_t i : {0u, 1u}) points.ParkingSpotList.at(i)->Self().name = "Zulu Bay";
    // Zulu comes before Alpha in the expected text, which a report sorted by name would get wrong.
    // Each name appears once although two spots share it.
    for (size_t i : {2u, 3u}) points.ParkingSpotList.at(i)->Self().name = "Alpha Bay";
    EXPECT_TRUE(points.ValidateParkingSpots());
    EXPECT_EQ(points.parkingSpotValidationInfo, "There are duplicates in parking spot list: Zulu Bay,Alpha Bay");
}

TEST_F(PassengerSpotsTest, APassengerIsCopiedOnceAndTakenAgainFromTheFreePoolWhereItWasLeft) {
    // The templates must be registered before the first request, which has an empty free pool and
    // copies Mara from her template.
    RegisterPassengers();
    passengers->AllCharctersList = {"Passengers/MT1_Pass_Mara"};
    Object& active = passengers->Self().AddChild("Active");
    Object& free = passengers->Self().AddChild("Free");
    passengers->ActiveCharcterHeader = active;
    passengers->DeActiveCharcterHeader = free;
    MainCharacter* mara = passengers->PopFromFreePool("Mara");
    ASSERT_TRUE(mara);
    EXPECT_EQ(mara->Self().Parent(), &active);
    passengers->FreeCharcter(*mara);
    EXPECT_EQ(mara->Self().Parent(), &free);
    EXPECT_EQ(passengers->FreeCharcterPool.size(), 1u);

    // The same object comes back, so no second copy was made, and it moves from the free pool's
    // list to the active one.
    EXPECT_EQ(passengers->PopFromFreePool("Mara"), mara);
    EXPECT_TRUE(passengers->FreeCharcterPool.empty());
    EXPECT_EQ(passengers->ActiveCharcterPool.size(), 1u);
    EXPECT_EQ(mara->Self().Parent(), &free);
    EXPECT_FALSE(passengers->PopFromFreePool("Nobody"));
}

}  // namespace

// Stands after the unnamed namespace has closed, but can still use the fixture, since names
// declared there stay visible to the end of the same source file.
TEST_F(PassengerSpotsTest, ASpotIsOnTheMinimapOnlyWhileItShows) {
    spot->ShowView();
    EXPECT_FALSE(spot->passenger_point);  // No minimap, no icon.
    Object::Create("Minimap").Add<MinimapUIHandler>();
    spot->ShowView();
    // A reference of the test's own, so that the icon can still be followed after the spot has let
    // go of it.
    const Ref<Object> icon = spot->passenger_point;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Get<MiniMapEntry>()->kind, MapIconKind::Passenger);
    EXPECT_EQ(icon->Position(), spot->Self().Position());
    spot->ShowView();
    EXPECT_EQ(spot->passenger_point, icon);  // One icon however often it is shown.
    spot->HideViewDistance();
    EXPECT_FALSE(spot->passenger_point);
    // The spot drops its reference at once, but the object itself goes only with the next frame,
    // after which this reference reads as empty too.
    RunFrames(1);
    EXPECT_FALSE(icon);
}
