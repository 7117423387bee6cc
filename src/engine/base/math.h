#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is in metres and left-handed: +X right, +Y up, +Z forward. Angles are degrees; positive yaw turns right.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, -1 below.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

/// Every `Lerp` clamps `t` to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Where `value` lies between `a` and `b`, 0..1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
float SmoothStep(float a, float b, float t);

/// Halves go to the even neighbour; values beyond an int saturate.
int RoundToInt(float value);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped spring; `velocity` carries its state between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// A unit vector, or zero for a vector without length.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
/// The unsigned angle between two directions.
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The heading of a direction, 0..360: 0 along +Z, 90 along +X.
float YawOf(Vec3 direction);

/// Euler angles apply in the order Z, X, Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The angles of a rotation, each in 0..360.
Vec3 EulerOf(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat a, Quat b, float t);
float Angle(Quat a, Quat b);

/// A place and a facing.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// An axis-aligned box; empty until it has been given a point.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    bool Contains(Vec3 point) const;
    Bounds Transformed(const Mat4& matrix) const;
};
