/*
 * Sets up free drive in a city from a table of passenger spots. BuildCityMarkers finds each
 * planned lay-by on the road network, has AddSpot build the bay, its beacons and its car start
 * there, and collects the spots and the start poses. Only when all spots stand can it link them to
 * one another as destinations. The start poses then feed the game manager's spawn points, the
 * first-session start and the level controller; safe points, popups and ride screens follow, and
 * the registered extras run last. The two tables at the end of the helpers hold the data of the
 * cities.
 */
#include "game/freedrive/scenes/city_markers.h"

#include "game/navigation/compass.h"
#include "game/property/ui/investment_ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/freedrive/adbreak/free_drive_gameplay_interval_manager.h"
#include "game/freedrive/free_drive_game_manager.h"
#include "game/freedrive/objects/open_world_objects.h"
#include "game/freedrive/open_world_road_sign_holder.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/freedrive/parking/marker_layout.h"
#include "game/freedrive/rides/free_drive_character_manager.h"
#include "game/freedrive/rides/passenger_spot.h"
#include "game/freedrive/rides/ride_route.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/freedrive/safepoints/ow_safe_point.h"
#include "game/level/hud/register.h"
#include "game/level/hud/revive_popup.h"
#include "game/level/session/all_cars_container.h"
#include "game/level/session/game_manager.h"
#include "game/level/town/parked_cars.h"
#include "game/theme/palette.h"
#include "game/vehicle/characters/character_point.h"
#include "game/vehicle/characters/character_templates.h"
#include "game/vehicle/register.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

using namespace marker_layout;

// Metres.
constexpr float kLine = 0.16f;
constexpr float kBeaconHeight = 3.6f;

// Shared by the bay outlines and the beacons: being glowing signs they cast no shadow, and they
// are drawn from up to 300 metres away so that a driver can pick them out early.
MeshRenderer& AddGlow(Object& object, MeshBuilder& mesh) {
    MeshRenderer& renderer = AddMesh(object, mesh.Build(), Glowing());
    renderer.castsShadows = false;
    renderer.drawDistance = 300;
    return renderer;
}

/// The painted outline of the bay on the ground.
void PaintBay(Object& renderer, Color color) {
    MeshBuilder mesh;
    mesh.glow = 0.7f;
    mesh.color = color;
    marker_layout::AddBayOutline(mesh, kLine);
    AddGlow(renderer, mesh);
}

/// Slowly up and down, so that a marker reads as something to reach rather than a piece of the street.
void AddBob(Object& marker) {
    // The curve is built around the position the marker has now, so place the marker before
    // calling this. It rises 0.3 m in 1.2 s and is back where it began at 2.4 s, which lets the
    // loop restart without a jump.
    Animator& animator = marker.Add<Animator>();
    const Vec3 at = marker.LocalPosition();
    animator.AddState("Bob", 2.4f).Position(marker, Curve<Vec3>({{0, at}, {1.2f, at + kUp * 0.3f}, {2.4f, at}})).Loop();
}

/// Over the passenger's side of the bay: a bobbing arrow pointing down at a waiting passenger, a flag at a
/// destination. Both are seen from far off.
Object& AddBeacon(Object& parent, std::string_view name, Vec3 at, Color color, bool flag) {
    // The holder keeps the place and is what the caller gets; only the child inside it is
    // animated. The bobbing therefore runs around the child's own origin and never overwrites the
    // position given here.
    Object& holder = parent.AddChild(name, at);
    Object& beacon = holder.AddChild("Beacon");
    MeshBuilder mesh;
    mesh.glow = 0.9f;
    mesh.color = color;
    if (flag) {
        mesh.Cylinder({0, 0, 0}, {0, kBeaconHeight, 0}, 0.07f, 0.07f, 8);
        mesh.Box({0.55f, kBeaconHeight - 0.4f, 0}, {1.1f, 0.7f, 0.05f});
    } else {
        // The arrow is measured from its point: 3.6 - 1.4 puts that at 2.2 m, the head widens from
        // there up to 2.9 m, and the shaft goes on above it. Changing kBeaconHeight moves the
        // whole arrow but lengthens the flag's pole.
        const float tip = kBeaconHeight - 1.4f;
        mesh.Cylinder({0, tip + 0.7f, 0}, {0, tip, 0}, 0.6f, 0.02f, 4);
        mesh.Box({0, tip + 1.15f, 0}, {0.42f, 0.9f, 0.42f});
        mesh.color = Color::Hex(0xffffff);
        mesh.Cylinder({0, tip + 0.78f, 0}, {0, tip + 0.7f, 0}, 0.66f, 0.6f, 4);
    }
    AddGlow(beacon, mesh);
    AddBob(beacon);
    return holder;
}

