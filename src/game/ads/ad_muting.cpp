#include "game/ads/ad_muting.h"

#include "engine/audio/audio_source.h"
#include "game/ads/level_link.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/settings.h"
#include "game/device/audio_manager.h"
#include "game/device/level_link.h"
#include "game/device/settings/settings_state.h"

namespace ad_muting {
namespace {

void SetEnabled(AudioSource* source, bool on) {
    if (source) source->SetEnabled(on);
}

bool HasAudioOwner() {
    return static_cast<bool>(AudioManager::aud);
}

bool HasMasterMixer() {
    return HasAudioOwner() && AudioManager::aud->audioMaster;
}

void SetMasterVolume(float decibels) {
    AudioManager::aud->audioMaster->SetFloat("MasterVolume", decibels);
}

}  // namespace

void Announce(bool isOpen) {
    VNLAdHelper::isInterstitialOrVideoAdOpen = isOpen;
    (isOpen ? VNLAdHelper::OnInterstitialOrRewardedVideoOpen : VNLAdHelper::OnInterstitialOrRewardedVideoClose).Raise();
}

// Without the audio owner there is nothing to mute, and the ad is not announced either: the open and the close are
// announced under the same condition, so no listener is left waiting for a close.
void MuteMaster() {
    if (!HasMasterMixer()) return;
    SetMasterVolume(AudioMixer::kSilence);
    Announce(true);
}

void RestoreMaster() {
    if (!HasMasterMixer()) return;
    Announce(false);
    SetMasterVolume(VNLGameConstants::MasterVolume);
}

void SetEffectsOn(bool on) {
    SetEnabled(DeviceLevel::music(), on);
    if (AudioManager::aud) AudioManager::aud->TurnOnOffSFXAudio(on);
}

void MuteLevel() {
    SetEffectsOn(false);
    if (HasAudioOwner()) Announce(true);
    SetEnabled(AdsLevel::policeStopSiren(), false);
    SetEnabled(AdsLevel::playerSiren(), false);
}

void RestoreLevel() {
    if (HasAudioOwner()) Announce(false);
    SetEffectsOn(true);
    // The police stop's siren stays off: a paid video has ended the stop, and an unpaid one plays it again itself.
    SetEnabled(AdsLevel::playerSiren(), true);
}

void PlayPlayerSiren() {
    AudioSource* siren = AdsLevel::playerSiren();
    if (!siren || !VNLGameConstants::policeSirenToggleTEMP) return;
    siren->SetEnabled(true);
    siren->Play();
}

void PlayPoliceStopSiren() {
    AudioSource* siren = AdsLevel::policeStopSiren();
    if (!siren || !VNLGameConstants::isCopBustingStarted) return;
    siren->SetEnabled(true);
    AdsLevel::playPoliceStopSiren.Raise();
}

}  // namespace ad_muting
