/*
 * Puts the offers in front of the player: a button whose children are visible while an offer can
 * show, a scene component that opens the popup by itself, and a banner that changes from visit to
 * visit. The first two keep no offer state and ask SpecialOfferManager each time. They hear of
 * changes through its static signals, so each subscription to those is removed in the matching
 * teardown callback.
 */
#include "game/store/offers/special_offer_entry.h"

#include "engine/storage/stored.h"
#include "engine/ui/controls.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/store/offers/special_offer_manager.h"

namespace {

constexpr Stored<int> SpecialOfferBannerIndex{"SpecialOfferBannerIndex", 0};

}  // namespace

void SpecialOfferButton::OnCreate() {
    // Tied to the object's life rather than to its enabling, so readiness announced while the
    // button is disabled still updates its children.
    SpecialOfferManager::SpecialOfferReady.Add(*this, &SpecialOfferButton::UpdateButtonStatus);
}

void SpecialOfferButton::OnDestroy() {
    SpecialOfferManager::SpecialOfferReady.Remove(*this);
}

void SpecialOfferButton::OnEnable() {
    SpecialOfferManager::SpecialOfferPurchased.Add(*this, &SpecialOfferButton::UpdateButtonStatus);
    if (specialOfferButton) {
        // OnDisable leaves this handler in place, so without the removal a second enabling would
        // make one tap open the offer twice.
        specialOfferButton->clicked.Remove(*this);
        specialOfferButton->clicked.Add(*this, &SpecialOfferButton::ShowOffer);
    }
}

void SpecialOfferButton::OnDisable() {
    SpecialOfferManager::SpecialOfferPurchased.Remove(*this);
    Cancel(&SpecialOfferButton::UpdateButtonStatus);
}

void SpecialOfferButton::OnStart() {
    UpdateButtonStatus();
    CheckForRemainingTime();
}

void SpecialOfferButton::OnPause(bool paused) {
    if (!paused) CheckForRemainingTime();
}

void SpecialOfferButton::UpdateButtonStatus() {
    const bool canShow = SpecialOfferManager::Instance && SpecialOfferManager::Instance->CanShowSpecialOffer();
    for (Object* child : Self().Children()) child->SetActive(canShow);
}

void SpecialOfferButton::CheckForRemainingTime() {
    Cancel(&SpecialOfferButton::UpdateButtonStatus);
    if (!SpecialOfferManager::Instance || !SpecialOfferManager::Instance->IsReady) return;
    const double left = SpecialOfferManager::Instance->LongestOfferTimeInSecs();
    if (left > 0) {
        // Wakes one second after the last enabled offer ends, when its time left is below zero: 90
        // seconds left give a timer of 91. The cap keeps the delay finite for far-off end times.
        After(static_cast<float>(std::min(left + 1, 1e9)), &SpecialOfferButton::UpdateButtonStatus);
    } else if (Self().IsActive()) {
        UpdateButtonStatus();
    }
}

void SpecialOfferButton::ShowOffer() {
    if (!VNLGameConstants::IsInternetAvailable()) return VNLGameConstants::ShowNoInternetPopup();
    if (SpecialOfferManager::Instance) SpecialOfferManager::Instance->ShowOffer(screen);
}

void SpecialOfferScene::OnStart() {
    if (SpecialOfferManager::Instance && SpecialOfferManager::Instance->IsReady) {
        SpecialOfferManager::Instance->ShowOffer();
    } else {
        SpecialOfferManager::SpecialOfferReady.Add(*this, &SpecialOfferScene::Ready);
    }
}

void SpecialOfferScene::OnDestroy() {
    SpecialOfferManager::SpecialOfferReady.Remove(*this);
}

void SpecialOfferScene::Ready() {
    if (SpecialOfferManager::Instance) SpecialOfferManager::Instance->ShowOffer();
}

void SpecialOfferBannerTrunOnOffAlternate::OnStart() {
    if (bannerGOList.empty()) return;
    int index = SpecialOfferBannerIndex;
    // The stored index may be one past the end. With three banners the visits show 0, 1 and 2,
    // then the stored 3 becomes 0 again.
    if (index < 0 || index >= std::ssize(bannerGOList)) index = 0;
    if (!bannerGOList.at(index)) return;
    bannerGOList[index]->SetActive(true);
    SpecialOfferBannerIndex = index + 1;
}
