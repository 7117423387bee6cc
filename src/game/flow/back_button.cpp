/*
 * Offers each press of the back key to `BackKeyChain`, unless an alert or ad is open.
 */
#include "game/flow/back_button.h"

#include "engine/platform/input.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/back_key.h"
#include "game/core/lib/lasting.h"
#include "game/core/lib/ui/popup_manager.h"

void VNLBackButtonHelper::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void VNLBackButtonHelper::Update() {
    // Only the kept instance acts, so a duplicate cannot route the same press twice.
    if (instance != this || !input::KeyDown(Key::Escape)) return;
    if (!PopupManager::IsAlertShown() && !VNLAdHelper::isInterstitialOrVideoAdOpen) BackKeyChain::Route();
}
