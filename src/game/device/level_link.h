#pragma once

#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

class AudioSource;

/// What the settings screen asks and tells of a level running beneath it. The level joins these when it registers;
/// until it does there is no level music, no pause and no HUD, and what is told goes unheard.
namespace DeviceLevel {

/// The ways of steering that the settings screen offers.
enum class Drive { LeftHand, RightHand, Tilt };

/// The level's own music, beside its controller; null without a level.
inline const Answer<AudioSource*> music{[]() -> AudioSource* { return nullptr; }};
/// The pause screen is showing.
inline const Answer<bool> pauseShown{[] { return false; }};
/// The level is paused, by its pause screen or by the settings screen standing in for it.
inline const Answer<bool> paused{[] { return false; }};
/// The level is in a state in which its pause screen may open.
inline const Answer<bool> pausable{[] { return false; }};

/// The settings screen stands in for the pause screen: the pause screen closes, unless a store is open over it (true),
/// and the level stays paused.
inline Signal<bool> pauseTakenOver;
/// The player leaves the paused level for the menus: it is no longer paused, and its sounds are heard again.
inline Signal<> pauseLeft;
/// The settings screen opened over the level: the HUD's controls hide.
inline Signal<> settingsOpened;
/// A choice that the HUD shows changed: the controls, their side or the gearbox.
inline Signal<> controlsChanged;
/// The player chose a way of steering.
inline Signal<Drive> driveChosen;

}  // namespace DeviceLevel
