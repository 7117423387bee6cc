/*
 * Keeps a pool of agents around itself in the streets of a city. OnStart sorts the city's roads
 * and footways by growth and fills the pool with inactive agents. Update steps the lane traffic,
 * and at intervals Recycle rests the agents that are out of range and asks resting ones to place
 * themselves, which they do through PickLanePoint or PickFootwayPoint. The first such pass, while
 * opening is set, may place agents in full view.
 */
#include "game/traffic/lanes/traffic_spawner.h"

#include <cmath>
#include <stdexcept>

#include "engine/animation/constraints.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "game/traffic/lanes/lane_closure.h"
#include "game/traffic/lanes/traffic_agents.h"
#include "game/traffic/player_car.h"

namespace {

constexpr float kRecycleInterval = 0.4f;  // Seconds.
constexpr int kPicksPerTry = 12;
constexpr int kOpeningTries = 20;

// Shares of an agent's range.
constexpr float kNearest = 0.18f;         // Nothing appears closer than this...
constexpr float kFarthestBehind = 0.35f;  // ...or stays farther behind than this.
constexpr float kOutOfSight = 0.9f;       // Beyond this an agent is too small to be seen coming.

/// Picks for the places of one growth in a try: as many for each place as the first growth's get, so that a street
/// is as busy whichever growth added it, and the older streets as busy as before the town grew.
int PicksFor(const std::vector<std::vector<int>>& placesOfGrowth, size_t growth, int firstGrowthPicks) {
    const size_t places = placesOfGrowth[growth].size();
    if (places == 0) return 0;
    if (growth == 0 || placesOfGrowth[0].empty()) return firstGrowthPicks;
    const float share = static_cast<float>(places) / static_cast<float>(placesOfGrowth[0].size());
    // With 12 picks for a first growth of 200 roads, a growth of 50 gets 3. One of 5 comes to 0.3,
    // which rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(firstGrowthPicks) * share)));
}

}  // namespace

void TrafficSpawner::OnStart() {
    dice = GrowthDice(Rng().Next());
    if (city.empty()) throw std::runtime_error("a traffic spawner was told no city to drive in");
    streets = City::Acquire(city);
    const RoadNetwork& network = streets->Roads();
    lanes = std::make_unique<LaneTraffic>(network, dice.For(0).Next());
    dice.For(LatestGrowth(network));
    roadsOfGrowth.assign(static_cast<size_t>(LatestGrowth(network)) + 1, {});
    // Copies the lists while they are still empty; once filled, they would leave road ids among
    // the footways.
    footwaysOfGrowth = roadsOfGrowth;
    for (const Road& road : network.roads) roadsOfGrowth[static_cast<size_t>(road.growth)].push_back(road.id);
    for (size_t id = 0; id < network.footways.size(); ++id) {
        footwaysOfGrowth[static_cast<size_t>(network.footways[id].growth)].push_back(static_cast<int>(id));
    }
    if (!entries.empty()) FillPool();
}

void TrafficSpawner::FillPool() {
    // TrafficHandler finds the container by this name.
    Object& container = Object::Create("TrafficCarsContainer");
    for (int index = 0; index < poolSize; ++index) {
        // Goes round the entries: with 8 cars followed by 8 pedestrians, a pool of 40 gets 24 cars
        // and 16 pedestrians.
        const SpawnEntry& entry = entries[static_cast<size_t>(index) % entries.size()];
        Object& agent = Instantiate(entry.build, entry.name, &container, [](Object& root) { root.SetActive(false); });
        pool.emplace_back(agent.Require<TrafficAgent>());
    }
}

void TrafficSpawner::Update() {
    // Without a city to drive in, which `OnStart` has reported, it stays empty.
    if (!lanes || clocks::DeltaTime() <= 0) return;
    // Read first, since the lane traffic, the placing below and the agents themselves all use it.
    player = player_car::CurrentFootprint();
    lanes->CloseLanes(LaneClosure::ClosedLanes());
    lanes->Step(clocks::DeltaTime(), clocks::TimeSinceSceneLoad(), player);

    untilRecycle -= clocks::DeltaTime();
    // The timer runs on below zero while the spawner is not ready, so the first pass comes as soon
    // as it is.
    if (untilRecycle > 0 || !IsReady()) return;
    untilRecycle = kRecycleInterval;
    Recycle();
    opening = false;
}

bool TrafficSpawner::IsReady() const {
    // The camera starts at the origin, and only later flies to the car.
    const bool followsCamera = Self().Get<AssignTrafficSpawnerToCamera>() != nullptr;
    return !opening || !followsCamera || (player && glm::distance(player->centre, Self().Position()) < 60);
}

