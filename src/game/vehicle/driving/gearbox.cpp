// `VehicleControl`: choosing the gear.

#include "engine/audio/audio_source.h"
#include "game/vehicle/vehicle_control.h"

namespace {

constexpr float kCrawl = 5;  ///< Below this speed the car may change direction.
constexpr float kPauseAfterUpShift = 1;
constexpr float kPauseAfterDownShift = 0.1f;

}  // namespace

void VehicleControl::ChooseGear() {
    if (!carSetting.automaticGear) return;
    if (manualGearDrive) SetReverseLights(reverseGearActive);
    if (InManualReverse()) {
        currentGear = 0;
        accel = -std::abs(accel);
    } else if (currentGear == 1 && accel < 0) {
        // Above the crawl speed the gear stays in first and the negative accel works as a brake.
        if (speed < kCrawl && !manualGearDrive) ShiftDown();
    } else if (currentGear == 0 && accel > 0) {
        if (speed < kCrawl) ShiftUp();
    } else if (motorRPM > carSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake) {
        // The speed test keeps spinning wheels at a near standstill from running up through the
        // gears.
        ShiftUp();
    } else if (motorRPM < carSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

void VehicleControl::ShiftUp() {
    const float now = clocks::TimeSinceSceneLoad();
    // Six ratios make 5 the top gear, since the gear is the index into the list.
    if (now < shiftDelay || currentGear >= std::ssize(carSetting.gears) - 1) return;
    if (carSounds.switchGear) carSounds.switchGear->Play();
    ++currentGear;
    shiftTime = ShiftTimeValue;
    shiftDelay = now + kPauseAfterUpShift;
    SetReverseLights(false);
}

void VehicleControl::ShiftDown() {
    const float now = clocks::TimeSinceSceneLoad();
    if (now < shiftDelay) return;
    // There is no lower bound here: callers must be in gear 1 or higher, as ChooseGear makes sure.
    --currentGear;
    shiftTime = ShiftTimeValue;
    shiftDelay = now + kPauseAfterDownShift;
    if (currentGear == 0) SetReverseLights(true);
}

// Reverse has a negative ratio, so there the back pedal must count as throttle.
void VehicleControl::ReverseFromRest() {
    // Backward is set close to rest and then holds until the car leaves reverse.
    Backward = currentGear == 0 && (Backward || speed < 1);
    // A first ratio of -10 gives a bound of 100; from there on accel keeps its negative sign and
    // brakes.
    if (Backward && speed < carSetting.gears.at(0) * -10) accel = -accel;
}
