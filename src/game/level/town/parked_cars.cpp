#include "game/level/town/parked_cars.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "game/core/lib/lasting.h"
#include "world/cars/car_model.h"
#include "world/cars/fleet.h"
#include "world/roads/growth_dice.h"
#include "world/roads/road_network.h"

namespace {

constexpr float kPlaceLength = 7.5f;                           // Metres of kerb.
constexpr float kTowardsKerb = 0.3f;                           // Metres from the middle of the strip.
constexpr float kKerbsideShare = 0.13f, kCarParkShare = 0.3f;  // Of the places, for each set.
constexpr float kDrawDistance = 120;                           // Metres.
constexpr uint64_t kSeed = 11;

void BuildCar(Object& root, const CarDescription& car, Random& dice) {
    BuildParkedCar(root, car, dice.Pick(fleet::StreetColors())).drawDistance = kDrawDistance;
    const Vec3 size = MeasureCar(car).size;
    root.Add<BoxCollider>(size, kUp * (size.y / 2));
}

/// The same for every place that stands within a few centimetres of where it stood.
uint64_t PlaceKey(Vec3 position) {
    const auto decimetres = [](float metres) {
        // Goes through a signed integer, since converting a negative float straight to unsigned is
        // undefined: -5.02 m gives -50, then 4294967246. Being unsigned, it cannot spill into the
        // half of the key that holds x.
        return static_cast<uint32_t>(static_cast<int32_t>(std::lround(metres * 10)));
    };
    return static_cast<uint64_t>(decimetres(position.x)) << 32 | decimetres(position.z);
}

}  // namespace

void ParkedCarsContainer::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void GenerateRandomCars::OnStart() {
    if (!myCar || !ParkedCarsContainer::instance) return;
    std::optional<Random> own;
    if (seed) own.emplace(*seed);
    Random& dice = own ? *own : Rng();
    Destroy(*myCar);
    const ParkedCarBuilder& build = dice.Pick(ParkedCarsContainer::instance->allCars);
    myCar = Instantiate([&](Object& root) { build(root, dice); }, "ParkedCar", &Self());
}

bool NoParkedCars::Covers(Vec3 position) const {
    // Measured in three dimensions, so height counts, and a place exactly at the radius is not
    // covered.
    return glm::distance(position, Self().Position()) < radius;
}

void NoParkedCars::OnStart() {
    // Catches places that were there before this area; Build itself skips those in areas that
    // already exist.
    for (GenerateRandomCars* place : FindComponents<GenerateRandomCars>()) {
        if (Covers(place->Self().Position())) place->Self().SetActive(false);
    }
}

std::vector<parked_cars::Place> parked_cars::Places(const RoadNetwork& network, Set set) {
    Random random(kSeed);
    std::vector<Place> places;
    int growth = 0;
    const auto offer = [&](const PathPose& pose, float share) {
        // Draws once for a place whatever the set, so all sets see the same numbers and never
        // share a place. At a kerb, a draw of 0.20 gives 0.20 / 0.13 = 1.5 and falls to set 1,
        // while 0.05 falls to set 0.
        if (static_cast<int>(random.Value() / share) == static_cast<int>(set))
            places.push_back({pose.ToPose(), growth});
    };
    // Streets added to a town later draw after the others, which keep their cars.
    for (; growth <= LatestGrowth(network); ++growth) {
        for (const Lane& lane : network.lanes) {
            if (lane.IsConnector() || network.roads[lane.road].growth != growth) continue;
            for (const KerbStrip& strip : lane.strips) {
                if (strip.kind != KerbStrip::Kind::Parking) continue;
                // Only whole places fit: a strip from 0 to 20 m gets centres at 3.75 and 11.25 m,
                // as the next, 18.75, is past the limit of 16.25.
                for (float distance = strip.from + kPlaceLength / 2; distance < strip.to - kPlaceLength / 2;
                     distance += kPlaceLength) {
                    // The sign pushes outwards on either side: an offset of 3 becomes 3.3, and -3
                    // becomes -3.3.
                    offer(lane.path.PoseAt(distance).Shifted(strip.offset + Sign(strip.offset) * kTowardsKerb),
                          kKerbsideShare);
                }
            }
        }
        for (const Road& road : network.roads) {
            if (road.growth != growth) continue;
            for (const Lot& lot : road.lots) {
                for (const PathPose& bay : lot.bays) offer(bay, kCarParkShare);
            }
        }
    }
    return places;
}

void parked_cars::Build(Object& root, const RoadNetwork& network, Set set) {
    ParkedCarsContainer& container = root.AddChild("ParkedCarsContainer").Add<ParkedCarsContainer>();
    for (const CarDescription* car : fleet::Everyday()) {
        container.allCars.push_back([car](Object& object, Random& dice) { BuildCar(object, *car, dice); });
    }

    // The places of later growths draw from dice of their own, which the run's stream seeds without being drawn
    // from: it goes on as it would in the town before it grew.
    const uint64_t runSeed = Random(Rng()).Next();
    const std::vector<NoParkedCars*> cleared = FindComponents<NoParkedCars>();
    Object& cars = root.AddChild("ParkedCars");
    for (const auto& [pose, growth] : Places(network, set)) {
        if (std::ranges::any_of(cleared, [&](NoParkedCars* area) { return area->Covers(pose.position); })) continue;
        Object& place = cars.AddChild("Place").SetPose(pose);
        GenerateRandomCars& generator = place.Add<GenerateRandomCars>();
        // OnStart gives up when myCar is empty, so without this object no car would appear here.
        generator.myCar = place.AddChild("StandIn");
        // The position is part of the seed, so within a run a place's car does not depend on which
        // other places exist or start first. Growth 0 gets no seed and draws from the shared
        // stream.
        if (growth > 0) generator.seed = Random(GrowthDice::SeedOf(runSeed, growth) ^ PlaceKey(pose.position)).Next();
    }
}

void parked_cars::KeepClear(Object& parent, Vec3 position, float radius) {
    parent.AddChild("NoParkedCars").SetPosition(position).Add<NoParkedCars>().radius = radius;
}