void TrafficSpawner::Recycle() {
    std::vector<TrafficAgent*> resting;
    int active = 0;
    for (const Ref<TrafficAgent>& agent : pool) {
        if (!agent) continue;
        Object& object = agent->Self();
        if (object.IsActiveSelf() && !IsWanted(object.Position(), agent->Range())) object.SetActive(false);
        // Asked again, because an agent switched off just above now counts as resting.
        if (object.IsActiveSelf()) {
            ++active;
        } else {
            resting.push_back(agent.Get());
        }
    }

    Dice().Shuffle(resting);
    // Keeps as many as are lacking: 6 when 36 are wanted, 30 are active and 10 rest, and none when
    // more are active than wanted. After the shuffle the cut falls on random agents.
    resting.resize(static_cast<size_t>(std::clamp(activeAmount - active, 0, static_cast<int>(resting.size()))));
    for (TrafficAgent* agent : resting) {
        for (int tries = opening ? kOpeningTries : 1; tries > 0 && !agent->Self().IsActiveSelf(); --tries) {
            // The agent takes its place before it is switched on. If every try fails, it rests
            // until a later pass.
            agent->Self().SetActive(agent->TryPlace(*this));
        }
    }
}

bool TrafficSpawner::IsInView(Vec3 position) const {
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 seen = camera->WorldToViewport(position);
    // Ahead of the camera and from -0.2 to 1.2 across the view, a margin of 0.2 on both sides.
    // Height is not tested.
    return seen.z > 0 && std::abs(seen.x - 0.5f) < 0.7f;
}

bool TrafficSpawner::IsWanted(Vec3 position, float range) const {
    if (maxSpawnDistance > 0) range = std::min(range, maxSpawnDistance);
    const Vec3 offset = position - Self().Position();
    // Behind begins about 107 degrees from straight ahead. There a car, with its range of 210 m,
    // is wanted only within 73.5 m.
    const bool behind = glm::dot(Normalized(offset), Self().Forward()) < -0.3f;
    return glm::length(offset) < range * (behind ? kFarthestBehind : 1);
}

bool TrafficSpawner::MayAppear(Vec3 position, float range) const {
    if (maxSpawnDistance > 0) range = std::min(range, maxSpawnDistance);
    const float distance = glm::distance(position, Self().Position());
    // A car appears no closer than 37.8 m and no farther than 203.7 m. The 0.97 leaves a margin to
    // the range in Recycle, so that a new agent is not rested again at once.
    if (distance < range * kNearest || !IsWanted(position, range * 0.97f)) return false;
    if (player && glm::distance(position, player->centre) < range * kNearest) return false;
    // After the opening pass, a car within 189 m may appear only out of view.
    return opening || distance > range * kOutOfSight || !IsInView(position);
}

std::optional<LanePoint> TrafficSpawner::PickLanePoint(float range) {
    const RoadNetwork& network = lanes->Network();
    for (size_t growth = 0; growth < roadsOfGrowth.size(); ++growth) {
        Random& random = dice.For(static_cast<int>(growth));
        // A growth without roads gets 0 picks, so the Pick below has a road to choose.
        for (int pick = 0; pick < PicksFor(roadsOfGrowth, growth, kPicksPerTry); ++pick) {
            const Road& road = network.roads[static_cast<size_t>(random.Pick(roadsOfGrowth[growth]))];
            const bool forward = road.backwardLanes.empty() || random.Chance(0.5f);
            const Lane& lane = network.lanes[random.Pick(forward ? road.forwardLanes : road.backwardLanes)];
            const float distance = random.Range(0.0f, lane.Length());
            if (road.profile.kind != RoadKind::Aisle && MayAppear(lane.path.PointAt(distance), range))
                return LanePoint{lane.id, distance};
        }
    }
    return std::nullopt;
}

std::optional<TrafficSpawner::FootwayPoint> TrafficSpawner::PickFootwayPoint(float range) {
    const std::vector<Footway>& footways = lanes->Network().footways;
    for (size_t growth = 0; growth < footwaysOfGrowth.size(); ++growth) {
        Random& random = dice.For(static_cast<int>(growth));
        for (int pick = 0; pick < PicksFor(footwaysOfGrowth, growth, 3 * kPicksPerTry); ++pick) {
            const Footway& footway = footways[static_cast<size_t>(random.Pick(footwaysOfGrowth[growth]))];
            const float distance = random.Range(0.0f, footway.path.Length());
            // The pointer leads into the network's own list and TrafficPedestrian keeps it while
            // it walks, so that list must stay in place.
            if (MayAppear(footway.path.PointAt(distance), range)) return FootwayPoint{&footway, distance};
        }
    }
    return std::nullopt;
}

void AssignTrafficSpawnerToCamera::OnCreate() {
    parentConstraint = Self().Get<ParentConstraint>();
}

Routine AssignTrafficSpawnerToCamera::Assign() {
    co_await Until([] { return player_car::FindCamera() != nullptr; });
    if (!parentConstraint) co_return;
    // The source goes in before the constraint is switched on, so that it has a camera to follow
    // from the start.
    parentConstraint->sources.push_back({player_car::FindCamera(), 1, kForward * ZOffset});
    parentConstraint->constraintActive = true;
}
