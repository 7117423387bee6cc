#include "game/level/scenes/target_layout.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constants/cars.h"
#include "game/level/session/targets/auto_parking.h"
#include "game/level/session/targets/main_parker.h"
#include "game/level/session/targets/markers.h"
#include "game/level/session/targets/park_check.h"
#include "game/level/town/parked_cars.h"
#include "game/traffic/course/lane_stage.h"
#include "game/vehicle/characters/ps_character_animation_settings.h"

namespace target_layout {
namespace {

// Metres.
constexpr float kGateDepth = 3;
constexpr float kGateHeight = 4;
constexpr float kGateFooting = 0.25f;  ///< How far a target's trigger reaches below the road, leaving no gap.
constexpr float kRingRadius = 1.9f;
constexpr float kRingHeight = 3.1f;
constexpr float kLabelHeight = 3.4f;
constexpr float kCornerTrigger = 0.9f;
constexpr float kTargetTrigger = 1.2f;  ///< The side of the enlarged trigger, which the car's middle must cover.

constexpr Color kAmber = Color::Hex(0xffb020);
constexpr Color kAmberDeep = Color::Hex(0xf08a12);
constexpr Color kGreen = Color::Hex(0x33c26b);
constexpr Color kNavy = Color::Hex(0x16233f);
constexpr Color kBayBlue = Color::Hex(0x2f7be0);

/// The size of the painted rectangle: along the parked car, then across it.
Vec2 BaySize(FinishKind kind) {
    switch (kind) {
        case FinishKind::ForwardBay:
        case FinishKind::ReverseBay: return {5.6f, 2.8f};
        case FinishKind::ParallelBay: return {7.2f, 2.4f};
        default: return {6.4f, 2.5f};
    }
}

/// The same for a bus, which needs twice the length and a wider berth.
Vec2 BusBaySize(FinishKind kind) {
    switch (kind) {
        case FinishKind::ForwardBay:
        case FinishKind::ReverseBay: return {13, 3.6f};
        case FinishKind::ParallelBay: return {15, 3.3f};
        default: return {14, 3.3f};
    }
}

MeshRenderer& AddGlowingMesh(Object& object, MeshBuilder& mesh) {
    static const MaterialPtr material = Material::Lit();
    MeshRenderer& renderer = AddMesh(object, mesh.Build(), material);
    renderer.castsShadows = false;
    renderer.drawDistance = 400;
    return renderer;
}

/// A slow bob, so that a marker reads as something to reach rather than a piece of the street.
void AddBob(Object& marker, float height) {
    Animator& animator = marker.Add<Animator>();
    animator.AddState("Bob", 2.4f)
        .Position(marker, Curve<Vec3>({{0, {0, height, 0}}, {1.2f, {0, height + 0.25f, 0}}, {2.4f, {0, height, 0}}}))
        .Loop();
}

/// The marker of a checkpoint: an amber ring with a chevron, which turns to face the camera.
Object& AddRing(Object& target) {
    Object& marker = target.AddChild("CheckPoint", kUp * kRingHeight);
    MeshBuilder mesh;
    mesh.glow = 0.8f;
    mesh.color = kAmber;
    {
        auto turned = mesh.Push(Vec3(0), {90, 0, 0});
        mesh.Torus(Vec3(0), kRingRadius, 0.16f, 40, 10);
    }
    mesh.color = kAmberDeep;
    {
        auto turned = mesh.Push(Vec3(0), {90, 0, 0});
        mesh.Torus(Vec3(0), kRingRadius - 0.28f, 0.05f, 40, 6);
    }
    mesh.color = Color::Hex(0xffffff);
    for (float y : {-0.35f, 0.35f}) {
        mesh.Box({-0.22f, y + 0.22f, 0}, {0.7f, 0.2f, 0.08f});
    }
    AddGlowingMesh(marker.AddChild("Ring"), mesh);
    AddBob(marker, kRingHeight);
    return marker;
}

/// A green tick that flashes up over the ring when the checkpoint is passed.
TickmarkScript& AddTick(Object& target) {
    Object& tick = target.AddChild("TickMark", kUp * (kRingHeight + 0.2f));
    MeshBuilder mesh;
    mesh.glow = 1;
    mesh.color = kGreen;
    {
        auto stroke = mesh.Push({-0.35f, -0.1f, 0}, {0, 0, 45});
        mesh.RoundedBox(Vec3(0), {0.9f, 0.3f, 0.12f}, 0.1f);
    }
    {
        auto stroke = mesh.Push({0.35f, 0.35f, 0}, {0, 0, -50});
        mesh.RoundedBox(Vec3(0), {1.7f, 0.3f, 0.12f}, 0.1f);
    }
    AddGlowingMesh(tick, mesh);
    tick.Add<LookAtCar>();
    tick.SetActive(false);
    return tick.Add<TickmarkScript>();
}

/// A floating sign over a bay that hides while the car is in it. The label stands on the ground, where its trigger
/// meets the car, and raises its board; it turns +Z to the camera, so the letter is drawn on that face.
void AddLabel(Object& target) {
    Object& label = target.AddChild("Label");
    label.Add<TowardsCam>();
    AddTriggerBox(label, {5, 3, 5}, TowardsCam::kTriggerCentre);
    Object& board = label.AddChild("Board", kUp * kLabelHeight);
    MeshBuilder mesh;
    mesh.color = kBayBlue;
    mesh.glow = 0.5f;
    mesh.RoundedBox(Vec3(0), {1.3f, 1.3f, 0.12f}, 0.18f, 2);
    mesh.color = Color::Hex(0xffffff);
    mesh.glow = 1;
    // The letter P, in strokes.
    mesh.Box({0.2f, 0, 0.08f}, {0.17f, 0.9f, 0.04f});
    mesh.Box({-0.05f, 0.37f, 0.08f}, {0.5f, 0.16f, 0.04f});
    mesh.Box({-0.05f, 0.02f, 0.08f}, {0.5f, 0.16f, 0.04f});
    mesh.Box({-0.27f, 0.2f, 0.08f}, {0.16f, 0.5f, 0.04f});
    mesh.color = kAmber;
    mesh.Cylinder({0, -0.75f, 0}, {0, -1.35f, 0}, 0.3f, 0.02f, 12);
    AddGlowingMesh(board, mesh);
    AddBob(board, kLabelHeight);
}

/// A rectangle of paint lines, `line` wide, that runs along `stretch` of a lane and across `band` of it.
void PaintOutline(const LaneStage& stage, Stretch stretch, Band band, float line, Color color) {
    stage.Paint({stretch.from, stretch.from + line}, band, color);
    stage.Paint({stretch.to - line, stretch.to}, band, color);
    stage.Paint(stretch, {band.left, band.left + line}, color);
    stage.Paint(stretch, {band.right - line, band.right}, color);
}

/// The painted outline of a bay, under an object at the origin. A bus bay's has a second, yellow line inside the white
/// one.
void PaintBay(Object& paint, const Route& route, const FinishSpot& spot, float distance, bool forABus) {
    const LanePoint place = route.LanePointAt(distance);
    const LaneStage stage(paint, route.Network(), place.lane);
    const Vec2 size = forABus ? BusBaySize(spot.kind) : BaySize(spot.kind);
    const bool across = spot.IsAcrossTheLane();
    const float along = (across ? size.y : size.x) / 2, wide = (across ? size.x : size.y) / 2;
    const Stretch stretch{place.distance - along, place.distance + along};
    // A bay across the lane keeps its far end at the lot's kerb, and a bus's reaches further out towards the lane.
    const float outwards = across ? (wide - BaySize(spot.kind).x / 2) * (spot.offset < 0 ? -1.f : 1.f) : 0;
    const Band band{spot.offset - outwards - wide, spot.offset - outwards + wide};
    PaintOutline(stage, stretch, band, 0.15f, road_paint::kWhite);
    stage.Paint({stretch.from + 0.5f, stretch.to - 0.5f}, band.Inset(0.5f), kBayBlue.WithAlpha(0.55f));
    if (forABus)
        PaintOutline(stage, {stretch.from + 0.3f, stretch.to - 0.3f}, band.Inset(0.3f), 0.1f, road_paint::kYellow);
}

// Metres.
constexpr Vec3 kWaitingPointSize{0.8f, 1.8f, 0.8f};

/// The two paints of a bay, one for a car and one for a bus, which the target shows by the car being driven; and the
/// trigger where the instructor stands when they wait there.
PSCharacterAnimationSettings& AddBaySettings(Object& target, Object& paint, const Route& route, const FinishSpot& spot,
                                             float distance) {
    PSCharacterAnimationSettings& settings = target.Add<PSCharacterAnimationSettings>();
    Object& carBay = paint.AddChild("Car bay");
    PaintBay(carBay, route, spot, distance, false);
    settings.CarParking = carBay;
    Object& busBay = paint.AddChild("Bus bay");
    PaintBay(busBay, route, spot, distance, true);
    settings.BusParking = busBay;
    // The paint shows before its target does: it starts as the target will set it.
    const bool drivesABus = VNLGameConstants::CurrentCarCategory.Get() == "BUS";
    carBay.SetActive(!drivesABus);
    busBay.SetActive(drivesABus);
    Object& waiting = target.AddChild("Waiting point");
    waiting.tag = "Info";
    BoxCollider& trigger = AddTriggerBox(waiting, kWaitingPointSize, kUp * (kWaitingPointSize.y / 2));
    trigger.SetEnabled(false);
    settings.CharCollider = trigger;
    return settings;
}

/// Four corner triggers; the target enlarges the first to cover its middle and switches the others off.
void AddCornerTriggers(Object& target, Vec2 size) {
    for (float along : {-0.5f, 0.5f}) {
        for (float across : {-0.5f, 0.5f}) {
            Object& corner = target.AddChild("park", {along * size.x, 0.5f, across * size.y});
            corner.tag = ParkCheck::kBayTag;
            AddTriggerBox(corner, {kTargetTrigger, 1 + kGateFooting, kTargetTrigger / 0.75f},
                          -kUp * (kGateFooting / 2));
            corner.Add<ParkCheck>();
        }
    }
}

/// One trigger across the whole carriageway, for a checkpoint or a stop box.
void AddGateTrigger(Object& target, float width, float depth, float left = 0) {
    Object& trigger = target.AddChild("Trigger", kUp * (kGateHeight / 2) - kRight * left);
    AddTriggerBox(trigger, {width, kGateHeight + kGateFooting, depth}, -kUp * (kGateFooting / 2));
    trigger.Add<ParkCheck>();
}

/// No parked car stands in the bay or in the way to it.
void KeepBayClear(Object& target, const Route& route, const FinishSpot& spot, float distance) {
    // A parallel bay keeps a car ahead of it; the one behind goes, so that the bay can be entered nose first.
    if (spot.kind == FinishKind::ParallelBay) {
        parked_cars::KeepClear(target, spot.pose.position, 3.5f);
        return parked_cars::KeepClear(target, route.PoseAt(distance - 8).Shifted(spot.offset).position, 4.5f);
    }
    parked_cars::KeepClear(target, spot.pose.position, 10);
    if (spot.IsAcrossTheLane()) return;
    for (float back : {10.f, 20.f}) {
        parked_cars::KeepClear(target, route.PoseAt(distance - back).Shifted(spot.offset).position, 8);
    }
}

/// A bay's target: its corner triggers, its label and its paint, level with `distance` along the route.
void SetUpBay(MainParker& parker, Object& paint, const Route& route, const FinishSpot& spot, float distance) {
    Object& target = parker.Self();
    // The target's +X points where the parked car does.
    target.SetPose({spot.pose.position, LookRotation(-spot.pose.Right())});
    parker.reverseDirection = spot.kind == FinishKind::ReverseBay;
    // A bay to be reversed into lies behind the car as it comes up: arrows over the car point it out.
    parker.showReversePointer = parker.reverseDirection;
    parker.NotificationMessage = "Notification.Parked.Text";
    AddCornerTriggers(target, BaySize(spot.kind));
    AddBaySettings(target, paint, route, spot, distance);
    AddLabel(target);
    if (spot.kind == FinishKind::AssistedBay) target.Add<AutoParking>().isStopHere = true;
}

}  // namespace

MainParker& AddCheckpoint(Object& parent, const Route& route, float distance, int number) {
    const PathPose pose = route.PoseAt(distance);
    Object& target = parent.AddChild(Format("Checkpoint {0}", number + 1));
    target.SetPose(pose.ToPose());
    MainParker& parker = target.Add<MainParker>();
    parker.myParkingNumber = number;
    parker._checkpoint = true;
    parker.NotificationMessage = "Notification.Checkpoint.Text";
    parker.notificationTimer = 2;
    // It also counts in the lane to the left, so that a car out overtaking, or in the wrong lane, does not miss it
    // and find the finish shut.
    const float lane = route.LaneAt(distance).width;
    AddGateTrigger(target, 2 * lane + 1.5f, kGateDepth, lane / 2);
    AddRing(target);
    parker.tickMark = AddTick(target);
    parker.refrence_for_compass = target;
    return parker;
}

MainParker& AddFinish(Object& parent, const Route& route, const FinishSpot& spot, int number) {
    Object& target = parent.AddChild("Finish");
    // Paint is laid in the town's coordinates, and shows before the target does.
    Object& paint = parent.AddChild("Finish paint");
    // Held by an object that stays active, for the parked cars skip what is inactive.
    KeepBayClear(paint, route, spot, route.Length());
    MainParker& parker = target.Add<MainParker>();
    parker.myParkingNumber = number;
    parker.refrence_for_compass = target;
    parker.notificationTimer = 3;

    if (spot.kind == FinishKind::StopBox) {
        target.SetPose(spot.pose.ToPose());
        parker._checkpoint = true;
        parker.isEndSpot = true;
        parker.NotificationMessage = "Notification.StopHere.Text";
        const LanePoint place = route.LanePointAt(route.Length());
        const Vec2 size{route.LaneAt(route.Length()).width - 0.4f, 5.5f};
        AddGateTrigger(target, 1.2f, 1.2f);
        const LaneStage stage(paint, route.Network(), place.lane);
        const Stretch stretch{place.distance - size.y / 2, place.distance + size.y / 2};
        const Band band{-size.x / 2, size.x / 2};
        stage.PaintHatch(stretch, band, road_paint::kYellow);
        stage.PaintWords("Road.Stop", place.distance - size.y / 2 - 2.5f, band);
        AddRing(target);
        return parker;
    }

    SetUpBay(parker, paint, route, spot, route.Length());
    return parker;
}

MainParker& AddBayOnTheWay(Object& parent, const Route& route, const Course::WayBay& bay, int number) {
    Object& target = parent.AddChild("Bay on the way");
    Object& paint = parent.AddChild("Bay on the way paint");
    KeepBayClear(paint, route, bay.spot, bay.distance);
    MainParker& parker = target.Add<MainParker>();
    parker.myParkingNumber = number;
    parker.refrence_for_compass = target;
    parker.notificationTimer = 3;
    SetUpBay(parker, paint, route, bay.spot, bay.distance);
    return parker;
}

}  // namespace target_layout
