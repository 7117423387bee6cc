/*
 * Carries shortages to the popup manager, and brings purchases and watched videos back to the
 * popups. The single instance holds both templates and the list of open popups, and the static
 * calls do nothing without it. `PopupOpened` appends and `PopupClosed` removes, so the last entry
 * is the topmost popup, the one that unlocks by video act on.
 */
#include "game/store/not_enough_ui_handler.h"

#include "engine/storage/assets.h"
#include "game/core/lib/ui/popup_manager.h"

void NotEnoughUIHandler::OnCreate() {
    Instance = this;
    Self().KeepAcrossLoads();
    // A template that was set beforehand is kept; the path serves only as the fallback.
    if (!popupPrefab) popupPrefab = assets::Load<PopupTemplate>(PopupPath);
    if (!popupPrefabOpenWorld) popupPrefabOpenWorld = assets::Load<PopupTemplate>(PopupPathOpenWorld);
}

void NotEnoughUIHandler::ShowNotEnoughPopup(Request request) {
    if (!Instance || !request) return;
    LogInfo("Not enough popup debug2 ---> " + std::to_string(request->priceValue));
    Instance->Show(Instance->popupPrefab, std::move(request));
}

void NotEnoughUIHandler::ShowNotEnoughPopupOpenWorld(Request request) {
    if (!Instance || !request) return;
    Instance->Show(Instance->popupPrefabOpenWorld, std::move(request));
}

void NotEnoughUIHandler::Show(const std::shared_ptr<PopupTemplate>& popup, Request request) {
    if (!popup || !PopupManager::Instance) return;
    popup->Init(std::make_shared<NotEnoughPopup::Carried>(std::move(request)));
    PopupManager::Instance->AddPopup(popup, PopupManager::PopupOpenMode::Immediate);
}

void NotEnoughUIHandler::PopupOpened(NotEnoughPopup& popup) {
    popups.emplace_back(&popup);
}

void NotEnoughUIHandler::PopupClosed(NotEnoughPopup& popup) {
    // Entries whose popup is gone are dropped as well. One left at the end would make `Topmost`
    // give null and hide the open popup beneath it.
    std::erase_if(popups, [&](const Ref<NotEnoughPopup>& open) { return !open || open.Get() == &popup; });
}

NotEnoughPopup* NotEnoughUIHandler::Topmost() const {
    return popups.empty() ? nullptr : popups.back().Get();
}

void NotEnoughUIHandler::UnlockChapterByWatchAd() {
    if (NotEnoughPopup* popup = Instance ? Instance->Topmost() : nullptr) popup->UnlockChapterByWatchAd();
}

void NotEnoughUIHandler::UnlockCarbyAds() {
    if (NotEnoughPopup* popup = Instance ? Instance->Topmost() : nullptr) popup->UnlockCarbyAds();
}

void NotEnoughUIHandler::WatchVideoButtonPressed() {
    if (NotEnoughPopup* popup = Instance ? Instance->Topmost() : nullptr) popup->WatchVideoButtonPressed();
}

void NotEnoughUIHandler::NornalIAPPurchased() {
    if (NotEnoughPopup* popup = Instance ? Instance->Topmost() : nullptr) popup->RefeshTheBackgroundIAPs();
}

void NotEnoughUIHandler::Refresh() {
    if (!Instance) return;
    // Walks a copy, because a refresh can lead to a popup closing, and `PopupClosed` would then
    // erase from the list during the loop. The test skips a popup that has gone in the meantime.
    for (const Ref<NotEnoughPopup>& popup : std::vector(Instance->popups))
        if (popup) popup->Refresh();
    LogError("REFRESH NOT ENOUGH COINS POP");
}
