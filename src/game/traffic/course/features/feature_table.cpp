/*
 * Holds the catalogue of course features and the tests that decide which lane or connector suits
 * one. A row joins a name and a sign with a kind of place, lengths, an optional test, the sites it
 * needs and an optional builder from the features namespace. The tests share one signature,
 * network and lane, so that any of them can fill the same column, and templates supply the value
 * to compare with. Several junction tests call OtherExit, the same search the junction builders
 * use, so a row is offered only where its builder will find an exit.
 */
#include "game/traffic/course/features/features.h"
#include "game/traffic/course/town_rules.h"
#include "game/traffic/roadsigns.h"

namespace {

// Meant for lanes that belong to a road, since it indexes the roads by the lane's own road id.
// MeetsOneWay therefore passes the exit lane and not the connector.
const RoadProfile& ProfileOf(const RoadNetwork& network, const Lane& lane) {
    return network.roads[lane.road].profile;
}

// What a road lane must be like.

template <CentreMarking marking>
bool Marked(const RoadNetwork& network, const Lane& lane) {
    // The marking is a property of the whole road, so lanes of the same road get the same answer.
    return ProfileOf(network, lane).marking == marking;
}

template <int mph>
bool LimitAtLeast(const RoadNetwork&, const Lane& lane) {
    // The bound is inclusive: LimitAtLeast<25> accepts a lane with a limit of exactly 25. The
    // network is left unnamed but must stay in the signature for the table.
    return lane.speedLimit >= mph;
}

/// One lane each way, with only paint between them.
bool PlainStreet(const RoadNetwork& network, const Lane& lane) {
    const RoadProfile& profile = ProfileOf(network, lane);
    // The lane count is per direction, so a two-way road with one lane each way has lanes == 1. A
    // median of any width rules the road out.
    return !profile.oneWay && profile.lanes == 1 && profile.median == 0;
}

bool WalkedStreet(const RoadNetwork& network, const Lane& lane) {
    // The plain street test comes first and the pavement test narrows it, so this accepts a subset
    // of what PlainStreet accepts.
    return PlainStreet(network, lane) && ProfileOf(network, lane).walkable;
}

bool Eastbound(const RoadNetwork& network, const Lane& lane) {
    // For a forward vector of unit length, x above 0.5 means a heading within 60 degrees of the x
    // axis. Only the two ends are tested, so a lane that bends away in between and comes back
    // still passes.
    const auto headsEast = [](const PathPose& pose) { return pose.forward.x > 0.5f; };
    return PlainStreet(network, lane) && headsEast(lane.path.Start()) && headsEast(lane.path.End());
}

bool HasNeighbour(const RoadNetwork&, const Lane& lane) {
    // One neighbour on either side is enough, and kNoId marks a side that has none.
    return lane.left != kNoId || lane.right != kNoId;
}

bool HasShoulder(const RoadNetwork& network, const Lane& lane) {
    // Parked cars would fill the strip, so a road with parking fails whatever its width. Otherwise
    // a strip of exactly 2.5 is wide enough.
    return !ProfileOf(network, lane).parking && ProfileOf(network, lane).strip >= 2.5f;
}

bool InTown(const RoadNetwork& network, const Lane& lane) {
    // A walkable road is what counts as town here. Unlike WalkedStreet, this also accepts one-way
    // and multi-lane roads.
    return ProfileOf(network, lane).walkable;
}

// What a connector must be like.

template <ArmControl control>
bool Controlled(const RoadNetwork&, const Lane& connector) {
    // This reads the control of the connector's own arm, whereas AtRoundabout reads the control of
    // the junction as a whole.
    return connector.control == control;
}

template <Turn turn>
bool Turns(const RoadNetwork&, const Lane& connector) {
    // An exact match, so Turns<Turn::Left> rejects every other kind of turn.
    return connector.turn == turn;
}

bool AtRoundabout(const RoadNetwork& network, const Lane& connector) {
    // The connector's junction id must be valid here, so this test belongs on junction rows and
    // not on road rows.
    return network.junctions[connector.junction].control == JunctionControl::Roundabout;
}

bool MeetsOneWay(const RoadNetwork& network, const Lane& connector) {
    // The first successor stands for the road the connector leads into, so the connector must have
    // at least one.
    const Lane& exit = network.lanes[connector.successors.front()];
    // A one-way exit is enough by itself. Failing that, the junction still qualifies if the town's
    // rules list any wrong-way lanes for this connector.
    return ProfileOf(network, exit).oneWay || !town_rules::WrongWayLanes(network, connector).empty();
}

template <Turn turn>
bool PassesUp(const RoadNetwork& network, const Lane& connector) {
    // OtherExit skips connectors that make the same turn as this one. PassesUp<Turn::Left> is
    // therefore false for a connector that itself turns left, and true for one that goes straight
    // on where a left turn also leaves the same arm.
    return features::OtherExit(network, connector, turn) != kNoId;
}

bool HasOtherExit(const RoadNetwork& network, const Lane& connector) {
    // No turn is given, so any different way out of the same arm will do.
    return features::OtherExit(network, connector) != kNoId;
}

}  // namespace

