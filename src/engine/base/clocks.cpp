/*
 * Keeps the game's clocks. BeginFrame advances scaled and unscaled time, after which the frame
 * loop calls BeginPhysicsStep until it returns false; during a step, DeltaTime and Time report the
 * step's values instead of the frame's. The date comes from the system clock plus whatever was
 * skipped, or from a virtual clock that moves with unscaled time. The values behind the date are
 * atomic because other threads may read it.
 */
#include "engine/base/clocks.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "engine/base/math.h"

namespace clocks {
namespace {

constexpr double kStep = 0.02;
constexpr float kLongestFrame = 0.25f;  // After a stall the world slows down rather than leaps.

float timeScale = 1;
float delta = 0;
float unscaledDelta = 0;
double scaledTime = 0;
std::atomic<double> unscaledTime = 0;
double sceneLoadTime = 0;
int64_t frames = 0;
int64_t steps = 0;
bool stepping = false;
int targetFrameRate = 30;

std::atomic<bool> isVirtual = false;
std::atomic<int64_t> clockTicks = 0;  // The virtual clock's start, or how far the real one was skipped.
std::atomic<int> virtualZone = 0;     // Seconds east of UTC of the virtual clock's local time.

}  // namespace

float DeltaTime() {
    return stepping ? kPhysicsStep : delta;
}
float UnscaledDeltaTime() {
    return unscaledDelta;
}
double Time() {
    return stepping ? steps * kStep : scaledTime;
}
double UnscaledTime() {
    return unscaledTime;
}
float TimeSinceSceneLoad() {
    return static_cast<float>(scaledTime - sceneLoadTime);
}
int64_t FrameCount() {
    return frames;
}
bool InPhysicsStep() {
    return stepping;
}
float PhysicsBlend() {
    // At a scaled time of 0.05 with two steps done, 0.05 / 0.02 - 2 = 0.5: halfway to the next
    // step.
    return Clamp01(static_cast<float>(scaledTime / kStep - steps));
}

float TimeScale() {
    return timeScale;
}
void SetTimeScale(float scale) {
    timeScale = Clamp(scale, 0, 100);
}
int TargetFrameRate() {
    return targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 30;
}

DateTime UtcNow() {
    if (isVirtual) return DateTime{clockTicks}.AddSeconds(unscaledTime);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return {DateTime::FromEpochMilliseconds(now / std::chrono::milliseconds(1)).ticks + clockTicks};
}

DateTime LocalNow() {
    const DateTime utc = UtcNow();
    if (isVirtual) return utc.AddSeconds(virtualZone);
    const std::time_t seconds = utc.EpochMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc.AddSeconds(local.tm_gmtoff);
}

void UseVirtualClock(DateTime start, int zoneSeconds) {
    // Takes off the time already run, which UtcNow adds back, so that the clock reads `start` at
    // this moment.
    clockTicks = start.AddSeconds(-unscaledTime).ticks;
    virtualZone = zoneSeconds;
    // Set last, so that a thread which sees the virtual clock in use also finds its start and
    // zone.
    isVirtual = true;
}

bool IsVirtual() {
    return isVirtual;
}
void Skip(double seconds) {
    // Serves both clocks, since UtcNow adds these ticks either way.
    clockTicks += static_cast<int64_t>(seconds * DateTime::kTicksPerSecond);
}

void BeginFrame(float elapsed) {
    ++frames;
    unscaledDelta = elapsed;
    unscaledTime = unscaledTime + elapsed;
    // The limit comes before the scale: a stall of 1 s at scale 2 moves scaled time by 0.5 s,
    // while unscaled time moves by the full second.
    delta = std::min(elapsed, kLongestFrame) * timeScale;
    scaledTime += delta;
}

bool BeginPhysicsStep() {
    // Step times are multiples of the count, so they gather no rounding error. The small tolerance
    // lets a step run when the summed frame times fall just short of it.
    stepping = (steps + 1) * kStep <= scaledTime + 1e-6;
    if (stepping) ++steps;
    return stepping;
}

void EndPhysicsStep() {
    stepping = false;
}
void MarkSceneLoad() {
    sceneLoadTime = scaledTime;
}

}  // namespace clocks
