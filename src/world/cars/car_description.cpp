/*
 * Builds a car in layers: the defaults of the structs, then the family's values, then the car's
 * own. Overlay applies a layer, checking each measure as it goes, and HangsTogether compares the
 * measures with one another once both layers are in. A measure out of range throws, whereas a
 * count is clamped and surplus extras are dropped.
 */
#include "world/cars/car_description.h"

#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/storage/assets.h"

namespace {

constexpr size_t kMostExtras = 16;

/// A number of the description and the range in which the builder can work with it.
struct Measure {
    std::string_view key;
    // Refers to the field inside the car, so assigning here changes the car; a Measure must not
    // outlive it.
    float& value;
    float least, most;
};

// The keys are flat: "height" stands directly in the JSON, not under a cabin object. Both limits
// are themselves allowed.
std::vector<Measure> MeasuresOf(CarDescription& car) {
    BodyShape& body = car.body;
    CabinShape& cabin = car.cabin;
    WheelShape& wheels = car.wheels;
    return {
        {"length", body.length, 2.5f, 14},
        {"width", body.width, 1.4f, 3.2f},
        {"clearance", body.clearance, 0.05f, 1.6f},
        {"nose", body.nose, 0.3f, 2.5f},
        {"cowl", body.cowl, 0.5f, 2.5f},
        {"deck", body.deck, 0.5f, 2.5f},
        {"tail", body.tail, 0.4f, 2.5f},
        {"frontRound", body.frontRound, 0.05f, 1.3f},
        {"rearRound", body.rearRound, 0.05f, 1.2f},
        {"edge", body.edge, 0.02f, 0.3f},
        {"crown", body.crown, 0, 0.15f},
        {"flare", body.flare, 0, 0.2f},
        {"haunch", body.haunch, 0, 0.25f},
        {"taper", body.taper, 0, 0.7f},
        {"tailTaper", body.tailTaper, 0, 0.7f},
        {"noseRake", body.noseRake, -0.3f, 0.3f},
        {"tailRake", body.tailRake, -0.3f, 0.3f},
        {"end", body.end, 0.2f, 1},
        {"outboard", body.outboard, 0, 0.5f},
        {"height", cabin.height, 0.9f, 4.5f},
        {"screenFoot", cabin.screenFoot, 0, 1},
        {"screenTop", cabin.screenTop, 0, 1},
        {"roofEnd", cabin.roofEnd, 0, 1},
        {"cabinEnd", cabin.cabinEnd, 0, 1},
        {"lean", cabin.lean, 0, 0.5f},
        {"arch", cabin.arch, 0, 0.2f},
        {"wrap", cabin.wrap, 0, 0.6f},
        {"glassEnd", cabin.glassEnd, 0.1f, 1},
        {"wheelRadius", wheels.radius, 0.2f, 1},
        {"wheelWidth", wheels.width, 0.1f, 0.8f},
        {"frontAxle", wheels.frontAxle, 0.05f, 0.4f},
        {"rearAxle", wheels.rearAxle, 0.6f, 0.95f},
        {"rimSize", wheels.rimSize, 0.3f, 0.9f},
        {"mass", car.mass, 300, 20000},
        {"power", car.power, 10, 2000},
    };
}

// The present count is the fallback, and the result is clamped: 40 spokes become 20.
void ReadCount(const Json& values, std::string_view key, int& count, int least, int most) {
    count = std::clamp(values[key].Int(count), least, most);
}

void Overlay(CarDescription& car, const Json& values) {
    for (const Measure& measure : MeasuresOf(car)) {
        measure.value = values[measure.key].Float(measure.value);
        // Written as a test for acceptance, so that a NaN, which fails every comparison, reaches
        // the throw.
        if (measure.value >= measure.least && measure.value <= measure.most) continue;
        throw std::runtime_error(Format("Car {0}: \"{1}\" is out of range", car.id, measure.key));
    }
    ReadCount(values, "pillars", car.cabin.pillars, 0, 10);
    ReadCount(values, "decks", car.cabin.decks, 1, 2);
    ReadCount(values, "extraAxles", car.wheels.extraAxles, 0, 2);
    ReadCount(values, "spokes", car.wheels.spokes, 3, 20);

    // The pairs hold references, so the loop below writes straight into the car. Style names are
    // not checked here.
    const std::pair<std::string_view, std::string&> styles[] = {
        {"fenders", car.body.fenders}, {"roof", car.cabin.roof}, {"rim", car.wheels.rim},  {"headlamps", car.headlamps},
        {"tailLamps", car.tailLamps},  {"grille", car.grille},   {"bumpers", car.bumpers}, {"load", car.load},
    };
    for (auto& [key, style] : styles) style = values[key].String(style);

    car.paint = values["paint"].AsColor(car.paint);
    car.accent = values["accent"].AsColor(car.accent);
    car.wheels.rimColor = values["rimColor"].AsColor(car.wheels.rimColor);
    // Unlike the other values, extras add up over the layers: a family's "wing" and a car's "wing"
    // and "stripes" give two entries. A car cannot remove its family's extras, and as those come
    // first, its own are the ones lost at the limit.
    for (const Json& extra : values["extras"].Items()) {
        if (car.extras.size() < kMostExtras && !car.Has(extra.String())) car.extras.push_back(extra.String());
    }
}

// Each range alone would admit a screenFoot of 0.8 with a screenTop of 0.3, so the order along the
// car is tested here. Only cabinEnd may equal its neighbour, which lets the cabin run to the very
// end of the body.
bool HangsTogether(const CarDescription& car) {
    const CabinShape& cabin = car.cabin;
    return cabin.screenFoot < cabin.screenTop && cabin.screenTop < cabin.roofEnd && cabin.roofEnd < cabin.cabinEnd &&
           cabin.cabinEnd <= car.body.end && cabin.height > car.body.cowl && car.body.nose > car.body.clearance;
}

}  // namespace

CarDescription CarDescription::FromJson(const std::string& id, const Json& model) {
    // Read once, at the first call, and shared by later ones; if reading throws, the next call
    // tries again.
    static const Json families = assets::ReadJson("cars/families.json");
    CarDescription car;
    car.id = id;
    car.family = model["family"].String();
    if (!families.Has(car.family)) throw std::runtime_error(Format("Car {0}: unknown family", id));
    // The family must come first, since the later layer wins. Its own measures must be in range
    // even where the car replaces them.
    Overlay(car, families[car.family]);
    Overlay(car, model);
    if (!HangsTogether(car)) throw std::runtime_error(Format("Car {0}: the cabin does not fit the body", id));
    return car;
}

bool CarDescription::Has(std::string_view extra) const {
    return std::ranges::find(extras, extra) != extras.end();
}
