/*
 * Implements the scalar, angle, rotation and box helpers on top of glm. Public angles are in
 * degrees, and radians appear only around the trigonometry. `Normalized` gives zero for a vector
 * without length, and `AngleAxis` and `LookRotation` test for that zero to fall back to a usable
 * rotation.
 */
#include "engine/base/math.h"

#include <limits>

namespace {

// Evaluates the spring's closed-form solution over the step instead of integrating it, so a long
// frame does not make it unstable.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smoothing time of zero from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    const T push = (velocity + omega * offset) * deltaTime;
    // `push` depends on the old velocity, so it must be computed before this line.
    velocity = (velocity - omega * push) * decay;
    return to + (offset + push) * decay;
}

/// 0..360, with rounding noise just below 0 read as 0 rather than 360.
float WrapDegrees(float radians) {
    const float degrees = Degrees(radians);
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return Lerp(a, b, t * t * (3 - 2 * t));
}

int RoundToInt(float value) {
    // NaN would pass through the clamp, and casting it to int is undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as a double because a float cannot hold the largest int exactly.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    // Rounding down lifts negatives into range: -30 over 360 gives 330. The clamp catches rounding
    // errors at the ends.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // For 5 over a length of 3, the wrapped value 5 lies 2 past the peak, giving 1.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0);
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

float Angle(Vec3 a, Vec3 b) {
    // Stays accurate near 0 and 180 degrees, where an arc cosine loses precision, and needs no
    // unit vectors.
    return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(glm::cross(from, to), axis));
}

float YawOf(Vec3 direction) {
    return WrapDegrees(std::atan2(direction.x, direction.z));
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerOf(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Positive pitch tips +Z downwards, hence the minus.
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: report it as yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    // The heights of the turned right and up axes share the cosine of the pitch, which cancels and
    // leaves the roll.
    return {pitch, YawOf(forward), WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {1, 0, 0, 0};
    Vec3 right = Normalized(glm::cross(up, forward));
    // Reached when `up` is zero or parallel to `forward`; the substitute is chosen so that it is
    // not parallel as well.
    if (right == Vec3(0)) right = Normalized(glm::cross(std::abs(forward.y) > 0.9f ? kForward : kUp, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    return Degrees(2 * std::acos(Clamp01(std::abs(glm::dot(a, b)))));
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Contains(Vec3 point) const {
    return glm::min(point, min) == min && glm::max(point, max) == max;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The inverted corners of an empty box would otherwise turn into a meaningless box.
    if (IsEmpty()) return {};
    const Vec3 centre(matrix * Vec4(Centre(), 1));
    const Vec3 half = Size() * 0.5f;
    // Absolute values add up the farthest reach of each turned axis, which encloses all eight
    // corners without visiting them.
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {centre - reach, centre + reach};
}
