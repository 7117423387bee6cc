#pragma once

#include <deque>

#include "engine/scene/component.h"

/// Hides the cars that the player has browsed past at once, and destroys them one by one when the browsing pauses.
class CarDisposer : public Component {
public:
    /// With this many waiting, further cars no longer put off the disposal.
    static constexpr size_t DisposingCapacity = 10;

    float WaitTimeToDispose = 1;  ///< Real seconds.

    static void QueueForDispose(Object& car);

    void Update() override;
    void OnDestroy() override;

private:
    static constexpr float _movementOffset = 50;  ///< Metres: out of the way of the next car.
    static inline std::deque<Ref<Object>> _carsToDispose;
    static inline double _lastDisposeCarTime = 0;

    /// Set when the disposer goes with its scene; the next queueing clears it.
    static inline bool stopDispose = false;

    /// A disposal may run; cleared, it stops the running one at its next car.
    bool isDisposing = false;

    Routine StartDisposing();

    RoutineHandle disposing;
};
