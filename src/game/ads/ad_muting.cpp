#include "game/ads/ad_muting.h"

#include "engine/audio/audio_source.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/settings.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/settings_state.h"
#include "game/level/session/game_manager.h"
#include "game/level/session/police/cop_busting_script.h"
#include "game/vehicle/cars.h"

namespace ad_muting {
namespace {

AudioSource* PlayerSiren() {
    const auto& level = GameManager::gameManager;
    return level && level->curCar ? level->curCar->PoliceSiren.Get() : nullptr;
}

AudioSource* PoliceStopSiren() {
    const Ref<CopBustingScript> police = CopBustingScript::Instance();
    return police ? police->policeSirenAudioSource.Get() : nullptr;
}

void SetEnabled(AudioSource* source, bool on) {
    if (source) source->SetEnabled(on);
}

void SetMasterVolume(float decibels) {
    const auto& audio = AudioManager::aud;
    if (audio && audio->audioMaster) audio->audioMaster->SetFloat("MasterVolume", decibels);
}

}  // namespace

void Announce(bool isOpen) {
    VNLAdHelper::isInterstitialOrVideoAdOpen = isOpen;
    (isOpen ? VNLAdHelper::OnInterstitialOrRewardedVideoOpen : VNLAdHelper::OnInterstitialOrRewardedVideoClose).Raise();
}

void MuteMaster() {
    SetMasterVolume(AudioMixer::kSilence);
    Announce(true);
}

void RestoreMaster() {
    Announce(false);
    SetMasterVolume(VNLGameConstants::MasterVolume);
}

void SetEffectsOn(bool on) {
    if (GameManager::gameManager) SetEnabled(GameManager::gameManager->Self().Get<AudioSource>(), on);
    if (AudioManager::aud) AudioManager::aud->TurnOnOffSFXAudio(on);
}

void MuteLevel() {
    SetEffectsOn(false);
    Announce(true);
    SetEnabled(PoliceStopSiren(), false);
    SetEnabled(PlayerSiren(), false);
}

void RestoreLevel() {
    Announce(false);
    SetEffectsOn(true);
    SetEnabled(PoliceStopSiren(), true);
    SetEnabled(PlayerSiren(), true);
}

void PlayPlayerSiren() {
    AudioSource* siren = PlayerSiren();
    if (!siren || !VNLGameConstants::policeSirenToggleTEMP) return;
    siren->SetEnabled(true);
    siren->Play();
}

void PlayPoliceStopSiren() {
    if (!PoliceStopSiren() || !VNLGameConstants::isCopBustingStarted) return;
    PoliceStopSiren()->SetEnabled(true);
    CopBustingScript::Instance()->PlayPoliceSiren();
}

}  // namespace ad_muting
