/*
 * Lines a city's lanes with trigger boxes that tell the respawner where to bring the player's car
 * back. BuildSafePoints places them once, from the road network; in play, a box the car enters
 * hands itself to OWSafePointRespawn, while the start of passenger driving hands over the car
 * instead. Both paths do nothing as long as no respawner instance exists.
 */
#include "game/freedrive/safepoints/ow_safe_point.h"

#include "engine/physics/collider.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/vehicle/respawn/safe_point_respawn.h"
#include "world/roads/road_network.h"

namespace {

// Metres.
constexpr float kSpacing = 70;      ///< Between the safe points of one lane.
constexpr float kClearOfEnds = 15;  ///< From the junctions at either end, where lanes cross.
constexpr float kDepth = 2;         ///< Along the lane.
constexpr float kHeight = 4;

}  // namespace

void OWSafePoint::OnTriggerEnter(Collider& other) {
    if (Respawner::IsPlayersCar(other) && OWSafePointRespawn::instance)
        OWSafePointRespawn::instance->RecordSafePoint(Self());
}

// The signal is static, so listening can begin before the ride screens exist; OnDisable must take
// the listener off again.
void PassengerDriveOrigin::OnEnable() {
    DrivePassengerEventUI::OnStartPassengerDrive.Add(*this, &PassengerDriveOrigin::Record);
}

void PassengerDriveOrigin::OnDisable() {
    DrivePassengerEventUI::OnStartPassengerDrive.Remove(*this);
}

void PassengerDriveOrigin::Record(Object& car) {
    if (OWSafePointRespawn::instance) OWSafePointRespawn::instance->CarOriginSpawnPoint(car);
}

void BuildSafePoints(Object& root, const RoadNetwork& roads) {
    Object& group = root.AddChild("SafePoints");
    group.Add<PassengerDriveOrigin>();
    int count = 0;
    for (const Lane& lane : roads.lanes) {
        const float length = lane.path.Length();
        if (lane.IsConnector() || length < 2 * kClearOfEnds) continue;
        // Evenly along what lies between the ends, at least one a lane.
        const float usable = length - 2 * kClearOfEnds;
        // As many whole spacings as fit, placed at the middle of equal shares: a 250 m lane has
        // 220 m usable, 220 / 70 gives 3, and the points stand at about 52, 125 and 198 m.
        const int points = std::max(1, static_cast<int>(usable / kSpacing));
        for (int i = 0; i < points; ++i) {
            const PathPose pose = lane.path.PoseAt(kClearOfEnds + usable * (static_cast<float>(i) + 0.5f) / points);
            Vec3 along = pose.forward;
            along.y = 0;
            // A near-vertical stretch has no heading once flattened, and normalising it would give
            // no usable rotation.
            if (glm::length(along) < 0.01f) continue;
            Object& point = group.AddChild(Format("SafePoint{0}", ++count), pose.position);
            point.SetRotation(LookRotation(glm::normalize(along)));
            AddTriggerBox(point, {lane.width, kHeight, kDepth}, kUp * (kHeight / 2));
            point.Add<OWSafePoint>();
        }
    }
}
