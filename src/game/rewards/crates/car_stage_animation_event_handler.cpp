// The car stage's entrance.

#include "game/rewards/crates/car_stage_animation_event_handler.h"
#include "engine/scene/tween.h"
#include "game/device/audio_manager.h"
#include "game/rewards/crates/crate_system_ui_handler.h"

void CarStageAnimationEventHandler::Play() {
    Stop(&CarStageAnimationEventHandler::Entrance);
    Start(&CarStageAnimationEventHandler::Entrance);
}

Routine CarStageAnimationEventHandler::Entrance() {
    // The car rolls in from the side and brakes in the middle of the turntable, its nose dipping as it stops.
    Self().SetLocalPosition({kEntranceFrom, 0, 0});
    Self().SetLocalEuler({0, 0, 0});
    TweenLocalPosition(Self(), {0, 0, 0}, kEntranceSeconds - 0.3f).Easing(Ease::OutCubic).Unscaled();
    co_await RealSeconds(kEntranceSeconds - 0.3f);
    TweenLocalRotation(Self(), Euler({2.5f, 0, 0}), 0.12f).Unscaled();
    co_await RealSeconds(0.12f);
    TweenLocalRotation(Self(), Euler({0, 0, 0}), 0.18f).Easing(Ease::OutBack).Unscaled();
    co_await RealSeconds(0.18f);
    AudioManager::PlayEffect("Success");
    EnableCarCanvas();
}

void CarStageAnimationEventHandler::EnableCarCanvas() {
    if (crateSystemUIHandler) crateSystemUIHandler->EnableCarStageCanvas();
}
