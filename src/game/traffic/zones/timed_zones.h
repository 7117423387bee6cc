#pragma once

#include <string>

#include "game/traffic/zones/car_zone.h"

/// A zone that fines, once per pass, a car that is still inside when its timer has run out. It costs no stars.
class TimedZone : public CarZone {
public:
    float waitTime = 2;  ///< Seconds.
    bool startTimer = false;
    bool isTriggered = false;
    float timer = 0;  ///< Seconds.
    std::string reason;

    void Update() override;

protected:
    explicit TimedZone(std::string reason) : reason(std::move(reason)) {}

    void OnCarStay() override;
    void OnCarExit() override;

    /// Fines, unless this pass has been dealt with.
    void Penalise(const std::string& text);
};

/// The blind spot behind a truck.
class NoZoneTrigger : public TimedZone {
public:
    NoZoneTrigger() : TimedZone("Notification.MaintainDistanceFromTruck.Text") {}

protected:
    void OnCarStay() override;
};

/// The way of an emergency vehicle.
class EmergencySignal : public TimedZone {
public:
    EmergencySignal() : TimedZone("Notification.EmergencySignal.Text") {}

protected:
    void OnCarEnter() override { startTimer = true; }
};

/// A bay for deliveries. Its level starts the timer.
class LoadingZone : public TimedZone {
public:
    LoadingZone() : TimedZone("Notification.LoadingZone.Text") {}
};

/// Rewards a car that stands for the waiting time and fines one that moves before that.
class Flaggers_Trigger : public TimedZone {
public:
    std::string reasonFollowed = "Notification.FlaggersFollowed.Text";
    std::string reasonNotFollowed = "Notification.FlaggersNotFollowed.Text";
    Ref<VehicleControl> vCar;

    Flaggers_Trigger() : TimedZone({}) {}

    void OnStart() override;

protected:
    void OnCarStay() override;
};
