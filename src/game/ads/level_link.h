#pragma once

#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

class AudioSource;

/// What the ad service asks of the level that may be running, and tells it around an ad. The level joins these when it
/// registers; until it does there is no level: no HUD, no sirens to silence. The level's music and its pause screen it
/// asks through `DeviceLevel`.
namespace AdsLevel {

/// The level's HUD is up.
inline const Answer<bool> hudShowing{[] { return false; }};
/// The coins that the level played has earned, before its bonus.
inline const Answer<int> coinsEarned{[] { return 0; }};

/// The siren of the player's car; none without one.
inline const Answer<AudioSource*> playerSiren{[]() -> AudioSource* { return nullptr; }};
/// The siren of the police stop; none without one.
inline const Answer<AudioSource*> policeStopSiren{[]() -> AudioSource* { return nullptr; }};

/// Plays the siren of the police stop again.
inline Signal<> playPoliceStopSiren;
/// The panel that an interstitial's reward stood on has closed: the player's car starts again.
inline Signal<> restartCar;
/// The pause screen closes.
inline Signal<> resumePause;
/// The pause screen closes, unless the store is open over it.
inline Signal<> resumePauseOutsideStore;
/// The ad break of free drive is over: the level counts a new session.
inline Signal<> adBreakEnded;

}  // namespace AdsLevel