// Puts the parking marker, the passenger spot and the character point on one object, so that they
// share the bay's pose. Destinations are not filled in here, since the other spots may not exist
// yet; the caller uses the returned spot for that.
PassengerSpot& AddSpot(Object& parent, const SpotPlan& plan, const PathPose& pose, const RoadNetwork& roads,
                       float lead) {
    MainParkerPoint& parker = marker_layout::AddMarker(parent, plan.pointName, pose);
    Object& spotObject = parker.Self();
    PassengerSpot& spot = spotObject.Add<PassengerSpot>();
    spot.ParkingPoint.pointName = plan.pointName;
    spot.ParkingPoint.ThisPoint = spotObject;
    spot.CharcterNameList = plan.passengers;
    AddParkerPoints(parker, spotObject);
    // The car starts on the lane, some way before the spot, and faces it.
    spot.carSpawnTransform = AddCarSpawn(parker, roads, pose, lead);

    Object& renderer = spotObject.AddChild("Renderer");
    PaintBay(renderer, theme::kAmber);
    spot.Renderer = renderer;
    // PaintBay has to come first, as it is what gives this object its mesh renderer. Visibility
    // reports are switched on for the bay's outline alone, not for the beacons under it.
    spot.RenderView = renderer.Get<MeshRenderer>();
    if (spot.RenderView) spot.RenderView->SetReportsVisibility(true);
    // Half the bay's width plus a margin, so the beacon stands just outside the outline: a bay 3 m
    // wide would give 1.5 + 0.6 = 2.1 m from its centre. Both beacons get this same place and
    // would overlap if shown together.
    const Vec3 kerbSide = kForward * (kBay.y / 2 + 0.6f);
    spot.HailingStartPoint = &AddBeacon(renderer, "HailingStart", kerbSide, theme::kAmber, false);
    spot.HailingEndPoint = &AddBeacon(renderer, "HailingEnd", kerbSide, theme::kGreen, true);

    CharacterPoint& character = spotObject.Add<CharacterPoint>();
    character.EntryExitSide = VehicleSide::RIGHT;
    character.CarDistanceFromSpot = kBay.y / 2 + 0.2f;
    spot.CharacterPoint = character;
    return spot;
}

// Makes the level session that free drive runs in, with free mode set and all traffic types and
// signals on. The spawn pose becomes the single entry in the list of cars, and parked cars are
// kept away from it so that the player's start is not blocked.
void AddLevelController(Object& root, const Pose& spawn) {
    Object& object = root.AddChild(GameManager::kObjectName);
    object.Add<AudioSource>().loop = true;
    GameManager& level = object.Add<GameManager>();
    level.isFreeMode = true;
    level.thisLevelNumber = 1;
    level.trafficType = Traffic::TrafficType::ALL;
    level.isTrafficSignalEnable = true;
    level.startupText = "Chapter.FreeDrive.Text";

    Object& container = root.AddChild("AllCarsContainer");
    AllCarsContainer& cars = container.Add<AllCarsContainer>();
    Object& spot = container.AddChild("Spawn");
    spot.SetPose(spawn);
    cars.allCars.push_back(spot);
    parked_cars::KeepClear(container, spawn.position, 14);
}

}  // namespace

// The table is built on the first call and shared by reference afterwards. An entry gives the
// lay-by's name in the road network, the name of the place, its passengers, its destinations and,
// for some, a distance along the lay-by. The lay-by's name has to match the network's, or the spot
// is left out with an error in the log.
const CityMarkers& LaMarkers() {
    static const CityMarkers markers{
        .city = "roadsigns",
        .spots =
            {
                {"Summit Lay-by", "Pine_Hill_Medical_Center", {"Mara", "Theo"}, {}},
                {"Ridge Lay-by", "Velmont_Theatre", {"Ines", "Walter"}, {}},
                {"Ridge Turnout", "Palmyra_Condos", {"Priya", "Mara"}, {}},
                {"Highway Lay-by", "Hotel_Glitz", {"Theo", "Ines"}, {}},
                {"Highway Rest Area", "Stallion_Fitness_Hub", {"Walter", "Priya"}, {}},
                // The lake-side uptown, beyond the test-drive bays of its lay-bys.
                {"Terrace Lay-by", "White_Stone_Apartments", {"Priya", "Theo"}, {}, 16},
                {"Lakeshore Lay-by", "Jazz_Bay", {"Mara", "Walter"}, {}, 20},
                {"Gallery Lay-by", "Seven_West_Galleria", {"Ines", "Priya"}, {}},
            },
    };
    return markers;
}

const CityMarkers& WashingtonMarkers() {
    // The monuments of the long park, the waterfront, the row houses of the north and the offices between.
    static const CityMarkers markers{
        .city = "washington",
        .spots =
            {
                {"Mall Lay-by", "The_Obelisk", {"Ines", "Theo"}, {}},
                {"Dome Lay-by", "The_Capitol", {"Walter", "Mara"}, {}},
                {"Riverside Lay-by", "Lesterfield_Waterfront_Mall", {"Priya", "Ines"}, {}},
                {"Harbor Street Lay-by", "Treasury_Office", {"Theo", "Walter"}, {}},
                {"Federal Street Lay-by", "Center_of_Justice", {"Mara", "Priya"}, {}},
                {"Elm Street Lay-by", "Brownstone_Cafe", {"Walter", "Ines"}, {}},
            },
    };
    return markers;
}

