/*
 * Moves the people of the street and decides when they stop, sleep or set off. MoveForward pushes
 * its object along its own forward axis, so SmartPedestrian steers merely by turning that object,
 * and PedestrianRoadSign holds it back through the animator's "walking" flag or by disabling it.
 * SmartPedestrianController places figures in slots, where they find the waypoints beside them.
 * pedestrianNew works apart from these: it turns itself, pushes a physics body and takes its next
 * waypoint from triggers.
 */
#include "game/traffic/walkers/walkers.h"

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/traffic/player_car.h"
#include "game/traffic/zones/rule_steps.h"

namespace {

constexpr float kWalkOnDelay = 3;    // Seconds.
constexpr float kSleepTime = 1;      // Seconds.
constexpr float kWakeRange = 100;    // Metres.
constexpr float kSlotRange = 1000;   // Metres.
constexpr float kWaypointReach = 1;  // Metres.

template <class T>
void SetEnabledOn(const Object& object, bool on) {
    if (T* component = object.Get<T>()) component->SetEnabled(on);
}

// Null also when the last container is empty, even if an earlier one has points. Callers rely on
// this: they read waypoint 0 and take remainders by the count, which must not be zero.
WaypointsContainer* LastContainerUnder(const Object& parent) {
    WaypointsContainer* last = nullptr;
    for (const Object* child : parent.Children()) {
        if (auto* container = child->Get<WaypointsContainer>()) last = container;
    }
    return last && last->Count() > 0 ? last : nullptr;
}

}  // namespace

void MoveForward::OnStart() {
    anim = Self().Get<Animator>();
}

void MoveForward::Update() {
    if (!isWalking || (anim && anim->IsInState(kStandStill))) return;
    Self().SetPosition(Self().Position() + Self().Forward() * speed * clocks::DeltaTime());
}

void MoveForward::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    // Cancels the wait left by an earlier exit, so that a car which returns within the 3 seconds
    // does not find the walker setting off in front of it.
    Stop(&MoveForward::WalkOn);
    // Only a walker on its way is stopped: a trigger set while it already waits would outlast the wait and stop it
    // again as soon as it walks on.
    if (anim && isWalking) anim->SetTrigger("StopTrigger");
    isWalking = false;
}

void MoveForward::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car")) return;
    Stop(&MoveForward::WalkOn);
    Start(&MoveForward::WalkOn);
}

Routine MoveForward::WalkOn() {
    co_await Seconds(kWalkOnDelay);
    if (anim) anim->SetTrigger("WalkingTrigger");
    isWalking = true;
}

void SmartPedestrian::OnStart() {
    if (Self().Parent()) waypointsContainer = LastContainerUnder(*Self().Parent());
    if (waypointsContainer) FaceWaypoint();
    if (!isTrain) anim = Self().Get<Animator>();
}

void SmartPedestrian::Update() {
    const Object* car = player_car::FindObject();
    // In a level this waits until there is a car. Outside one, a missing car counts as distance 0,
    // so the walker does its round without sleeping.
    if (!waypointsContainer || (rule_steps::HasLevel() && !car)) return;
    const float toCar = car ? glm::distance(car->Position(), Self().Position()) : 0;

    if (timer > 0) {
        timer -= clocks::DeltaTime();
        if (timer <= 0) SetAwake(toCar < kWakeRange);
        return;
    }
    if (glm::distance(Self().Position(), waypointsContainer->At(currentWaypoint)) < kWaypointReach) {
        // After the last waypoint comes the first: with four of them, 3 leads to (3 + 1) % 4 = 0.
        currentWaypoint = (currentWaypoint + 1) % waypointsContainer->Count();
        FaceWaypoint();
    }
    if (toCar > kWakeRange && !isTrain) SetAwake(false);
}

void SmartPedestrian::FaceWaypoint() {
    Self().LookAt(waypointsContainer->At(currentWaypoint));
}

void SmartPedestrian::SetAwake(bool awake) {
    SetEnabledOn<MoveForward>(Self(), awake);
    if (anim) anim->SetEnabled(awake);
    // Only the children are switched off, not this object, whose Update has to go on counting the
    // timer down.
    for (Object* child : Self().Children()) child->SetActive(awake);
    timer = awake ? 0 : kSleepTime;
}

