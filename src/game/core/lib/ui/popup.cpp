/*
 * Keeps a popup's state and the manager's count in step with its object, and raises `popupClosed`
 * before destroying it.
 */
#include "game/core/lib/ui/popup.h"

#include "game/core/lib/ui/popup_manager.h"

void Popup::Close() {
    popupClosed.Raise();
    Destroy(Self());
}

void Popup::OnEnable() {
    currentState = State::Opened;
    if (PopupManager::Instance) PopupManager::Instance->PopupEnabled();
}

void Popup::OnDisable() {
    currentState = State::Closed;
    if (PopupManager::Instance) PopupManager::Instance->PopupDisabled(*this);
}
