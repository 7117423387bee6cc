#include "game/traffic/signals/signal_cycle.h"

namespace signal_cycle {
namespace {

// Seconds.
constexpr float kGreen = 8.5f;
constexpr float kAmber = 3.5f;
constexpr float kAllRed = 1.5f;
constexpr float kPhase = kGreen + kAmber + kAllRed;
constexpr float kStagger = 7.3f;  // Between one junction and the next, so that the town does not change in step.

}  // namespace

Light LightAt(const Junction& junction, int arm, float seconds) {
    const float shift =
        static_cast<float>(junction.id) * kStagger + static_cast<float>(junction.arms.at(arm).signalPhase) * kPhase;
    const float time = Repeat(seconds + shift, 2 * kPhase);
    if (time < kGreen) return Light::Green;
    return time < kGreen + kAmber ? Light::Amber : Light::Red;
}

Light LightAt(const RoadNetwork& network, const Lane& lane, float seconds) {
    if (lane.control != ArmControl::Signal) return Light::Green;
    return LightAt(network.junctions[lane.junction], lane.arm, seconds);
}

}  // namespace signal_cycle
