#pragma once

#include "engine/scene/component.h"

class MainParker;

/// A trigger of a target: it counts the car in and out for the `MainParker` above it.
class ParkCheck : public Component {
public:
    static constexpr char kBayTag[] = "park";

    bool checkForAi = false;  ///< The level is lost when another driver gets here first.
    // For the checkpoints of a speed-control event.
    Signal<> startSpeedLimitEvent;
    /// Raised with the checkpoint the car entered during a speed-control event; its notices listen.
    static inline Signal<ParkCheck&> speedCheckpointEntered;
    std::string speedControlMessage;  ///< A text key.
    bool forceTriggerMessage = false;

    void OnCreate() override;
    void OnStart() override { count = 0; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void TellSpeedControl();
    Routine LoseRace();

    static inline int count = 0;  ///< Entries of other drivers.
    Ref<MainParker> mp;
};
