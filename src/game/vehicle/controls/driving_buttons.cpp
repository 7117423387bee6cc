/*
 * Runs the pulsing hint on the pedals, which lasts until the first press or is skipped once the
 * first drive is done.
 */
#include "game/vehicle/controls/driving_buttons.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/vehicle/controls/controls_prefs.h"

bool DrivingButtons::IsFirstDrive() {
    return hud_prefs::firstDriveDone != 1;
}

void DrivingButtons::OnStart() {
    // Buttons that are neither pedal keep out of the hint altogether.
    if (!isAcce && !isBrake) return;
    if (!myAnimator) myAnimator = Self().Get<Animator>();
    if (!myImage) myImage = Self().Get<ui::Image>();
    if (!IsFirstDrive()) {
        StopHint();
    } else if (isBrake) {
        Self().SetActive(false);
    }
}

void DrivingButtons::isDown() {
    blinked = isPressed = true;
    if (IsFirstDrive()) StopHint();
}

void DrivingButtons::StopHint() {
    if (!myAnimator) return;
    myAnimator->SetEnabled(false);
    // The animator may stop in mid-pulse, so the image is put back to plain white.
    if (auto* image = dynamic_cast<ui::Image*>(myImage.Get())) image->color = {1, 1, 1, 1};
}
