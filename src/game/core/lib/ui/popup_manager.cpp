#include "game/core/lib/ui/popup_manager.h"

#include "engine/scene/templates.h"

void PopupCanvas::OnDestroy() {
    if (PopupManager::Instance) PopupManager::Instance->CanvasRemoved(*this);
    overlayRemoved.Raise();
}

void PopupCanvas::SetCanvas() {
    if (PopupManager::Instance) PopupManager::Instance->SetPopupCanvas(this);
}

void PopupCanvas::CanvasOverlayed(const PopupCanvas& /*newer*/) {
    // A list of covered canvases rather than a chain of listeners: a screen in the middle that goes first must not
    // hand the popups back to the one below while the newest is still up.
    if (PopupManager::Instance) PopupManager::Instance->coveredCanvases.push_back(this);
}

ui::Dialog* PopupManager::OpenDialog(std::string_view templateName, ui::DialogOptions options) {
    return ui::Dialog::Open(templateName, std::move(options));
}

ui::Dialog* PopupManager::MakeDialog(std::string_view templateName) {
    return ui::Dialog::Create(templateName);
}

void PopupManager::ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                             Action closed) {
    ui::ShowAlert(title, message, button, std::move(closed));
}

bool PopupManager::IsAlertShown() {
    return ui::IsAlertShown();
}

int PopupManager::DialogsShown() {
    return ui::Dialog::ShownCount();
}

void PopupManager::OnCreate() {
    Instance = this;
    Self().KeepAcrossLoads();
}

void PopupManager::Update() {
    if (hasActivePopup || popupQueue.empty() || !popupCanvas) return;
    const std::shared_ptr<PopupTemplate> next = std::move(popupQueue.front());
    popupQueue.pop_front();
    ShowPopup(*next);
}

Popup* PopupManager::AddPopup(std::shared_ptr<PopupTemplate> popup, PopupOpenMode openMode) {
    if (!popup) return nullptr;
    if (popup->isOverlay && popupCanvas) return &ShowPopup(*popup, openMode);
    if (hasActivePopup || openMode == PopupOpenMode::NextFrame || !popupQueue.empty() || !popupCanvas) {
        LogInfo("special offer popup popup Enqueue");
        popupQueue.push_back(std::move(popup));
        return nullptr;
    }
    LogInfo("special offer popup popup not active");
    return &ShowPopup(*popup, openMode);
}

void PopupManager::Close() {
    Popup* shown = !overlayQueue.empty() ? static_cast<Popup*>(overlayQueue.front().Get()) : currentPopup.Get();
    if (shown && shown->CurrentState() == Popup::State::Opened) {
        // One that holds on, as the lucky wheel does while it turns, stays the active popup: the screens under it
        // keep out of the back key's way until it has gone.
        if (!shown->CanClose()) return;
        shown->Close();
    }
    Reset();
}

void PopupManager::Reset() {
    popupQueue.clear();
    hasActivePopup = false;
}

void PopupManager::SetPopupCanvas(PopupCanvas* canvas) {
    if (canvas && popupCanvas && popupCanvas != canvas) popupCanvas->CanvasOverlayed(*canvas);
    popupCanvas = canvas;
    LogInfo("popup_canvas: " + (canvas ? canvas->screen : "null"));
}

Popup& PopupManager::ShowPopup(const PopupTemplate& popup, PopupOpenMode openMode) {
    const auto activate = [](Object& root) { root.SetActive(true); };
    Popup& shown = Instantiate(popup.build, popup.name, &popupCanvas->Self(), activate).Require<Popup>();
    // An overlay's priority is known once it is made: where it goes is told before it is told shown.
    if (auto* overlay = dynamic_cast<OverlayPopup*>(&shown)) {
        const auto isNotAbove = [&](const Ref<OverlayPopup>& other) {
            return other->Priority() <= overlay->Priority();
        };
        const auto at = std::ranges::find_if(overlayQueue, isNotAbove);
        const bool isImmediate = openMode == PopupOpenMode::Immediate && at == overlayQueue.end();
        LogInfo(isImmediate ? "special offer popup immediate" : "special offer popup not immediate");
        overlayQueue.insert(at, overlay);
    } else {
        currentPopup = shown;
    }
    LogInfo("special offer popup showed");
    shown.Init(popup.popupData);
    return shown;
}

void PopupManager::PopupEnabled() {
    ++popupCount;
    hasActivePopup = true;
}

void PopupManager::PopupDisabled(const Popup& popup) {
    hasActivePopup = --popupCount > 0;
    // Taken out wherever it stands: a closed overlay left at the front would keep the back key from the open ones.
    std::erase_if(overlayQueue, [&](const Ref<OverlayPopup>& overlay) { return !overlay || overlay.Get() == &popup; });
}

void PopupManager::CanvasRemoved(const PopupCanvas& canvas) {
    std::erase_if(coveredCanvases, [&](const Ref<PopupCanvas>& covered) { return !covered || covered == &canvas; });
    if (popupCanvas && popupCanvas != &canvas) return;
    SetPopupCanvas(nullptr);
    if (coveredCanvases.empty()) return;
    SetPopupCanvas(coveredCanvases.back().Get());
    coveredCanvases.pop_back();
}
