#pragma once

/// Silences the game under a full-screen ad, and tells whoever listens that one is open.
namespace ad_muting {

/// The whole mixer, from the moment an ad has opened until it has closed.
void MuteMaster();
void RestoreMaster();

/// The level's own sounds and the sirens, from the moment a video is asked for.
void MuteLevel();
/// The level's own sounds only.
void RestoreEffects();
/// Those and the player's siren.
void RestoreLevel();

/// Plays the player's siren again, if it is switched on.
void PlayPlayerSiren();
/// Plays the siren of the police stop again, if its panel is showing.
void PlayPoliceStopSiren();

/// Sets `isInterstitialOrVideoAdOpen` and raises the matching event.
void Announce(bool isOpen);

}  // namespace ad_muting
