#pragma once

#include <vector>

#include "engine/scene/component.h"

class VehicleControl;

/// A trigger volume that reacts only to the player's car. The volume is the trigger on its own object, together with
/// those of any `ZonePart` children, which let it follow a bend and still be entered and left once.
class CarZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Entered(*this, other); }
    void OnTriggerStay(Collider& other) override { Stayed(*this, other); }
    void OnTriggerExit(Collider& other) override { Left(*this, other); }
    void OnDisable() override { touched.clear(); }

    bool HoldsCar() const { return !touched.empty(); }

protected:
    virtual void OnCarEnter() {}
    /// Every physics step.
    virtual void OnCarStay() {}
    virtual void OnCarExit() {}

    /// For zones that act once: no contact comes after this.
    void SwitchOffTriggers();
    /// During a hook: the vehicle controller two levels above the car's collider (collider, its parent, that
    /// parent's parent), or null.
    VehicleControl* CarAbove() const;

private:
    friend class ZonePart;

    void Entered(const Component& part, const Collider& other);
    void Stayed(const Component& part, const Collider& other);
    void Left(const Component& part, const Collider& other);

    std::vector<const Component*> touched;  ///< Only ever compared.
    const Collider* contact = nullptr;      ///< The car's collider, while a hook runs.
};

/// One more trigger of the zones on its parent object.
class ZonePart : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Relay(&CarZone::Entered, other); }
    void OnTriggerStay(Collider& other) override { Relay(&CarZone::Stayed, other); }
    void OnTriggerExit(Collider& other) override { Relay(&CarZone::Left, other); }

private:
    void Relay(void (CarZone::*contact)(const Component&, const Collider&), const Collider& other);
};

/// A zone that only announces the car, for scenes that wire up their own reaction.
class CarSensor : public CarZone {
public:
    Signal<> entered, left;

protected:
    void OnCarEnter() override { entered(); }
    void OnCarExit() override { left(); }
};

/// Holds signs and zones that only lessons have: it switches its object off in free drive, and drops what they ask
/// of a driver from the course's rules on its parent.
class freeDriveRoadsignsDisable : public Component {
public:
    void OnStart() override;
};
