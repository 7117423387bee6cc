#include "game/events/markers/city_events.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constants/scene_names.h"
#include "game/events/hud/events_hud_manager.h"
#include "game/events/list/event_list_layout.h"
#include "game/events/list/event_loader_menu.h"
#include "game/events/markers/event_loader_marker.h"
#include "game/freedrive/parking/marker_layout.h"
#include "game/freedrive/scenes/city_markers.h"
#include "game/level/session/game_manager.h"
#include "game/level/town/parked_cars.h"
#include "game/navigation/compass.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/object_disable_for_events.h"
#include "game/theme/palette.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

using marker_layout::Glowing;
using marker_layout::kBay;

// Metres.
constexpr float kLine = 0.18f;
constexpr float kSignHeight = 4.4f;
constexpr float kSignRadius = 1.2f;
constexpr float kBeaconRadius = 2.1f;  ///< The column of light over the bay.
constexpr float kBeaconHeight = 7;
constexpr float kLead = 40;  ///< Before the marker, where a car moved to it starts.

Color ColourOf(EventKindId kind) {
    switch (kind) {
        case EventKindId::SpeedControl: return Color::Hex(0xff5a36);
        case EventKindId::ValetParking: return Color::Hex(0x3d8bff);
        case EventKindId::Stunts: return Color::Hex(0xb455ff);
    }
    return theme::kAmber;
}

/// The kind's sign drawn on a disc facing the approach: chevrons for speed, a P for valet, a ramp and a star for
/// stunts. The disc's face is its local -X (the road's way), so it reads to a car coming up the lane.
void AddGlyph(MeshBuilder& mesh, EventKindId kind, Vec3 centre) {
    mesh.color = Color::Hex(0xffffff);
    const float face = -0.09f;
    constexpr float scale = kSignRadius / 0.62f;  // The glyphs are drawn for a disc of 0.62 m.
    auto bar = [&](Vec2 from, Vec2 to, float width) {
        from *= scale;
        to *= scale;
        width *= scale;
        const Vec3 a = centre + Vec3(face, from.y, from.x), b = centre + Vec3(face, to.y, to.x);
        const Vec3 mid = (a + b) * 0.5f;
        const float length = glm::distance(a, b);
        const float angle = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
        MeshBuilder::Scope scope = mesh.Push(mid, {-angle, 0, 0});
        mesh.Box({0, 0, 0}, {0.04f, width, length});
    };
    switch (kind) {
        case EventKindId::SpeedControl:
            for (float x : {-0.18f, 0.12f}) {
                bar({x - 0.12f, 0.2f}, {x + 0.08f, 0}, 0.09f);
                bar({x + 0.08f, 0}, {x - 0.12f, -0.2f}, 0.09f);
            }
            break;
        case EventKindId::ValetParking:
            bar({-0.12f, -0.28f}, {-0.12f, 0.28f}, 0.1f);
            bar({-0.12f, 0.26f}, {0.1f, 0.26f}, 0.09f);
            bar({0.14f, 0.24f}, {0.14f, 0.04f}, 0.09f);
            bar({-0.12f, 0.02f}, {0.1f, 0.02f}, 0.09f);
            break;
        case EventKindId::Stunts:
            bar({-0.3f, -0.22f}, {0.26f, 0.12f}, 0.1f);
            bar({-0.3f, -0.24f}, {0.26f, -0.24f}, 0.07f);
            bar({0.26f, -0.24f}, {0.26f, 0.1f}, 0.07f);
            bar({-0.1f, 0.22f}, {0.02f, 0.22f}, 0.12f);
            break;
    }
}

/// The body of a marker: its bay painted on the road in the kind's colour and a lit sign on a post at the kerb.
Object& AddBody(Object& marker, EventKindId kind) {
    Object& body = marker.AddChild("markerrenderer");
    const Color colour = ColourOf(kind);
    MeshBuilder bay;
    bay.glow = 0.75f;
    bay.color = colour;
    marker_layout::AddBayOutline(bay, kLine);
    const float x = kBay.x / 2, z = kBay.y / 2, lift = 0.05f;
    // A wash of colour inside the lines, so that the bay reads from far off.
    bay.glow = 0.35f;
    bay.color = colour.WithAlpha(1);
    for (float across = -z + 0.5f; across < z - 0.3f; across += 0.55f)
        bay.Ribbon({{-x + 0.4f, lift, across}, {x - 0.4f, lift, across}}, 0.06f);
    MeshRenderer& paint = AddMesh(body.AddChild("Bay"), bay.Build(), Glowing());
    paint.castsShadows = false;
    paint.drawDistance = 300;
    marker_layout::AddLightColumn(body, colour, kBeaconHeight, kBeaconRadius, 0.42f);

    Object& sign = body.AddChild("Sign", kForward * (z + 0.7f));
    MeshBuilder post;
    post.color = Color::Hex(0x2b2f38);
    post.Cylinder({0, 0, 0}, {0, kSignHeight - kSignRadius, 0}, 0.06f, 0.06f, 8);
    post.glow = 0.8f;
    post.color = colour;
    post.Cylinder({0.05f, kSignHeight, 0}, {-0.05f, kSignHeight, 0}, kSignRadius, kSignRadius, 24);
    post.color = Color::Hex(0xffffff);
    post.Cylinder({0.04f, kSignHeight, 0}, {-0.04f, kSignHeight, 0}, kSignRadius + 0.06f, kSignRadius + 0.06f, 24);
    post.color = colour;
    post.Cylinder({0.06f, kSignHeight, 0}, {-0.06f, kSignHeight, 0}, kSignRadius - 0.02f, kSignRadius - 0.02f, 24);
    AddGlyph(post, kind, {0, kSignHeight, 0});
    MeshRenderer& renderer = AddMesh(sign, post.Build(), Glowing());
    renderer.drawDistance = 300;
    return body;
}

