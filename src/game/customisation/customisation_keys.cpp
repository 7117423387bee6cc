/*
 * Builds preference keys and reads back what each car has chosen. The getters turn the car's name
 * into a key and fall back to a default when nothing is stored. `GetSelectedCustomisationNumber`
 * puts them behind one call by kind, and lets the car's paint mode decide whether its colour or
 * its decal counts as selected.
 */
#include "game/customisation/customisation_keys.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/customisation/car_customisation_utility.h"

namespace customisation_keys {

std::string ColorNumber(const std::string& car, CarPaintFinish::Type finish) {
    // Each finish has its own key, so a car remembers a separate colour number for each.
    return Format("{0}_{1}_Color Number", car, EnumName(finish));
}

Color ReadColor(const std::string& key, Color fallback) {
    const std::vector<float> values = prefs::GetFloatArray(key);
    // A missing value has no entries, so it takes the same path as a damaged one.
    if (values.size() != 4) return fallback;
    return {values[0], values[1], values[2], values[3]};
}

void WriteColor(const std::string& key, Color color) {
    prefs::SetFloatArray(key, {color.r, color.g, color.b, color.a});
    prefs::Save();
}

bool HasColor(const std::string& key) {
    return prefs::GetFloatArray(key).size() == 4;
}

}  // namespace customisation_keys

namespace CarCustomisationUtility {

using namespace customisation_keys;

int GetSelectedColorNumber(const std::string& car, CarPaintFinish::Type finish) {
    // With nothing stored, a car has colour 0 in the glossy finish and none (-1) in the others.
    return prefs::GetInt(ColorNumber(car, finish), finish == CarPaintFinish::Type::GLOSSY ? 0 : -1);
}
int GetSelectedDecalNumber(const std::string& car) {
    return prefs::GetInt(DecalNumber(car), -1);
}
int GetSelectedRimNumber(const std::string& car) {
    return prefs::GetInt(RimNumber(car), -1);
}
int GetSelectedSpoilerNumber(const std::string& car) {
    return prefs::GetInt(SpoilerNumber(car), -1);
}
int GetSelectedNeonNumber(const std::string& car) {
    return prefs::GetInt(NeonNumber(car), -1);
}
int GetSelectedPoliceDecalNumber(const std::string& car) {
    return prefs::GetInt(PoliceDecalNumber(car), -1);
}

CarPaintFinish::Type CurrentFinishForCar(const std::string& car) {
    const int finish = prefs::GetInt(Finish(car), 0);
    // The range is checked before the cast, so a stored 7 reads as glossy and not as a value
    // outside the enum.
    return finish >= 0 && finish <= 3 ? static_cast<CarPaintFinish::Type>(finish) : CarPaintFinish::Type::GLOSSY;
}

int GetSelectedCustomisationNumber(const std::string& car, CustomiseOptions kind, CarPaintFinish::Type finish) {
    const CarPaintMode mode = CarDynamicData::CurrentPaintModeForTheCar(car);
    switch (kind) {
        case CustomiseOptions::COLORS:
            // With decal 2 in decal mode, colours answer -1 and decals answer 2; back in colour
            // mode, colours answer their stored number and decals answer -1.
            return GetSelectedDecalNumber(car) < 1 || mode != CarPaintMode::DECAL ? GetSelectedColorNumber(car, finish)
                                                                                  : -1;
        case CustomiseOptions::DECALS: return mode == CarPaintMode::DECAL ? GetSelectedDecalNumber(car) : -1;
        case CustomiseOptions::RIMS: return GetSelectedRimNumber(car);
        case CustomiseOptions::SPOILERS: return GetSelectedSpoilerNumber(car);
        case CustomiseOptions::NEONS: return GetSelectedNeonNumber(car);
        case CustomiseOptions::POLICE_DECAL: return GetSelectedPoliceDecalNumber(car);
        default: return -1;
    }
}

}  // namespace CarCustomisationUtility
