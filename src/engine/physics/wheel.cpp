/*
 * Turns slip into grip and keeps each enabled wheel in the list its body's solver works through.
 */
#include "engine/physics/wheel.h"

#include "engine/physics/simulation/motion.h"

float FrictionCurve::Grip(float slip) const {
    constexpr float kMostGrip = 1.8f;
    const float sliding = std::min(asymptoteValue, extremumValue);
    // On the default curve a slip of 0.6 lies halfway, giving 0.75.
    const float value = Lerp(extremumValue, sliding, InverseLerp(extremumSlip, asymptoteSlip, std::abs(slip)));
    return value * (std::isnan(stiffness) ? 0 : Clamp(stiffness, 0, kMostGrip));
}

void Wheel::OnEnable() {
    body = Self().GetInParents<Body>();
    if (body) body->Simulated().wheels.push_back(this);
}

void Wheel::OnDisable() {
    if (body) std::erase(body->Simulated().wheels, this);
    hit = {};
}
