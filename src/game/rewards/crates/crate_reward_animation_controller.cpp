// The chest of an opened crate: its drop, its opening and its light.

#include "game/rewards/crates/crate_reward_animation_controller.h"
#include "engine/scene/tween.h"
#include "game/device/audio_manager.h"
#include "game/rewards/crates/crate_system_ui_handler.h"

void CrateRewardAnimationController::EnableCrate() {
    if (CrateRewardUIHandler) CrateRewardUIHandler->TurnOnTheBlockerImage();
    SetShown(CrateObject, true);
    Self().SetActive(true);
    // Stopped before it is started, so a repeated call begins the show again rather than running
    // two at once on the same chest.
    Stop(&CrateRewardAnimationController::Animation);
    Start(&CrateRewardAnimationController::Animation);
}

// Ends the show for good: the handler is told while this object still stands, and the destruction
// comes last because the lines before it use its fields.
void CrateRewardAnimationController::DisableCrate() {
    Stop(&CrateRewardAnimationController::Animation);
    SetShown(CrateObject, false);
    if (CrateRewardUIHandler) CrateRewardUIHandler->CrateAnimationOver();
    Destroy(Self());
}

// Plays the show in timed steps. Each wait is slightly longer than the tween before it, such as
// 0.6 s for the 0.55 s drop, so a movement has settled before the next one takes hold. Tweens are
// unscaled and waits count real seconds, keeping both on one clock.
Routine CrateRewardAnimationController::Animation() {
    Object* stage = CrateObject.Get();
    Object* lid = chest ? chest->lid.Get() : nullptr;
    if (chest) {
        SetShown(chest->CrateOpen, false);
        SetShown(chest->CrateEffects, false);
    }
    // It drops in from above and lands with a bounce.
    if (stage) {
        stage->SetLocalPosition({0, 520, 0});
        TweenLocalPosition(*stage, {0, 0, 0}, 0.55f).Easing(Ease::OutBounce).Unscaled();
    }
    if (lid) {
        // Closed position, the same height of 78 at which the template places the lid.
        lid->SetLocalPosition({0, 78, 0});
        lid->SetLocalEuler({0, 0, 0});
    }
    co_await RealSeconds(0.6f);
    AudioManager::PlayEffect("CrateDrop");
    // The lid shakes, lifts and tips back; the light pours out.
    if (lid) {
        for (int i = 0; i < 3; ++i) {
            // Tilts to 5, -5 and 5 degrees, then the tween after the loop sets it level.
            TweenLocalRotation(*lid, Euler({0, 0, i % 2 ? -5.0f : 5.0f}), 0.08f).Unscaled();
            co_await RealSeconds(0.09f);
        }
        TweenLocalRotation(*lid, Euler({0, 0, 0}), 0.06f).Unscaled();
        co_await RealSeconds(0.1f);
    }
    if (chest) chest->PlayAudio();
    if (lid) {
        TweenLocalPosition(*lid, {-70, 190, 0}, 0.45f).Easing(Ease::OutBack).Unscaled();
        TweenLocalRotation(*lid, Euler({0, 0, 24}), 0.45f).Easing(Ease::OutBack).Unscaled();
    }
    if (chest) {
        chest->EnableCrateOpenEffects();
        chest->EnableCrateOpenedEffects();
    }
    // With a lid, 0.6 + 3 x 0.09 + 0.1 = 0.97 s have passed by now, so the whole show lasts
    // kClipSeconds. Changing a wait above means changing this number.
    co_await RealSeconds(kClipSeconds - 0.97f);
    // The chest gives way to the reel.
    if (chest) {
        chest->DisablePanel();
    } else {
        DisableCrate();
    }
}

void CrateChestController::EnableCrateOpenEffects() {
    if (!CrateOpen) return;
    // Shrunk in the same step as it is shown, so the glow grows from small instead of appearing at
    // full size.
    CrateOpen->SetActive(true).SetLocalScale(Vec3(0.2f));
    TweenScale(*CrateOpen, Vec3(1.6f), 0.5f).Easing(Ease::OutBack).Unscaled();
}

void CrateChestController::EnableCrateOpenedEffects() {
    if (!CrateEffects) return;
    CrateEffects->SetActive(true).SetLocalScale(Vec3(0.3f));
    TweenScale(*CrateEffects, Vec3(1.3f), 0.7f).Easing(Ease::OutCubic).Unscaled();
}

void CrateChestController::PlayAudio() {
    if (!audioSource.empty()) AudioManager::PlayEffect(audioSource);
}

void CrateChestController::DisableCrateEffects() {
    SetShown(CrateOpen, false);
    SetShown(CrateEffects, false);
    // Comes last because DisableCrate destroys the object that, in the template, carries both this
    // component and the controller.
    if (controller) controller->DisableCrate();
}
