/*
 * Turns a place along half of a plan into a point, and lists the places at which to sample it.
 */
#include "world/cars/shape/plan.h"

namespace coach {
namespace {

/// 1 would make the corners elliptic, 0 square.
constexpr float kRoundness = 0.62f;

Vec2 CornerAt(float turn) {
    // Rounding can leave the cosine slightly negative at a full turn, and a fractional power of
    // that would be NaN.
    const Vec2 circle = glm::max(Vec2(std::sin(turn * kPi / 2), std::cos(turn * kPi / 2)), Vec2(0));
    return glm::pow(circle, Vec2(kRoundness));
}

}  // namespace

Vec2 Plan::At(float place) const {
    if (place >= 1 && place <= 2) return {1, Lerp(frontZ, rearZ, place - 1)};
    // The rear corner is the front one run backwards: place 2.25 uses a turn of 0.75.
    const Vec2 corner = CornerAt(place < 1 ? place : 3 - place);
    return {corner.x, place < 1 ? frontZ + frontDepth * corner.y : rearZ - rearDepth * corner.y};
}

std::vector<float> Plan::Places(int cornerSteps, int sideSteps) {
    std::vector<float> places;
    const int steps[] = {cornerSteps, sideSteps, cornerSteps};
    for (int stretch = 0; stretch < 3; ++stretch) {
        // Each stretch starts on a whole number, so the joints at 1 and 2 are sampled exactly.
        // Places(3, 2) gives 0, 0.33, 0.67, 1, 1.5, 2, 2.33, 2.67 and 3.
        for (int i = 0; i < steps[stretch]; ++i) places.push_back(stretch + static_cast<float>(i) / steps[stretch]);
    }
    places.push_back(3);
    return places;
}

}  // namespace coach
