#include "game/core/constants/settings.h"

#include <algorithm>

namespace VNLGameConstants {
namespace {

constexpr float kQuietest = 0.0001f;  ///< Above 0, because the mixer takes its logarithm.
constexpr float kLoudest = 6;
constexpr Stored<float> kSfx{"sfx", kLoudest};
constexpr Stored<float> kMusic{"music", kLoudest};

template <const Stored<float>& stored>
constexpr Computed<float> kSlider{[] { return std::clamp(stored.Get(), kQuietest, kLoudest); },
                                  [](const float& level) { stored = level; }};

}  // namespace

constinit const Computed<float> sfx = kSlider<kSfx>;
constinit const Computed<float> music = kSlider<kMusic>;

int GetSelectedInstructorIndex() {
    const auto found = std::ranges::find(InstructorNames, CurrentlyChosenCharacter.Get());
    return found == InstructorNames.end() ? 0 : static_cast<int>(found - InstructorNames.begin());
}

}  // namespace VNLGameConstants
