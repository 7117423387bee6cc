#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

class Cars;
class MyCarControl;
class Object;
class Steering;

/// What the player's car asks of the level it is driven in, and what the level tells it. The level stands above the
/// car: it joins `current` and raises the signals. Outside a level (the garage, the showroom, a car on its own) there
/// is no level to ask.
namespace CarLevel {

/// The level being played, as its car sees it.
class Level {
public:
    virtual ~Level() = default;

    // What the car reads.
    /// Null until the level's car has been spawned.
    virtual MyCarControl* PlayerCar() const = 0;
    /// The model of the player's car; null without one.
    virtual Cars* CurrentCar() const = 0;
    /// The on-screen wheel while the player steers with it; null with the buttons or the tilt.
    virtual const Steering* SteeringWheel() const = 0;
    /// From 1, within its chapter.
    virtual int Number() const = 0;
    virtual bool IsFreeMode() const = 0;
    /// A lesson numbered up to `last`, which the early lessons go easier on.
    virtual bool IsLessonUpTo(int last) const = 0;
    virtual bool IsRainOn() const = 0;
    virtual bool IsFogOn() const = 0;
    /// Picks between the two wordings of the instructor's notices.
    virtual bool FirstWording() const = 0;
    /// Of the target that reported last.
    virtual int CurrentParkingNumber() const = 0;
    /// Where that target stands; none out of range, or where a level in the making has no target there yet.
    virtual std::optional<Vec3> TargetPosition(int number) const = 0;
    /// Play runs: the level is neither waiting, paused, won, lost nor in a police stop.
    virtual bool IsInGame() const = 0;
    /// The car's lives.
    virtual int MaxDamage() const = 0;
    /// Lives left.
    virtual int CurrentDamage() const = 0;

    // What the car changes.
    virtual void SetCurrentDamage(int lives) = 0;
    /// Takes one life, and answers the lives left.
    int TakeLife() {
        SetCurrentDamage(CurrentDamage() - 1);
        return CurrentDamage();
    }
    /// The level is lost; its controller ends it.
    virtual void SetGameLost() = 0;
    /// Seconds that the next notice stays up.
    virtual void SetNotificationTime(int seconds) = 0;
    /// The car has run into another driver.
    virtual void SetGotHitWithAi() = 0;
    /// The last failure is no longer a broken rule, but a crash.
    virtual void ClearIgnoredRule() = 0;
    /// Seconds from loading the level to the start of play.
    virtual void SetTimeToStartGame(int seconds) = 0;

    // What the car has the level do.
    /// The camera has arrived behind the car: the level begins play.
    virtual void CarCameraSet() = 0;
    /// Tells the instructor what to do at that target.
    virtual void CheckParkingSpotType(int parkingNumber) = 0;
    virtual void LoadTrafficForEvents() = 0;
};

/// The level being played; null between levels.
inline const Answer<Level*> current{[]() -> Level* { return nullptr; }};
/// The level being played, where the car takes one for granted: none is a fault, as a missing reference is.
inline Level& Current() {
    Level* level = current();
    if (!level) ThrowMissingReference();
    return *level;
}

/// The level has spawned a car, and tells whether it needs a respawn point.
inline Signal<Object&, bool> carSpawned;
/// The level's camera has arrived behind its car.
inline Signal<Object&> camReady;
/// A police stop starts (true) or ends (false).
inline Signal<bool> copBustingStatusChange;

}  // namespace CarLevel