// Expects an empty place under the root for these objects: it adds new ones on each call and does
// not look for earlier ones.
void BuildCityMarkers(Object& root, const CityMarkers& markers) {
    const City& city = HoldCity(root, markers.city);
    const RoadNetwork& roads = city.Roads();

    Object& rides = root.AddChild("FreeDrive");
    Object& spotsRoot = rides.AddChild("PassengerSpots");
    FreeDrivePointManager& points = rides.AddChild("FreeDrivePointManager").Add<FreeDrivePointManager>();
    std::vector<PassengerSpot*> spots;
    std::vector<Pose> spawns;
    for (const SpotPlan& plan : markers.spots) {
        PathPose pose;
        if (!PoseInLot(roads, plan.lot, plan.along, pose)) {
            LogError("Free drive: no lay-by named " + plan.lot);
            continue;
        }
        PassengerSpot& spot = AddSpot(spotsRoot, plan, pose, roads, markers.spawnLead);
        spots.push_back(&spot);
        points.ParkingSpotList.emplace_back(spot);
        const Vec3 from = spot.carSpawnTransform->Position();
        // The heading is taken from the two positions, with the height dropped so that a slope
        // does not tilt the car: a start at (0, 0, 0) and a bay at (3, 2, 4) give (0.6, 0, 0.8).
        // The start must lie some way off the bay, or there is no direction to normalise.
        Vec3 towards = pose.position - from;
        towards.y = 0;
        spawns.push_back({from, LookRotation(glm::normalize(towards))});
    }
    // Each spot's rides go to every other spot, unless the plan names them.
    for (size_t i = 0; i < spots.size(); ++i) {
        const SpotPlan& plan = markers.spots.at(i);
        for (PassengerSpot* other : spots) {
            // Destinations are matched by exact point name, and one that no built spot bears adds
            // nothing. With empty lists, a city of eight built spots gives each of them seven
            // destinations.
            const bool named = plan.drops.empty() || std::ranges::count(plan.drops, other->ParkingPoint.pointName) > 0;
            if (other != spots[i] && named) spots[i]->DropPointList.emplace_back(*other);
        }
    }

    FreeDriveCharacterManager& passengers =
        rides.AddChild("FreeDriveCharacterManager").Add<FreeDriveCharacterManager>();
    passengers.AllCharctersList = PassengerTemplates();
    passengers.ActiveCharcterHeader = passengers.Self().AddChild("Active");
    passengers.DeActiveCharcterHeader = passengers.Self().AddChild("Free");

    FreeDriveGameManager& manager = rides.AddChild("FreeDriveGameManager").Add<FreeDriveGameManager>();
    manager.FreeDrivePointManager = points;
    manager.FreeDriveCharacterManager = passengers;
    Object& group = manager.Self().AddChild("SpawnPoints");
    // Numbered from 1 in the order the spots were built, so Spawn1 is the start before the first
    // of them.
    for (size_t i = 0; i < spawns.size(); ++i) group.AddChild(Format("Spawn{0}", i + 1)).SetPose(spawns[i]);
    manager.spawnPointGroup = group;
    // A first session starts before the first spot, with its passenger in view.
    // Beside the spawn points, not among them: every active object under the group is a spawn point.
    if (!spawns.empty()) manager.ftueTransform = manager.Self().AddChild("FirstSession").SetPose(spawns.front());
    // The route keeps a pointer to the city's road network, not a copy, so the city has to outlive
    // it.
    manager.Self().Add<RideRoute>().network = &roads;
    rides.AddChild("OpenWorldRoadSignHolder").Add<OpenWorldRoadSignHolder>();

    // If no spot could be built, the level still gets a start, at the default pose.
    AddLevelController(root, spawns.empty() ? Pose{} : spawns.front());
    AddDrivingServices(root, true);
    BuildSafePoints(root, roads);
    FreeDriveGameplayIntervalManager& adBreak = BuildAdBreak(root);
    BuildIntroPanel(root, true);
    adBreak.reviveDialog = BuildRevivePopup(root).PopUp->panel;
    BuildRideScreens(root);
    BuildOpenWorldObjects(rides, markers.city, roads);
    // Hidden until a challenge event aims it at its next checkpoint.
    BuildCompass(root);
    ::PropertyInvestment::UI::BuildInvestmentWindow(root);
    // The extras come last, so that they can rely on the spots, managers and screens built above.
    for (const auto& extra : cityMarkerExtras) extra(root, markers);
}
