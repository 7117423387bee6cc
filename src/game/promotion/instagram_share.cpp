/*
 * Opens a social page on a tap and settles a one-time reward. A press checks the connection, opens
 * the page and, the first time, calls the virtual SharingDone, where InstagramShare adds coins and
 * hides the badge. A flag stored under shareDoneKey tells the first opening from later ones.
 */
#include "game/promotion/instagram_share.h"

#include "engine/base/json.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/analytics/catalogue/home_events.h"
#include "game/core/constants/consumable_change.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "services/services.h"

void SocialShareButton::OnCreate() {
    shareButton = Self().Get<ui::Button>();
    if (shareButton) shareButton->clicked.Bind(*this, &SocialShareButton::OnShareButtonPress);
}

bool SocialShareButton::IsSharingDone() const {
    return prefs::GetInt(shareDoneKey(), 0) == 1;
}

void SocialShareButton::SetSharingDone(bool done) {
    prefs::SetInt(shareDoneKey(), done ? 1 : 0);
    prefs::Save();
}

void SocialShareButton::OnShareButtonPress() {
    if (!VNLGameConstants::IsInternetAvailable()) return VNLGameConstants::ShowNoInternetPopup();
    // The reward pays for opening the page: an address that cannot be opened (a misconfigured setting) pays nothing
    // and leaves the reward for a later tap.
    if (!platform::OpenAddress(socialURL())) return;
    if (!IsSharingDone()) SharingDone();
}

void SocialShareButton::SharingDone() {
    SetSharingDone(true);
}

std::string InstagramShare::socialURL() const {
    const std::string page = services::Settings()["social"]["page"].String();
    return page.empty() ? services::Url("/social/pardovix.html") : page;
}

void InstagramShare::OnShareButtonPress() {
    // Sent before the base handler, which may set the done flag: a first tap reports the amount,
    // say 300, and later taps report 0.
    VNLFirebaseEventsManager::TapInstaIcon("chapter_select_screen", IsSharingDone() ? 0 : rewardAmount.Get());
    SocialShareButton::OnShareButtonPress();
}

void InstagramShare::SharingDone() {
    // The flag is saved before the coins are added, so a run that ends in between cannot pay
    // twice.
    SocialShareButton::SharingDone();
    GiveShareReward();
    ToggleRewardPanel(false);
}

void InstagramShare::InitRewardPanel() {
    ToggleRewardPanel(!IsSharingDone());
    // The label keeps the amount read here, while GiveShareReward reads it again when paying.
    if (rewardText) rewardText->text = Format("{0} <sprite=ui/icons/coin>", rewardAmount.Get());
}

void InstagramShare::GiveShareReward() {
    ScoreManager::UpdateCoinBalance(rewardAmount, ConsumableChangeType::EarnedInstagramShare);
}

void InstagramShare::ToggleRewardPanel(bool status) {
    if (rewardPanel) rewardPanel->SetActive(status);
}
