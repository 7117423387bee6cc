#pragma once

#include <memory>
#include <vector>

#include "game/store/not_enough_popup.h"

/// The one way in to the not-enough popup: every shortage of coins, keys or blueprints in the game comes here, and the
/// ad service reports the videos watched in the popup here. It lasts for the run.
class NotEnoughUIHandler : public Component {
public:
    using Request = std::shared_ptr<NotEnoughPopup::NotEnoughPopupData>;

    static constexpr char PopupPath[] = "UI/Popups/NotEnoughPopup";
    static constexpr char PopupPathOpenWorld[] = "UI/Popups/NotEnoughPopupOpenWorld";

    static inline Ref<NotEnoughUIHandler> Instance;

    std::shared_ptr<PopupTemplate> popupPrefab, popupPrefabOpenWorld;
    std::vector<Ref<NotEnoughPopup>> popups;  ///< Those open, in the order they opened.

    void OnCreate() override;

    /// Do nothing until the handler exists.
    static void ShowNotEnoughPopup(Request request);
    static void ShowNotEnoughPopup(const NotEnoughPopup::NotEnoughPopupData& request) {
        ShowNotEnoughPopup(std::make_shared<NotEnoughPopup::NotEnoughPopupData>(request));
    }
    static void ShowNotEnoughPopupOpenWorld(Request request);

    void PopupOpened(NotEnoughPopup& popup);
    void PopupClosed(NotEnoughPopup& popup);

    // These act on the topmost popup, if one is open.
    static void UnlockChapterByWatchAd();
    static void UnlockCarbyAds();
    static void WatchVideoButtonPressed();
    static void NornalIAPPurchased();
    /// Every open popup states its new shortage, or closes once there is none.
    static void Refresh();

private:
    void Show(const std::shared_ptr<PopupTemplate>& popup, Request request);
    NotEnoughPopup* Topmost() const;
};

/// Scenes may carry these two beside the handler; they hold nothing and do nothing.
class ShowNotEnoughCurrencyPopUp : public Component {};
class NotEnoughCoinPopupScript : public Component {};
