#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

/// The one source of time. Durations are seconds. Scaled time follows the time scale; unscaled ("real") time does not.
namespace clocks {

inline constexpr float kPhysicsStep = 0.02f;

/// Scaled length of this frame; `kPhysicsStep` inside a physics step.
float DeltaTime();
float UnscaledDeltaTime();
/// Scaled time since the start; inside a physics step, that step's time.
double Time();
double UnscaledTime();
/// Scaled time since the last single scene load.
float TimeSinceSceneLoad();
int64_t FrameCount();
bool InPhysicsStep();
/// How far this frame lies past the last physics step, 0..1, for drawing between steps.
float PhysicsBlend();

float TimeScale();
void SetTimeScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The device's clock. Safe to read from any thread.
DateTime UtcNow();
DateTime LocalNow();

/// From now on the device's clock starts at `start` (UTC) and moves only with the frames, so that a run repeats
/// exactly. Its local time lies `zoneSeconds` east of UTC.
void UseVirtualClock(DateTime start, int zoneSeconds = 0);
bool IsVirtual();
/// Moves the device's clock forward without any frame time passing.
void Skip(double seconds);

// For the frame loop.
void BeginFrame(float elapsed);
/// False when no step is due any more in this frame.
bool BeginPhysicsStep();
void EndPhysicsStep();
void MarkSceneLoad();

}  // namespace clocks
