/*
 * Records per car which colours and options are unlocked, and how often a locked one has been
 * offered. UnlockKey builds the key for both writing and asking, so the two sides agree only as
 * long as they both use it. The offer counter lives under the same key with a suffix, and the
 * unlock functions do not reset it.
 */
#include "game/core/constants/customisation.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/core/constants/cars.h"

namespace VNLGameConstants {
namespace {

using Finish = CarPaintFinish::Type;

// The highest colour number, not a count: the loops below include it and so visit five colours.
constexpr int kSpectrum = 4;

/// How many of each option a car can have.
constexpr std::pair<CustomiseOptions, int> kOptionCounts[] = {{CustomiseOptions::DECALS, 4},
                                                              {CustomiseOptions::RIMS, 4},
                                                              {CustomiseOptions::SPOILERS, 4},
                                                              {CustomiseOptions::NEONS, 5},
                                                              {CustomiseOptions::POLICE_DECAL, 1}};

// The finish matters for colours alone. Rim 2 of Ford_Mustang gets "Ford_Mustang_RIMS_2", while a
// colour key ends in the finish name directly followed by the number.
std::string UnlockKey(const std::string& car, CustomiseOptions option, int number, Finish finish = Finish::GLOSSY) {
    if (option == CustomiseOptions::COLORS)
        return Format("{0}{1}{2}{3}", car, KEY_ISCOLORUNLOCKED, EnumName(finish), number);
    return Format("{0}_{1}_{2}", car, EnumName(option), number);
}

void UnlockInEveryFinish(const std::string& car, int number) {
    // Four finishes, so one colour number sets four flags, and UnlockCarColors sets 20.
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
    LogInfo("UnlockAllCarCustomisationOption called : ");
    for (int number = 0; number <= kSpectrum; ++number) {
        LogInfo(Format("UnlockAllCarCustomisationOption i : {0}", number));
        UnlockInEveryFinish(car, number);
        for (const auto& [option, count] : kOptionCounts) {
            // The counts differ, so each option stops at its own: at number 0 all five pass, at 4
            // only the neons do. The loop ends at kSpectrum, so an option with more than five
            // entries would need a longer loop.
            if (number < count) prefs::SetBool(UnlockKey(car, option, number), true);
        }
    }
    prefs::Save();
}

bool IsCustomisationUnlockedForCar(const std::string& car, CustomiseOptions option, int number, Finish finish) {
    LogInfo(Format("IsCustomisationUnlockedForCar _customiseOptions : {0} ,_optionNumber : {1} , finishType : {2}",
                   EnumName(option), number, EnumName(finish)));
    if (option != CustomiseOptions::COLORS) {
        const bool unlocked = prefs::GetBool(UnlockKey(car, option, number));
        LogInfo(Format("IsCustomisationUnlockedForCar retrun : {0}", unlocked ? "True" : "False"));
        return unlocked;
    }
    // Colour 0 in GLOSSY counts as unlocked without a stored flag; colour 0 in another finish
    // still needs one.
    const bool isFactoryPaint = number == 0 && finish == Finish::GLOSSY;
    const bool unlocked = isFactoryPaint || prefs::GetBool(UnlockKey(car, option, number, finish));
    LogInfo(Format("IsCustomisationUnlockedForCar finish retrun : {0}", unlocked ? "True" : "False"));
    return unlocked;
}

// Despite the name, false is the answer once the limit is reached. With a limit of 2 and an
// increment of 1, the calls answer true, true, false. The unlock flag is not read here, so whether
// the option is still locked is a separate question for the caller.
bool IsCounterOverForCarCustomisationCounter(const std::string& car, CustomiseOptions option, int number, Finish finish,
                                             int increment) {
    LogInfo(
        Format("IsCounterOverForCarCustomisationCounter _customiseOptions : {0} ,_optionNumber : {1} , finishType : "
               "{2} , _incrementCounter : {3}",
               EnumName(option), number, EnumName(finish), increment));
    // The suffix keeps the number apart from the unlock flag, which is stored under the bare key.
    const std::string key = UnlockKey(car, option, number, finish) + "_c";
    const int limit = option == CustomiseOptions::POLICE_DECAL ? MaxCustomisationUnlockedForCarCounterPoliceDecal
                                                               : MaxCustomisationUnlockedForCarCounter;
    const Stored<int> offers(key);
    if (option != CustomiseOptions::COLORS)
        LogInfo(
            Format("IsCounterOverForCarCustomisationCounter maxCount : {0} counterTemp : {1}", limit, offers.Get()));
    // Tested before adding, so a larger increment may pass the limit: from 1, an increment of 3
    // answers true and stores 4. An increment of 0 asks without counting.
    if (offers >= limit) return false;
    offers += increment;
    return true;
}

}  // namespace VNLGameConstants