std::string CourseFeature::Face() const {
    // Rows whose sign already names the right face leave this field empty. The speed camera shares
    // its sign with the plain speed limit, so it gives "PhotoEnforced" to be told apart.
    return face.empty() ? EnumName(sign) : std::string(face);
}

// The table is built on the first call and kept until the program ends, so the returned span stays
// valid for callers. Columns are positional: a row that needs a later one must fill those before
// it, as no_left_turn does with the 0 ahead of its face. The first nine rows name no builder, and
// a nullptr test means the row sets no condition of its own. The test must fit the place: junction
// rows use tests for connectors, the others tests for road lanes. Site rows list the kinds of site
// they accept, and open_bridge adds a town test to that.
std::span<const CourseFeature> course_rules::Features() {
    using enum CourseFeature::Place;
    using namespace features;
    using S = Roadsigns;
    using K = SiteKind;
    using M = CentreMarking;
    // clang-format off
    static const std::vector<CourseFeature> table{
        // name                 sign                         place  length runUp suits                          sites  rules builder
        {"stop_sign",           S::Stop,                     Junction,  1,  4, Controlled<ArmControl::Stop>},
        {"yield_sign",          S::Yield,                    Junction,  1,  4, Controlled<ArmControl::Yield>},
        {"traffic_light",       S::TrafficSignalAhead,       Junction,  1,  4, Controlled<ArmControl::Signal>},
        {"left_turn",           S::SharpLeftTurn,            Junction,  1,  4, Turns<Turn::Left>},
        {"right_turn",          S::RightCurve,               Junction,  1,  4, Turns<Turn::Right>},
        {"roundabout",          S::RoundAbout,               Junction,  1,  4, AtRoundabout},
        {"one_way",             S::OneWayRoad,               Junction,  1,  4, MeetsOneWay},
        {"speed_limit",         S::SpeedLimitSingle,         Road,     20, 24},
        {"double_line",         S::DoubleSolidYellowLine,    Road,     20, 20, Marked<M::DoubleYellow>},

        {"no_left_turn",        S::NoLeftOrUTurn,            Junction,  8, 24, PassesUp<Turn::Left>,            {}, 1, NoLeftTurn, 0, "NoLeftTurn"},
        {"no_right_turn",       S::NoRightTurn,              Junction,  8, 24, PassesUp<Turn::Right>,           {}, 1, NoRightTurn},
        {"turn_only",           S::TurnOnlyLanes,            Junction,  8, 24, PassesUp<Turn::Straight>,        {}, 1, TurnOnly},
        {"road_closed",         S::RoadClosed,               Junction,  8, 24, HasOtherExit,                    {}, 0, RoadClosed},

        {"speed_camera",        S::SpeedLimitSingle,         Road,     12, 36, nullptr,                         {}, 1, SpeedCamera, 0, "PhotoEnforced"},
        {"day_night_limit",     S::SpeedLimitSingle,         Road,     12, 36, nullptr,                         {}, 1, DayNightLimit},
        {"slippery",            S::SlipperyWhenWet,          Road,     26, 36, nullptr,                         {}, 0, Slippery},
        {"block_the_box",       S::DontBlockTheBox,          Straight, 10, 32, InTown,                          {}, 1, BlockTheBox, 5},
        {"slow_traffic",        S::SlowerTrafficKeepRight,   Straight, 20, 40, LimitAtLeast<25>,                {}, 1, SlowTraffic, 12},
        {"speed_window",        S::SpeedLimitSingle,         Straight, 20, 50, LimitAtLeast<35>,                {}, 1, SpeedWindow, 12},
        {"minimum_speed",       S::MinimumSpeed40,           Straight, 30, 150, LimitAtLeast<55>,               {}, 1, MinimumSpeed, 42},

        {"do_not_pass",         S::DoNotPass,                Road,     36, 32, Marked<M::Dashed>,               {}, 1, DoNotPass},
        {"centre_lane",         S::CentreLaneOnly,           Road,     40, 32, Marked<M::TurnLane>,             {}, 2, CentreLane},
        {"divider",             S::DividedHighway,           Road,     36, 32, Marked<M::PlantedMedian>,        {}, 1, Divider},
        {"keep_right",          S::KeepRight,                Straight, 14, 32, PlainStreet,                     {}, 1, KeepRight},
        {"stay_in_lane",        S::StayInLane,               Road,     36, 32, HasNeighbour,                    {}, 1, StayInLane},
        {"carpool_lane",        S::ShareTheRoad,             Straight, 36, 32, HasNeighbour,                    {}, 1, CarpoolLane, 0, "HighOccupancy"},
        {"shoulder",            S::DontDriveOnShoulder,      Road,     50, 32, HasShoulder,                     {}, 1, Shoulder},
        {"no_u_turn",           S::NoUTurn,                  Road,     24, 32, PlainStreet,                     {}, 1, NoUTurn},
        {"wrong_side",          S::TwoWayTraffic,            Straight, 30, 32, Eastbound,                       {}, 0, WrongSideOfRoad},

        {"no_parking",          S::NoParking,                Kerbside, 20, 32, nullptr,                         {}, 1, NoParking},
        {"loading_zone",        S::NoParking,                Kerbside, 30, 32, nullptr,                         {}, 0, Loading, 0, "LoadingZone"},
        {"restricted_area",     S::DoNotEnter,               Kerbside, 20, 32, nullptr,                         {}, 0, Restricted, 0, "AuthorizedOnly"},
        {"tow_zone",            S::NoParking,                Kerbside, 20, 32, nullptr,                         {}, 1, TowZone},
        {"school_bus",          S::StopForSchoolBus,         Kerbside, 18, 40, nullptr,                         {}, 0, SchoolBus},
        {"cyclist",             S::BikeLaneOnly,             Kerbside, 40, 32, nullptr,                         {}, 0, Cyclist},
        {"truck_blind_spot",    S::SlowTrafficAhead,         Kerbside, 44, 34, nullptr,                         {}, 0, TruckBlindSpot},
        {"emergency_vehicle",   S::ShareTheRoad,             Kerbside, 40, 34, PlainStreet,                     {}, 0, EmergencyVehicle, 0, "EmergencySignal"},
        {"flagger",             S::RoadWorkAhead,            Kerbside, 32, 36, nullptr,                         {}, 0, Flagger, 0, "Flagger"},
        {"pedestrian_crossing", S::PedestrainCrossing,       Straight, 10, 40, WalkedStreet,                    {}, 0, PedestrianCrossing},
        {"gate",                S::StopHereOnRed,            Straight, 24, 32, InTown,                          {}, 0, Gate, 0, "SpeedLimit10"},

        {"school_zone",         S::SchoolSpeedLimit,         Site,      0, 30, nullptr, {K::School},                1, SchoolZone},
        {"fire_house",          S::NoParking,                Site,      0, 24, nullptr, {K::FireHouse},             1, FireHouse, 0, "FireStation"},
        {"rail_crossing",       S::RailRoadCrossing,         Site,      8, 48, nullptr, {K::RailCrossing},          1, RailCrossing},
        {"toll",                S::Stop,                     Site,      8, 50, nullptr, {K::Toll},                  1, Toll},
        {"bridge_limit",        S::NarrowBridgeAhead,        Site,      0,  8, nullptr, {K::Bridge, K::NarrowBridge}, 1, BridgeLimit},
        {"open_bridge",         S::NarrowBridgeAhead,        Site,      0,  8, InTown,  {K::Bridge, K::NarrowBridge}, 1, OpenBridge, 0, "DrawBridge"},
        {"falling_rocks",       S::BumpTraffic,              Site,      0, 16, nullptr, {K::FallingRocks},          0, FallingRocks, 0, "FallingRocks"},
        {"rollover",            S::HairpinCurve,             Site,      0, 36, nullptr, {K::Hairpin, K::Curve, K::Loop}, 0, Rollover, 0, "TruckRollover"},
    };
    // clang-format on
    return table;
}
