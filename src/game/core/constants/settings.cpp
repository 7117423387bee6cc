/*
 * Turns stored settings into values the game can use directly: volumes within the mixer's range, a
 * tilt step for the current car and an instructor's position.
 */
#include "game/core/constants/settings.h"

#include <algorithm>

#include "engine/base/math.h"
#include "game/core/constants/cars.h"

namespace VNLGameConstants {
namespace {

constexpr float kQuietest = 0.0001f;  ///< Above 0, because the mixer takes its logarithm.
constexpr float kLoudest = 6;
constexpr Stored<float> kSfx{"sfx", kLoudest};
constexpr Stored<float> kMusic{"music", kLoudest};

// Limits are applied on reading, not on writing: a stored 0 stays 0 in the store but reads as
// 0.0001.
template <const Stored<float>& stored>
constexpr Computed<float> kSlider{[] { return std::clamp(stored.Get(), kQuietest, kLoudest); },
                                  [](const float& level) { stored = level; }};

constexpr float kDefaultSensitivity = 3;

std::string CarSensitivityKey() {
    return "sensitivity" + CurrentCar.Get();
}

}  // namespace

constinit const Computed<float> sfx = kSlider<kSfx>;
constinit const Computed<float> music = kSlider<kMusic>;

void LoadCarSensitivity() {
    // The car is part of the key, so load again after the current car changes. Clamping to 0..11
    // keeps the step a valid index.
    const float stored = prefs::GetFloat(CarSensitivityKey(), kDefaultSensitivity);
    tiltSensitivity = static_cast<int>(Clamp(stored, 0, sensitivity.size() - 1));
}

void StoreCarSensitivity(float slider) {
    // The cast drops the fraction, so 4.7 becomes step 4.
    tiltSensitivity = static_cast<int>(slider);
    prefs::SetFloat(CarSensitivityKey(), static_cast<float>(tiltSensitivity));
    prefs::Save();
}

int GetSelectedInstructorIndex() {
    const auto found = std::ranges::find(InstructorNames, CurrentlyChosenCharacter.Get());
    return found == InstructorNames.end() ? 0 : static_cast<int>(found - InstructorNames.begin());
}

}  // namespace VNLGameConstants
