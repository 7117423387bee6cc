#pragma once

#include <vector>

#include "game/traffic/zones/car_zone.h"

class Animator;
class MoveForward;
class PedestrianRoadSign;

using Animators = std::vector<Ref<Animator>>;

// The animators of all these start disabled.

/// Starts a train and its crossing.
class Train_Trigger : public CarZone {
public:
    Animators allTrainAnimators;

    /// Puts the train back at its start.
    void ResetAnimators();

protected:
    void OnCarEnter() override;
};

class FallingRocks_Trigger : public CarZone {
public:
    Animators allFallingRocksAnimators;

protected:
    void OnCarEnter() override;
};

class OpenBridge_Trigger : public CarZone {
public:
    Animators allBridgeAnimators;

protected:
    void OnCarEnter() override;
};

/// Lifts a toll barrier when its dialog is confirmed.
class TollBooth_Trigger : public Component {
public:
    Animators allTollBoothAnimators;

    void OKButton();
};

/// Makes a bus put out its stop signs, once.
class BusStopTrigger : public CarZone {
public:
    Ref<Animator> stop1, stop2;
    Ref<Object> tailLights, colliderBus;

protected:
    void OnCarEnter() override;

private:
    void DisableTailLights();
};

/// Holds a cyclist while the car is inside.
class BikeStopTrigger : public CarZone {
public:
    Ref<MoveForward> myObject;
    Ref<Animator> myObjectAnime;

protected:
    void OnCarStay() override { SetRiding(false); }
    void OnCarExit() override { SetRiding(true); }

private:
    void SetRiding(bool riding);
};

/// Sends a pedestrian across the road, once.
class PedestrianTrigger : public CarZone {
public:
    Ref<PedestrianRoadSign> myPedestrian;

protected:
    void OnCarEnter() override;
};

/// Hitches whatever carries its hinge to the car.
class Tow_Trigger : public CarZone {
protected:
    void OnCarEnter() override;
};