void SmartPedestrianController::OnStart() {
    pedestrians.clear();
    if (pedestrianParent) {
        for (Object* slot : pedestrianParent->Children()) {
            if (!pedestrianPrefabs.empty()) Fill(*slot);
            pedestrians.emplace_back(*slot);
        }
    }
    UpdateSlots();
}

void SmartPedestrianController::UpdateSlots() {
    const Object* car = player_car::FindObject();
    for (const Ref<Object>& slot : pedestrians) {
        // This only switches slots on; one beyond the range keeps the state it had.
        if (car && slot && glm::distance(slot->Position(), car->Position()) <= kSlotRange) slot->SetActive(true);
    }
    lastUpdatePos = car ? car->Position() : Vec3(0);
}

void SmartPedestrianController::Fill(Object& slot) {
    const WaypointsContainer* way = LastContainerUnder(slot);
    // Needs at least one template. A figure put on waypoint 0 is already within reach of it, so
    // its SmartPedestrian turns to the next one in its first waking update.
    Instantiate(pedestrianPrefabs[_pedIndex], "Pedestrian", &slot, [way](Object& figure) {
        if (way) figure.SetPosition(way->At(0));
    });
    _pedIndex = (_pedIndex + 1) % pedestrianPrefabs.size();
}

void PedestrianRoadSign::OnStart() {
    animator = Self().Get<Animator>();
    StopPedestrin();
}

void PedestrianRoadSign::Update() {
    if (!keepVertical) return;
    const Vec3 angles = Self().LocalEuler();
    Self().SetLocalEuler({90, angles.y, angles.z});
}

void PedestrianRoadSign::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Stop")) return;
    LogInfo(Format("{0} stops at {1}", Self().name, other.Self().name));
    StopPedestrin();
    // With the movers disabled, StartPedestrian alone does not set the walker going again; that
    // takes EnableMovers(true) as well.
    EnableMovers(false);
}

void PedestrianRoadSign::StartPedestrian() {
    if (animator) animator->SetBool("walking", true);
}

void PedestrianRoadSign::StopPedestrin() {
    if (animator) animator->SetBool("walking", false);
}

void PedestrianRoadSign::EnableMovers(bool on) {
    SetEnabledOn<MoveForward>(Self(), on);
    SetEnabledOn<SmartPedestrian>(Self(), on);
}

void pedestrianNew::OnStart() {
    rb = Self().Get<Body>();
}

void pedestrianNew::PhysicsUpdate() {
    // A walker placed without a way or a body stands where it is.
    if (!rb || currentWaypoint < 0 || currentWaypoint >= std::ssize(waypoints) || !waypoints[currentWaypoint]) return;
    target = waypoints[currentWaypoint];
    const Vec3 goal = target->Position();
    // The goal is taken at the walker's own height, so that a higher or lower waypoint does not
    // tilt it.
    targetPoint = Vec3(goal.x, Self().Position().y, goal.z) - Self().Position();
    targetRotation = LookRotation(targetPoint);
    Self().SetRotation(Slerp(Self().Rotation(), targetRotation, 2 * clocks::DeltaTime()));
    rb->AddForce(Self().Forward() * 5000.0f * clocks::DeltaTime());
}

void pedestrianNew::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("way")) return;
    const std::string& name = other.Self().name;
    unsigned number = 0;
    // Reads leading digits only: "3b" gives 3, while "way3" fails and leaves the waypoint
    // unchanged. A number past the end of the list goes back to 0.
    if (std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc()) return;
    currentWaypoint = number < waypoints.size() ? static_cast<int>(number) : 0;
}

void SchoolKidCustomise::OnStart() {
    // Replaces any count set before the start. A draw of 3 gives "boy_t-3" or "girl_t_3"; the
    // separators differ.
    bodyTexturesCount = 5;
    const std::string outfit =
        (isBoy ? "KidTexture/boy_t-" : "KidTexture/girl_t_") + std::to_string(Rng().Range(1, bodyTexturesCount + 1));
    Body->Require<MeshRenderer>().Overrides().SetTexture("_MainTex", Texture::Load(outfit));
}
