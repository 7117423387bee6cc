#pragma once

/// Silences the game under a full-screen ad, and tells whoever listens that one is open.
namespace ad_muting {

/// The whole mixer, from the moment an ad has opened until it has closed.
void MuteMaster();
void RestoreMaster();

/// The level's own sounds and the sirens, from the moment a video is asked for.
void MuteLevel();
void RestoreLevel();
/// The level's own sounds only; the pause screen silences the same.
void SetEffectsOn(bool on);

/// Plays the player's siren again, if it is switched on.
void PlayPlayerSiren();
/// Plays the siren of the police stop again, if its panel is showing.
void PlayPoliceStopSiren();

/// Sets `isInterstitialOrVideoAdOpen` and raises the matching event.
void Announce(bool isOpen);

}  // namespace ad_muting
