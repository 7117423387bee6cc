#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/scenes.h"

class Random;
class RoadNetwork;

/// Builds a parked car, painted with the dice of its place.
using ParkedCarBuilder = std::function<void(Object& root, Random& dice)>;

/// The cars that may be found parked. The first instance lasts for the whole run.
class ParkedCarsContainer : public Component {
public:
    static inline Ref<ParkedCarsContainer> instance;

    std::vector<ParkedCarBuilder> allCars;

    void OnCreate() override;
};

/// A parking place, which gets a random car when it starts.
class GenerateRandomCars : public Component {
public:
    Ref<Object> myCar;  ///< A stand-in until then. A place without one stays empty.
    /// Of the place's own dice. Without one the car is drawn from the run's stream, as the town's first streets
    /// always drew theirs.
    std::optional<uint64_t> seed;

    void OnStart() override;
};

/// Keeps parked cars away from its object, whether they were loaded before it or come after it.
class NoParkedCars : public Component {
public:
    float radius = 20;  ///< Metres, to the middle of a parked car.

    bool Covers(Vec3 position) const;
    void OnStart() override;
};

namespace parked_cars {

/// The two sets never use the same place.
enum class Set { A, B };

struct Place {
    Pose pose;
    int growth = 0;  ///< Of the town, that added its street.
};

/// Where the cars of one set stand: in parking strips and in the bays of car parks, never in a lane. Those of older
/// growths of the town come first, each as it was before the town grew.
std::vector<Place> Places(const RoadNetwork& network, Set set);
/// The contents of a parked-car scene.
void Build(Object& root, const RoadNetwork& network, Set set);
/// For a level's bays, start and props: no car is parked within `radius` metres while `parent` lives.
void KeepClear(Object& parent, Vec3 position, float radius);

}  // namespace parked_cars
