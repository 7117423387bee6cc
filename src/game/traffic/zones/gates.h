#pragma once

#include <vector>

#include "game/traffic/zones/car_zone.h"

class Animator;

/// Opens a car-park barrier: for as long as the car is inside, or once and for good.
class GatePassScript : public CarZone {
public:
    Ref<Object> exitpass;  ///< Carries the barrier's animator.
    bool autoOpen = false;
    bool isEntryStopper = false;

    void OnStart() override { Rest(); }

protected:
    void OnCarEnter() override;
    void OnCarExit() override;

private:
    void Rest();
    void Play(std::string_view state);
};

/// One leaf of a gate, on the object of its animator.
class Gateentry : public Component {
public:
    Ref<Animator> gateanim;  ///< Its own, taken when it starts.
    bool atStartOpen = false;
    bool isRight = false;

    void OnStart() override;
    /// Plays the opposite of the start, however often it is called.
    void toggleGate() { Show(!atStartOpen); }

private:
    void Show(bool open);
};

class ToggleGates : public CarZone {
public:
    std::vector<Ref<Gateentry>> gates;

protected:
    void OnCarEnter() override;
};
