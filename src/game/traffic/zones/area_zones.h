#pragma once

#include <string>
#include <vector>

#include "game/traffic/zones/car_zone.h"
#include "game/traffic/zones/headlight_texts.h"

class Cars;

/// A kerb where the car must not stand. It fines on every physics step, so keep it short.
class NoParkingLane : public CarZone {
public:
    Ref<VehicleControl> vCar;
    std::string reason = "Notification.NoParking.Text";

    void OnStart() override;

protected:
    void OnCarStay() override;
    /// Tells the police of a counted break, with a line in the log before it.
    virtual void Report();
};

/// The exit of a fire house: the same rule with other words.
class FireHouse_Trigger : public NoParkingLane {
public:
    FireHouse_Trigger() { reason = "Fire House"; }

protected:
    /// Logs the car once the police have heard of it.
    void Report() override;
};

/// An area, or as a solid its fence, where the player has no business.
class RestrictedArea : public CarZone {
public:
    std::string msg;
    std::vector<Ref<Object>> relatedObj;  ///< Switched off at the first entry.
    bool msgDisplayed = false;
    bool signalDodge = false;  ///< Says nothing and only checks the health.

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCarEnter() override;
};

/// Moves a parking spot when an authorised vehicle arrives.
class AuthorizedVehicle_Check : public CarZone {
public:
    Ref<Cars> car;  ///< The level's car model, taken when the zone starts.
    Ref<Object> parkingSpot;
    Vec3 parkingSpotPosition{0};  ///< Local.
    Vec3 parkingSpotRotation{0};  ///< Local Euler degrees.

    void OnStart() override;

protected:
    void OnCarEnter() override;
};

/// The room that a cyclist needs, or the lane beside a flashing school bus. It costs coins but no stars.
class ColliderGeneric : public CarZone {
public:
    int selfDestroyTime = 10;  ///< Seconds that a bus's volume lasts.
    bool isCycling = false;

    void OnStart() override;

protected:
    void OnCarEnter() override;
};

/// A solid that explains itself when the car bumps into it. Of a double line's fields it reads only `damageDone`.
class infotextcolliderScript : public Component, public HeadlightTexts, public LifeLossTexts {
public:
    bool damageDone = false;                        ///< Nothing sets it.
    std::string reason = "DoubleLineCrossed.Text";  ///< Not read.

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;
};

/// Takes a stop zone out of level 89.
class SignManager : public Component {
public:
    Ref<Object> stopCollider;

    void OnStart() override;
};
