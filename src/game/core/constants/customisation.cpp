#include "game/core/constants/customisation.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/core/constants/cars.h"

namespace VNLGameConstants {
namespace {

using Finish = CarPaintFinish::Type;

constexpr int kSpectrum = 4;

/// How many of each option a car can have.
constexpr std::pair<CustomiseOptions, int> kOptionCounts[] = {{CustomiseOptions::DECALS, 4},
                                                              {CustomiseOptions::RIMS, 4},
                                                              {CustomiseOptions::SPOILERS, 4},
                                                              {CustomiseOptions::NEONS, 5},
                                                              {CustomiseOptions::POLICE_DECAL, 1}};

std::string UnlockKey(const std::string& car, CustomiseOptions option, int number, Finish finish = Finish::GLOSSY) {
    if (option == CustomiseOptions::COLORS)
        return Format("{0}{1}{2}{3}", car, KEY_ISCOLORUNLOCKED, EnumName(finish), number);
    return Format("{0}_{1}_{2}", car, EnumName(option), number);
}

void UnlockInEveryFinish(const std::string& car, int number) {
    for (Finish finish : EnumValues<Finish>()) UnlockCarColor(car, finish, number);
}

}  // namespace

void UnlockCarColors(const std::string& car) {
    for (int number = 0; number <= kSpectrum; ++number) UnlockInEveryFinish(car, number);
}

void UnlockCarColor(const std::string& car, Finish finish, int number) {
    Stored<bool>(UnlockKey(car, CustomiseOptions::COLORS, number, finish)).Set(true);
}

void UnlockCarColorSpectrum(const std::string& car) {
    UnlockInEveryFinish(car, kSpectrum);
}

void UnlockAllCarCustomisationOption(const std::string& car) {
    LogInfo("UnlockAllCarCustomisationOption called : " + car);
    UnlockCarColors(car);
    for (const auto& [option, count] : kOptionCounts) {
        for (int number = 0; number < count; ++number) prefs::SetBool(UnlockKey(car, option, number), true);
    }
}

bool IsCustomisationUnlockedForCar(const std::string& car, CustomiseOptions option, int number, Finish finish) {
    const bool isFactoryPaint = option == CustomiseOptions::COLORS && number == 0 && finish == Finish::GLOSSY;
    return isFactoryPaint || prefs::GetBool(UnlockKey(car, option, number, finish));
}

bool IsCounterOverForCarCustomisationCounter(const std::string& car, CustomiseOptions option, int number, Finish finish,
                                             int increment) {
    const std::string key = UnlockKey(car, option, number, finish) + "_c";
    const int limit = option == CustomiseOptions::POLICE_DECAL ? MaxCustomisationUnlockedForCarCounterPoliceDecal
                                                               : MaxCustomisationUnlockedForCarCounter;
    const Stored<int> offers(key);
    LogInfo(Format("IsCounterOverForCarCustomisationCounter maxCount : {0} counterTemp : {1}", limit, offers.Get()));
    if (offers >= limit) return false;
    offers += increment;
    return true;
}

}  // namespace VNLGameConstants
