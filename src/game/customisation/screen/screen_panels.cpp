/*
 * Drives the customisation screen's panels, the strip of paint finishes and the "new" markers on
 * its buttons. The panel handler sets animator flags over several frames, then brings the finish
 * strip and the camera in line with the same direction. The strip animates its own position and
 * opacity with two tweens, and its group's `interactable` flag doubles as the record of whether it
 * is meant to be visible. A tap on a finish leaves through `onFinishSelected`. The markers listen
 * to game events only while enabled and check their state again at each event.
 */
#include "game/customisation/screen/screen_panels.h"

#include "engine/animation/animator.h"
#include "engine/scene/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/game_events.h"
#include "game/customisation/car_customisation_ui.h"
#include "game/customisation/screen/pricing_panel.h"

using PaintFinish = CarPaintFinish::Type;

// UIPanelDisplayHandler ----------------------------------------------------------------------------------------------

void UIPanelDisplayHandler::OnEnable() {
    BaseGarage::OnAddCarPanelEvent.Add(*this, &UIPanelDisplayHandler::showAddCarPanel);
}

void UIPanelDisplayHandler::OnDisable() {
    BaseGarage::OnAddCarPanelEvent.Remove(*this);
}

void UIPanelDisplayHandler::showAddCarPanel(bool isShow) {
    // The fade detector is off for as long as the add-car panel is up.
    if (fadeDetectGO) fadeDetectGO->SetActive(!isShow);
}

void UIPanelDisplayHandler::CloseVisiblePanels() {
    PricingPanel::Hide();
}

// The flags differ in sense: "Up", "Down" and "FadeIn" are set to send panels away, "Show" to
// bring one in, hence the mix of `toShow` and `!toShow`. The two waits stagger the animations over
// three frames.
Routine UIPanelDisplayHandler::Slide(bool toShow) {
    if (TopbarPanel) TopbarPanel->SetBool("Up", !toShow);
    if (CategoryScrollerPanel) CategoryScrollerPanel->SetBool("Down", !toShow);
    co_await NextFrame();
    if (CarCustomiseOptionPanel) CarCustomiseOptionPanel->SetBool("Show", toShow);
    if (CarCustomisePanel) CarCustomisePanel->SetBool("Down", !toShow);
    co_await NextFrame();
    if (FadePanel) FadePanel->SetBool("FadeIn", !toShow);

    // Looked up after the waits, so a screen that appeared or went away in those frames is seen as
    // it is now.
    const Ref<CarCustomisationUI> screen = CarCustomisationUI::instance;
    if (!screen) co_return;
    CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance();
    // The strip follows only while the paint toggle is on and the spectrum is not open; otherwise
    // it stays as it is.
    const bool spectrumShown = screen->_SpectrumPenalGO && screen->_SpectrumPenalGO->IsActive();
    if (finishes && screen->_color && screen->_color->IsOn() && !spectrumShown)
        toShow ? finishes->Show() : finishes->Hide();
    if (toShow) {
        screen->RevertBackCam();
    } else {
        screen->EnableFreeCam();
        PricingPanel::Hide();
    }
}

// CarPaintFinishOptionPanel ------------------------------------------------------------------------------------------

namespace {

// Positions of the strip along x; its y is left as laid out.
constexpr float kShownX = 0, kHiddenX = -300;
constexpr float kShowSeconds = 1, kHideSeconds = 0.2f;

struct FinishToggle {
    PaintFinish finish;
    Ref<ui::Toggle> CarPaintFinishOptionPanel::*toggle;
    const char* buttonName;
};

// The first row is also the fallback of `SetToggleOn`, so the order matters.
constexpr FinishToggle kFinishToggles[] = {
    {PaintFinish::GLOSSY, &CarPaintFinishOptionPanel::glossyOption, "Glossy"},
    {PaintFinish::METALLIC, &CarPaintFinishOptionPanel::metalOption, "Metallic"},
    {PaintFinish::CHROME, &CarPaintFinishOptionPanel::chromeOption, "Chrome"},
    {PaintFinish::MATTE, &CarPaintFinishOptionPanel::matteOption, "Matte"},
};

}  // namespace

// Starts transparent and untouchable, so `IsShown` is false from the start even though the object
// is active.
void CarPaintFinishOptionPanel::OnCreate() {
    _instance = *this;
    _thisCanvasGroup = Self().Get<ui::Group>();
    if (_thisCanvasGroup) {
        _thisCanvasGroup->alpha = 0;
        _thisCanvasGroup->interactable = false;
        _thisCanvasGroup->blocksTouches = false;
    }
}