void AddMarker(Object& parent, const EventMarkerPlan& plan, const RoadNetwork& roads, GameManager* level) {
    PathPose pose;
    if (!marker_layout::PoseInLot(roads, plan.lot, plan.along, pose)) {
        LogError("Challenge events: no lay-by named " + plan.lot);
        return;
    }
    MainParkerPoint& parker = marker_layout::AddMarker(parent, plan.name, pose);
    Object& object = parker.Self();
    object.Add<ObjectDisableForEvents>();
    Object& body = AddBody(object, plan.kind);
    // Under the body, so that a hidden marker cannot be parked in.
    marker_layout::AddParkerPoints(parker, body);
    marker_layout::AddCarSpawn(parker, roads, pose, kLead);

    EventLoaderMarker* marker = nullptr;
    switch (plan.kind) {
        case EventKindId::SpeedControl: marker = &object.Add<SpeedControlEvenLoaderMarker>(); break;
        case EventKindId::ValetParking: marker = &object.Add<ValetParkingEventLoaderMarker>(); break;
        case EventKindId::Stunts: marker = &object.Add<StuntsEventLoaderMarker>(); break;
    }
    marker->markerrenderer = body;
    marker->SetNumber(plan.number);
    marker->MarkerName = plan.name;
    marker->_eventIds = plan.ids;
    body.SetActive(false);
    if (!level) return;
    // The first of each kind is where a promotion moves the car.
    if (plan.kind == EventKindId::SpeedControl && !level->speedControlSpaenPoint)
        level->speedControlSpaenPoint = object;
    if (plan.kind == EventKindId::ValetParking && !level->valetParkingSpawnPoint)
        level->valetParkingSpawnPoint = object;
}

std::vector<int> IdsOf(EventKindId kind, bool washington) {
    std::vector<int> ids;
    for (const EventCourseRecord& record : event_courses::Records(kind)) {
        if (record.washington == washington) ids.push_back(record.eventId);
    }
    return ids;
}

/// The list's loaders, on an object that is always active, so that they exist before the list first opens.
void AddLoaders(Object& root) {
    Object& loaders = root.AddChild("EventLoaders");
    loaders.Add<SpeedControlEventLoaderMenu>()._eventIds = IdsOf(EventKindId::SpeedControl, false);
    loaders.Add<StuntEventLoaderMenu>()._eventIds = IdsOf(EventKindId::Stunts, false);
    ValetparkingEventLoaderMenu& valet = loaders.Add<ValetparkingEventLoaderMenu>();
    valet._eventIds = IdsOf(EventKindId::ValetParking, false);
    valet._eventIds_Washington = IdsOf(EventKindId::ValetParking, true);
}

}  // namespace

const std::vector<EventMarkerPlan>& LaEventMarkers() {
    static const std::vector<EventMarkerPlan> plans{
        {EventKindId::SpeedControl, "Highway Rest Area", 30, 1, "Coast Highway Speed Trap",
         IdsOf(EventKindId::SpeedControl, false)},
        {EventKindId::ValetParking, "Highway Lay-by", -18, 2, "Hilltop Valet Stand",
         IdsOf(EventKindId::ValetParking, false)},
        {EventKindId::Stunts, "Ridge Turnout", 21, 3, "Ridge Stunt Yard", IdsOf(EventKindId::Stunts, false)},
    };
    return plans;
}

const std::vector<EventMarkerPlan>& WashingtonEventMarkers() {
    static const std::vector<EventMarkerPlan> plans{
        {EventKindId::ValetParking, "Mall Lay-by", -21, 1, "Mall Valet Stand", IdsOf(EventKindId::ValetParking, true)},
        {EventKindId::ValetParking, "Harbor Street Lay-by", 21, 2, "Harbor Valet Stand",
         IdsOf(EventKindId::ValetParking, true)},
    };
    return plans;
}

void BuildCityEvents(Object& root, const CityMarkers& markers) {
    const bool washington = markers.city == VNLGameConstants::cityNameWashington;
    const City& city = HoldCity(root, markers.city);
    Object& events = root.AddChild("ChallengeEvents");
    events.AddChild("EventHandler").Add<EventHandler>();
    GameManager* level = root.GetInChildren<GameManager>(true);
    Object& placed = events.AddChild("EventMarkers");
    for (const EventMarkerPlan& plan : washington ? WashingtonEventMarkers() : LaEventMarkers())
        AddMarker(placed, plan, city.Roads(), level);
    AddLoaders(events);
    // The arrow that leads an event's driver from target to target, hidden until an event scene shows it.
    if (!root.GetInChildren<Compass>(true)) BuildCompass(root);
    BuildEventList(root);
    BuildEventsHud(root);
}
