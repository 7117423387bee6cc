#pragma once

#include <deque>
#include <vector>

#include "engine/ui/dialog.h"
#include "game/core/lib/ui/popup.h"

/// Sits on the canvas of a screen that shows popups. A screen loaded over another takes over until it goes away.
class PopupCanvas : public Component {
public:
    std::string screen;
    Signal<> overlayRemoved;

    explicit PopupCanvas(std::string screen = {}) : screen(std::move(screen)) {}

    void OnCreate() override { SetCanvas(); }
    void OnDestroy() override;
    void SetCanvas();
    /// Makes this canvas the target again once `newer`, and every canvas that came over it since, has gone, in
    /// whatever order they go.
    void CanvasOverlayed(const PopupCanvas& newer);
};

/// Shows ordinary popups one at a time, in the order asked, and overlays at once. It lasts for the run.
class PopupManager : public Component {
public:
    static constexpr int kPriority = -100;  ///< Before the canvases that register with it.
    enum class PopupOpenMode { Immediate, NextFrame };

    static inline Ref<PopupManager> Instance;

    /// A popup that has to wait is shown with the data that its template holds by then. While no screen has a
    /// `PopupCanvas`, every popup waits. A null template is ignored. Answers the popup shown now, an overlay too; null
    /// when it waits.
    Popup* AddPopup(std::shared_ptr<PopupTemplate> popup, PopupOpenMode openMode = PopupOpenMode::Immediate);
    /// Closes the foremost overlay, or else the open popup, and forgets those that wait. A popup that cannot close now
    /// is left open and active, and nothing is forgotten.
    void Close();
    /// Forgets the popups that wait.
    void Reset();

    /// Every modal window of the game opens here: a popup through `AddPopup`, a dialog through `OpenDialog`. A dialog
    /// is made from the template of that name, which the theme registers with its dialog as the look unless a screen
    /// prescribes its own. It shows at once, over whatever is open, and waits for no popup canvas.
    static ui::Dialog* OpenDialog(std::string_view templateName, ui::DialogOptions options = {});
    /// The same, still hidden, for a caller that fills it before it shows; null if there is no such template.
    static ui::Dialog* MakeDialog(std::string_view templateName);
    /// A message with one button in the theme's alert, over everything and across scene loads; the back key closes it
    /// too. A second alert while one is up is dropped.
    static void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                          Action closed = {});
    /// Also true in the frame in which it closed, so that the key that closed it does nothing else.
    static bool IsAlertShown();
    /// How many dialogs are showing.
    static int DialogsShown();

    bool HasActivePopup() const { return hasActivePopup; }
    /// The ordinary popup shown last; null once it is destroyed.
    Popup* GetCurrentPopup() const { return currentPopup.Get(); }
    PopupCanvas* GetPopupCanvas() const { return popupCanvas.Get(); }
    void SetPopupCanvas(PopupCanvas* canvas);

    void OnCreate() override;
    void Update() override;

private:
    friend class Popup;
    friend class PopupCanvas;

    Popup& ShowPopup(const PopupTemplate& popup, PopupOpenMode openMode = PopupOpenMode::NextFrame);
    void PopupEnabled();
    void PopupDisabled(const Popup& popup);
    void CanvasRemoved(const PopupCanvas& canvas);

    Ref<PopupCanvas> popupCanvas;
    std::vector<Ref<PopupCanvas>> coveredCanvases;  ///< The newest last.
    std::deque<std::shared_ptr<PopupTemplate>> popupQueue;
    std::vector<Ref<OverlayPopup>> overlayQueue;  ///< Highest priority first.
    Ref<Popup> currentPopup;
    int popupCount = 0;
    bool hasActivePopup = false;
    bool canvasOverlayed = false;  ///< Unused; `coveredCanvases` keeps the order.
};