void CarPaintFinishOptionPanel::Initialise() {
    Hide();
    for (const FinishToggle& row : kFinishToggles) {
        const Ref<ui::Toggle>& toggle = this->*row.toggle;
        if (toggle) toggle->SetOn(false);
    }
    for (const FinishToggle& row : kFinishToggles) {
        const Ref<ui::Toggle>& toggle = this->*row.toggle;
        if (!toggle) continue;
        // Clearing first lets `Initialise` run again without one tap raising `onFinishSelected`
        // twice.
        toggle->valueChanged.Clear();
        const PaintFinish finish = row.finish;
        const std::string name = row.buttonName;
        toggle->valueChanged.Add(*this, [this, finish, name](bool on) {
            // A toggle going off is no choice, so only the one going on is reported.
            if (!on) return;
            onFinishSelected.Raise(finish);
            VNLFirebaseEventsManager::ScreenButtonTap(name, "catalog");
        });
    }
}

// Both tweens start from the current values, not from the ends: a `Hide` that interrupts a `Show`
// at x = -120 slides on from -120 to -300. The running tweens are paused first, or old and new
// would write the same values in turn.
void CarPaintFinishOptionPanel::Slide(float x, float alpha, float seconds) {
    strip.Pause();
    fade.Pause();
    if (optionsPanel) {
        ui::Frame& frame = *optionsPanel;
        const float from = frame.Position().y;
        const float start = frame.Position().x;
        strip = TweenValue(*this, start, x, seconds, [&frame, from](float value) {
            frame.SetPosition({std::round(value), from});
        });
    }
    if (_thisCanvasGroup) {
        ui::Group& group = *_thisCanvasGroup;
        fade = TweenValue(*this, group.alpha, alpha, seconds, [&group](float value) { group.alpha = value; });
    }
}

void CarPaintFinishOptionPanel::Show() {
    // Hidden, its toggles must not stand over the garage's controls for the hit tests.
    Self().SetActive(true);
    Slide(kShownX, 1, kShowSeconds);
    if (_thisCanvasGroup) {
        _thisCanvasGroup->interactable = true;
        _thisCanvasGroup->blocksTouches = true;
    }
}

// Touches are refused at once, while the object stays active until the slide has had its time.
void CarPaintFinishOptionPanel::Hide() {
    Slide(kHiddenX, 0, kHideSeconds);
    if (_thisCanvasGroup) {
        _thisCanvasGroup->interactable = false;
        _thisCanvasGroup->blocksTouches = false;
    }
    After(kHideSeconds, [this] {
        // `Show` may have been called within the 0.2 seconds; it makes the group interactable
        // again, and this late step must then leave the strip active.
        if (_thisCanvasGroup && !_thisCanvasGroup->interactable) Self().SetActive(false);
    });
}

// During the slide out the object is still active, so the group's flag decides. Without a group,
// being active is enough.
bool CarPaintFinishOptionPanel::IsShown() const {
    return Self().IsActive() && (!_thisCanvasGroup || _thisCanvasGroup->interactable);
}

void CarPaintFinishOptionPanel::SetToggleOn(PaintFinish finish) {
    const auto row = std::ranges::find(kFinishToggles, finish, &FinishToggle::finish);
    // A finish without a row selects the first one, glossy.
    const Ref<ui::Toggle>& toggle = this->*(row == std::end(kFinishToggles) ? kFinishToggles[0] : *row).toggle;
    if (toggle) toggle->SetOn(true);
}

// Garage blips -------------------------------------------------------------------------------------------------------

void GarageBlipCustomisation::OnEnable() {
    GameEvents::OnGarageBlipCountChangeEvent.Add(*this, &GarageBlipCustomisation::ShowGOIfPossible);
    ShowGOIfPossible(garageBlipType);
}

void GarageBlipCustomisation::OnDisable() {
    GameEvents::OnGarageBlipCountChangeEvent.Remove(*this);
}

void GarageBlipCustomisation::ShowGOIfPossible(GarageBlipType type) {
    // The event names the kind whose count changed; markers of other kinds ignore it.
    if (type != garageBlipType) return;
    Self().SetActive(VNLGameConstants::GarageBlipForShow(type));
}

void GarageBlipColorFinishCustomisation::OnEnable() {
    GameEvents::OnCarFinishCountChangeEvent.Add(*this, &GarageBlipColorFinishCustomisation::ShowGOIfPossible);
    ShowGOIfPossible();
}

void GarageBlipColorFinishCustomisation::OnDisable() {
    GameEvents::OnCarFinishCountChangeEvent.Remove(*this);
}

void GarageBlipColorFinishCustomisation::ShowGOIfPossible() {
    Self().SetActive(VNLGameConstants::GarageBlipForColorFinishShow());
}
