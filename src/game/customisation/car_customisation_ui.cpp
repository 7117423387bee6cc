/*
 * Drives the garage's customisation screen: the list of kinds, the palette of the kind that is
 * open, the spectrum panels with their purchase popups, resets, the back key and the camera.
 * ShowCustomiseOptions shows the list and wires its toggles; a toggle leads to OpenKind, which
 * takes a Kind row and connects palette, reset button and camera to the car, while the police
 * livery has its own path. CurrentMode holds the open kind, or 0 at the list, and decides which
 * camera view to return to. Handlers look up CarCustomisation::instance when they run, so they act
 * on the car present at that moment. Leaving a kind calls ApplyCustomOptions on the car.
 */
#include "game/customisation/car_customisation_ui.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/garage_events.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_camera_switcher.h"
#include "game/cars/links/vehicle_link.h"
#include "game/core/constants/prompts.h"
#include "game/core/lib/ui/color_picker.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/screen/color_pickers.h"
#include "game/customisation/screen/pricing_panel.h"
#include "game/customisation/screen/screen_panels.h"
#include "game/customisation/screen/segmented_control.h"
#include "game/customisation/screen/spectrum_popups.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "game/vehicle/cars.h"

using PaintFinish = CarPaintFinish::Type;
using Options = CustomiseOptions;
namespace keys = customisation_keys;

namespace {

// The delay between RevertBackCam and the return to the open kind's view.
constexpr float kCameraReturnSeconds = 3;

// A panel that was not assigned counts as hidden.
bool IsShown(const Ref<Object>& object) {
    return object && object->IsActive();
}

/// While the screen itself asks for the garage's camera.
bool framingDefault = false;

void DefaultCamera() {
    if (!GarageCameraSwitcher::instance) return;
    // CarFramed ignores framing signals while this is set. The flag covers only signals raised
    // during the call itself, so it is cleared straight afterwards.
    framingDefault = true;
    GarageCameraSwitcher::instance->SetProperDefaultCamera();
    framingDefault = false;
}

// These kinds look at one part of the car and need their view back after the garage reframes it;
// paint and neon are content with the garage's view.
bool HasOwnCamera(CustomiseOptions kind) {
    return kind == CustomiseOptions::DECALS || kind == CustomiseOptions::RIMS || kind == CustomiseOptions::SPOILERS;
}

// Takes the method as a pointer so that the check for a missing camera system is made in one
// place.
void UseCamera(void (CarCameraSystem::*enable)()) {
    if (const Ref<CarCameraSystem> cameras = CarCameraSystem::instance) ((*cameras).*enable)();
}

std::string NeonPickKey(const std::string& car) {
    // Holds where the picker's handle stood, not the colour; the colour is saved separately under
    // keys::SpectrumNeon.
    return car + "_NeonColor";
}

}  // namespace

/// What differs between the five kinds that open a palette.
struct CarCustomisationUI::Kind {
    // Serves as the row's identity, as the value of CurrentMode and as the bit tested in the car's
    // _modes.
    Options kind;
    const char* buttonName;  ///< Of "screen_button_tap".
    // A pointer to a member, so the constant rows can name a palette before any screen exists; it
    // is resolved against the screen in use.
    Ref<SegmentedControl> CarCustomisationUI::*palette;
    void (CarCustomisation::*click)(int);
    Signal<> CarCustomisation::*selected;  ///< None for paint, whose event carries the finish.
    bool (CarCustomisation::*applied)() const;
    void (CarCameraSystem::*camera)() = nullptr;  ///< None: the garage's own.
};

namespace {

using UI = CarCustomisationUI;

using CC = CarCustomisation;
using Cameras = CarCameraSystem;

// Paint frames the car with the garage's own camera.
const UI::Kind kPaint{Options::COLORS,         "paint", &UI::_ColorPallete,
                      &CC::ColorOptionClicked, nullptr, &CC::isColorApplied};
const UI::Kind kDecals{Options::DECALS,         "decals",           &UI::_DecalPallete,
                       &CC::DecalOptionClicked, &CC::DecalSelected, &CC::isDecalApplied,
                       &Cameras::EnableDecalCam};
const UI::Kind kRims{Options::RIMS,           "rims",           &UI::_RimPallete,
                     &CC::RimOptionClicked,   &CC::RimSelected, &CC::isRimApplied,
                     &Cameras::EnableWheelCam};
const UI::Kind kSpoilers{Options::SPOILERS,         "spoilers",           &UI::_SpoilerPallete,
                         &CC::SpoilerOptionClicked, &CC::SpoilerSelected, &CC::isSpoilerApplied,
                         &Cameras::EnableSpoilerCam};
// Neon names its view explicitly through CarCameraSystem, whereas paint, with no camera in its
// row, goes through the garage's camera switcher.
const UI::Kind kNeon{Options::NEONS,
                     "neon",
                     &UI::_NeonPallete,
                     &CC::NeonOptionClicked,
                     &CC::NeonSelected,
                     &CC::isNeonApplied,
                     &Cameras::EnableDefaultCamera};

// The police livery has no row, because it has no palette; loops over this list leave it alone and
// PaletteOf gives null for it.
const UI::Kind* const kKinds[] = {&kPaint, &kDecals, &kRims, &kSpoilers, &kNeon};

void SendScreenButtonTap(const char* buttonName) {
    AnalyticsEvent("screen_button_tap").Add("source", "garage").Add("button_name", buttonName).Send();
}

/// A stored rotation index is kept only while it names a template.
int RotationIndex(int index, size_t templates) {
    // With three templates, 2 stays 2 and 3 becomes 0. CreatePopup relies on this to wrap round
    // after the last template.
    return index >= 0 && index < static_cast<int>(templates) ? index : 0;
}

}  // namespace

// State.

bool CarCustomisationUI::isShowingButtons() const {
    return IsShown(_CustomiseButtonsPanel);
}

bool CarCustomisationUI::isShowingPanel() const {
    return IsShown(_CustomisePanel);
}

void CarCustomisationUI::SetColorSpectrumPopupShowIndex(int index) const {
    colorSpectrumPopupShowIndexKey = RotationIndex(index, colorSpectrumPopupPrefab.size());
}

void CarCustomisationUI::SetNeonSpectrumPopupShowIndex(int index) const {
    neonSpectrumPopupShowIndexKey = RotationIndex(index, neonSpectrumPopupPrefab.size());
}

void CarCustomisationUI::SetPoliceDecalPopupShowIndex(int index) const {
    policeDecalPopupShowIndexKey = RotationIndex(index, policeDecalPopupPerfabs.size());
}

SegmentedControl* CarCustomisationUI::PaletteOf(Options kind) const {
    for (const Kind* row : kKinds) {
        // Null covers both a kind without a row and a palette that was not assigned, so callers
        // need a single test.
        if (row->kind == kind) return (this->*row->palette) ? &*(this->*row->palette) : nullptr;
    }
    return nullptr;
}

void CarCustomisationUI::ShowPalette(const Ref<SegmentedControl>& palette, bool shown) {
    if (palette) palette->Self().SetActive(shown);
}

void CarCustomisationUI::SetPaletteSelection(int kind, int number) {
    if (SegmentedControl* palette = PaletteOf(static_cast<Options>(kind))) palette->SetSelectedIndex(number);
}

void CarCustomisationUI::SetGarageLights(bool on) {
    LogInfo(Format("CUSTOMISE --> garage lights {0}", on ? "on" : "off"));
    // The lights are switched through an animator parameter; without an animator the call changes
    // nothing.
    if (LightControls) LightControls->SetBool("isLightOn", on);
}

// Life.

void CarCustomisationUI::OnCreate() {
    instance = *this;
}

void CarCustomisationUI::OnEnable() {
    // Paired with the removals in OnDisable, so a disabled screen does not react to the garage's
    // signals.
    BaseGarage::OnAddCarPanelEvent.Add(*this, &CarCustomisationUI::AddCarUIShowAndHide);
    CarModels::framed.Add(*this, &CarCustomisationUI::CarFramed);
}

void CarCustomisationUI::OnDisable() {
    BaseGarage::OnAddCarPanelEvent.Remove(*this);
    CarModels::framed.Remove(*this);
}

void CarCustomisationUI::OnStart() {
    HideEntirePanel();
    if (CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance()) finishes->Initialise();
    // Searched by name only when no animator has been assigned yet.
    if (Object* lights = FindObject("Lights"); lights && !LightControls) LightControls = lights->Get<Animator>();
    if (_NeonSpectrumPanelGO) colorPicker = _NeonSpectrumPanelGO->GetInChildren<VNL::UI::ColorPicker>(true);
}

// The kind list.

void CarCustomisationUI::ShowCustomiseOptions() {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    // Without a car _currentCar keeps its earlier value; the other methods use it for names and
    // storage keys.
    if (car) _currentCar = car->thisCar;
    LogInfo(Format("CUSTOMISE --> kinds of {0}, mask {1}", _currentCar ? _currentCar->_CarName : "none",
                   _currentCar ? _currentCar->_CustomiseOption : 0));
    // A car whose option mask is 0 offers nothing to customise, so the panel stays hidden, as it
    // does with no car.
    SetShown(_CustomisePanel, _currentCar && _currentCar->_CustomiseOption != 0);
    SetShown(_CustomiseOptionPanel, true);
    // Toggles start off so that the next tap is a change to on, the only value the Show methods
    // act on.
    for (const Ref<ui::Toggle>& toggle : {_color, _decal, _rim, _spoiler, _neon, _policeDecal}) {
        if (toggle) toggle->SetOn(false);
    }
    if (ResetAllButton && car) SetShown(ResetAllButton, car->isAnyCustomisationApplied());
    SetShown(_CustomiseButtonsPanel, false);
    InitialiseCustomiseButtons();
    // Zero means no kind is open, so PreviousCam falls through to the default view and CarFramed
    // does nothing.
    CurrentMode = 0;
}

void CarCustomisationUI::InitialiseCustomiseButtons() {
    // With no car the mask is 0, and each toggle below is hidden.
    const int modes = CarCustomisation::instance ? CarCustomisation::instance->_modes : 0;
    struct Entry {
        Ref<ui::Toggle> UI::*toggle;
        Options kind;
        void (UI::*show)(bool);
    };
    static constexpr Entry kEntries[] = {
        {&UI::_color, Options::COLORS, &UI::ShowColorButtons},
        {&UI::_decal, Options::DECALS, &UI::ShowDecalButtons},
        {&UI::_rim, Options::RIMS, &UI::ShowRimButtons},
        {&UI::_spoiler, Options::SPOILERS, &UI::ShowSpoilerButtons},
        {&UI::_neon, Options::NEONS, &UI::ShowNeonButtons},
        {&UI::_policeDecal, Options::POLICE_DECAL, &UI::ShowPoliceDecal},
    };
    for (const Entry& entry : kEntries) {
        const Ref<ui::Toggle>& toggle = this->*entry.toggle;
        if (!toggle) continue;
        toggle->Self().SetActive((modes & static_cast<int>(entry.kind)) != 0);
        // This runs on each return to the list, so old handlers are dropped first; otherwise one
        // tap would open the kind several times.
        toggle->valueChanged.Clear();
        toggle->valueChanged.Add(*this, entry.show);
    }
    for (const Kind* kind : kKinds) ShowPalette(this->*kind->palette, false);
    SetShown(policeInfo, false);
    CloseColorSpectrumPanelOnly();
    SetShown(ResetButton, false);
}

// Opening a kind.

void CarCustomisationUI::HideGarageControls() {
    // The garage keeps the state of its own controls; only the area that holds them goes.
    SetShown(garageStage, false);
    for (const Ref<Object>& panel : garagePanels) SetShown(panel, false);
}

// Opens any kind that has a row. The order matters: the panels come first, then the palette's
// handler, then the stored selection that goes through that handler, and finally the signal that
// sets the reset button.
void CarCustomisationUI::OpenKind(const Kind& kind) {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    SendScreenButtonTap(kind.buttonName);
    SetShown(_CustomiseButtonsPanel, true);
    SetShown(_CustomiseOptionPanel, false);
    HideGarageControls();
    const Ref<SegmentedControl>& palette = this->*kind.palette;
    ShowPalette(palette, true);
    SetShown(ButtonsPanel, true);
    PricingPanel::Hide();
    CurrentMode = static_cast<int>(kind.kind);
    // With no car the panels are open, but nothing is wired to them.
    if (!car) return;

    // Set before the selection below, since that selection already reaches the car as a colour
    // click.
    if (kind.kind == Options::COLORS) car->Set_currentPaintMode(CarPaintMode::COLOR);
    if (palette) {
        // The palette outlives the visit, so handlers from an earlier opening are removed before a
        // new one is added.
        palette->valueChanged.Clear();
        const auto click = kind.click;
        palette->valueChanged.Add(*this, [this, click](int index) {
            if (const Ref<CarCustomisation> owner = CarCustomisation::instance) ((*owner).*click)(index);
        });
        // Clearing first makes the stored colour count as a change even if the palette still had
        // it selected, so the car and the cards are brought up to date.
        if (kind.kind == Options::COLORS) palette->SetSelectedIndex(-1);
        palette->SetSelectedIndex(car->StoredNumber(kind.kind));
    }
    if (kind.kind == Options::DECALS) {
        // Decal mode is entered only when a decal is stored; otherwise the car stays in the paint
        // mode it had.
        if (car->_decalNumber >= 0) car->Set_currentPaintMode(CarPaintMode::DECAL);
        // The decal is put on directly as well, so the car shows it whether or not the selection
        // above was a change. Without a palette, -1 takes decals off.
        car->SetDecalMaterial(palette ? palette->SelectedIndex() : -1);
    }

    const auto applied = kind.applied;
    // Asks the car each time, so the reset button appears only while this kind has something
    // applied.
    const auto showReset = [this, applied] {
        if (const Ref<CarCustomisation> owner = CarCustomisation::instance)
            SetShown(ResetButton, ((*owner).*applied)());
    };
    // Removing before adding keeps one subscription however often the kind is opened.
    if (kind.selected) {
        ((*car).*kind.selected).Remove(*this);
        ((*car).*kind.selected).Add(*this, showReset);
    } else {
        car->ColorSelected.Remove(*this);
        car->ColorSelected.Add(*this, showReset);
    }
    if (ResetButton) {
        ResetButton->clicked.Clear();
        const Options cleared = kind.kind;
        ResetButton->clicked.Add(*this, [this, cleared] {
            // Paint takes its own route because its number must be noted before it is cleared. The
            // other kinds clear the palette first and then the stored number.
            if (cleared == Options::COLORS) return ResetColor();
            if (SegmentedControl* own = PaletteOf(cleared)) own->SetSelectedIndex(-1);
            ResetOptions(cleared);
        });
    }

    if (kind.kind == Options::COLORS) {
        if (CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance()) {
            finishes->onFinishSelected.Clear();
            finishes->onFinishSelected.Add(*this, &CarCustomisationUI::FinishSelected);
            finishes->Show();
            finishes->SetToggleOn(car->CurrentFinish());
        }
    }
    // The garage is darkened for the neon; BackButtonPressed turns the lights on again.
    if (kind.kind == Options::NEONS) SetGarageLights(false);
    kind.camera ? UseCamera(kind.camera) : DefaultCamera();
    // Raised once by hand so the reset button gets its proper state now rather than at the first
    // selection.
    if (kind.selected)
        ((*car).*kind.selected).Raise();
    else
        car->ColorSelected.Raise(car->CurrentFinish());

    const GarageBlipType blip = kind.kind == Options::COLORS  ? GarageBlipType::ColorFinish
                                : kind.kind == Options::NEONS ? GarageBlipType::Neon
                                                              : GarageBlipType::None;
    if (blip != GarageBlipType::None) {
        // Counts openings up to three: 0, 1 and 2 are each raised by one, and a count of 3 is left
        // alone, so it does not grow without end.
        const int seen = VNLGameConstants::GarageBlipCountFor(blip);
        if (seen <= 2) VNLGameConstants::SetGarageBlipCountFor(blip, seen + 1);
    }
}

void CarCustomisationUI::FinishSelected(PaintFinish finish) {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    PricingPanel::Hide();
    if (!car) return;
    // The finish is only being tried here; the car's current finish does not change in this
    // method.
    car->selectedFinish = finish;
    if (_ColorPallete) {
        // A colour card is marked only for the finish the car really has. Under another finish no
        // card looks chosen until the player picks one.
        _ColorPallete->SetSelectedIndex(-1);
        if (finish == car->CurrentFinish()) _ColorPallete->SetSelectedIndex(car->_colorNumber);
    }
    car->ColorSelected.Raise(finish);
}

// Toggles also report being switched off, and that must not open anything; the same test guards
// the other kinds.
void CarCustomisationUI::ShowColorButtons(bool on) {
    if (on) OpenKind(kPaint);
}

void CarCustomisationUI::ShowDecalButtons(bool on) {
    if (on) OpenKind(kDecals);
}

void CarCustomisationUI::ShowRimButtons(bool on) {
    if (on) OpenKind(kRims);
}

void CarCustomisationUI::ShowSpoilerButtons(bool on) {
    if (on) OpenKind(kSpoilers);
}

void CarCustomisationUI::ShowNeonButtons(bool on) {
    if (on) OpenKind(kNeon);
}

void CarCustomisationUI::ShowPoliceDecal(bool on) {
    if (!on) return;
    SendScreenButtonTap("police_decals");
    SetShown(_CustomiseButtonsPanel, true);
    SetShown(_CustomiseOptionPanel, false);
    HideGarageControls();
    for (const Kind* kind : kKinds) ShowPalette(this->*kind->palette, false);
    SetShown(policeInfo, true);
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    // An unlocked livery goes straight on. A locked one gets the popup and is then put through the
    // same click behind it; backing out through BackButtonFromPoliceDecal takes it off again.
    if (car && car->isOptionUnlocked(0, Options::POLICE_DECAL)) {
        car->PoliceDecalOptionClicked(0);
    } else if (car) {
        // The old popup is closed before its reference is replaced, because afterwards nothing
        // here could reach it.
        if (policeDecalPopupRef) policeDecalPopupRef->Close();
        policeDecalPopupRef =
            CreatePopup<PoliceDecalPopup>(policeDecalPopupPerfabs, policeDecalParentPopupCanvas,
                                          policeDecalPopupShowIndex(), &UI::SetPoliceDecalPopupShowIndex);
        if (policeDecalPopupRef && _currentCar) policeDecalPopupRef->OpenPopup(*_currentCar);
        car->PoliceDecalOptionClicked(0);
    }
    PricingPanel::Hide();
    CurrentMode = static_cast<int>(Options::POLICE_DECAL);
    if (ResetButton) {
        ResetButton->clicked.Clear();
        ResetButton->clicked.Add(*this, [this] { ResetOptions(Options::POLICE_DECAL); });
    }
    SetShown(ResetButton, false);
    UseCamera(&CarCameraSystem::EnableDecalCam);
}

template <class Popup>
Ref<Popup> CarCustomisationUI::CreatePopup(const std::vector<Builder>& templates, const Ref<Object>& parent, int index,
                                           void (CarCustomisationUI::*store)(int) const) {
    // No templates means no popup; callers test the returned reference before opening it.
    if (templates.empty()) return {};
    // Shows the template at the stored index and stores the next one, so successive popups rotate.
    // With three templates, 0 shows the first and stores 1, and 2 shows the last and passes 3,
    // which the setter turns into 0.
    int shown = index;
    if (index >= 0 && index < static_cast<int>(templates.size())) {
        (this->*store)(index + 1);
    } else {
        shown = 0;
        (this->*store)(0);
    }
    Object& made = Instantiate(templates.at(static_cast<size_t>(shown)), "Popup", parent.Get());
    return Ref<Popup>(made.GetInChildren<Popup>(true));
}

// The spectrum panels.

void CarCustomisationUI::SelectSpectrum(SegmentedControl* palette, int spectrum) {
    // Cleared first, so that the selection really changes and the car takes the spectrum colour.
    if (!palette) return;
    palette->SetSelectedIndex(-1);
    palette->SetSelectedIndex(spectrum);
}

// The spectrum takes the place of the palette and the buttons, so both are hidden; the closing
// methods have to bring them back.
void CarCustomisationUI::ShowSpectrum(SegmentedControl* palette, const Ref<Object>& panel) {
    SetShown(panel, true);
    if (palette) palette->Self().SetActive(false);
    SetShown(ButtonsPanel, false);
}

void CarCustomisationUI::ColorOptionClickedForColorSpectrum() {
    if (CarCustomisation::instance) CarCustomisation::instance->ColorOptionClickedForColorSpectrum();
    PricingPanel::Hide();
}

void CarCustomisationUI::NeonOptionClickedForNeonSpectrum() {
    if (CarCustomisation::instance) CarCustomisation::instance->NeonOptionClickedForNeonSpectrum();
    PricingPanel::Hide();
}

void CarCustomisationUI::ShowColorSpectrumPanel() {
    SelectSpectrum(PaletteOf(Options::COLORS), CarCustomisation::ColorSpectrumIndex);
    // Records the spectrum as the car's colour. The variant with a purchase leaves this out, so
    // merely looking at the spectrum does not record it there.
    if (CarCustomisation::instance) CarCustomisation::instance->_colorNumber = CarCustomisation::ColorSpectrumIndex;
    ShowSpectrum(PaletteOf(Options::COLORS), _SpectrumPenalGO);
    if (CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance()) finishes->Hide();
}

// Shows the spectrum with the purchase popup over it. Once bought, ColorSpectrumPurchased runs
// ShowColorSpectrumPanel, which does record the choice.
void CarCustomisationUI::ShowColorSpectrumPanelWithPurchase() {
    SelectSpectrum(PaletteOf(Options::COLORS), CarCustomisation::ColorSpectrumIndex);
    ShowSpectrum(PaletteOf(Options::COLORS), _SpectrumPenalGO);
    if (CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance()) finishes->Hide();
    ShowColorSpectrumPurchasePopup();
}

void CarCustomisationUI::ShowColorSpectrumPurchasePopup() {
    // One popup at a time: the reference below is overwritten, so the old popup is closed while it
    // can still be reached.
    if (colorSpectrumPopupRef) colorSpectrumPopupRef->Close();
    colorSpectrumPopupRef =
        CreatePopup<ColorSpectrumPopup>(colorSpectrumPopupPrefab, colorSpectrumParentPopupCanvas,
                                        colorSpectrumPopupShowIndex(), &UI::SetColorSpectrumPopupShowIndex);
    if (colorSpectrumPopupRef) colorSpectrumPopupRef->OpenPopup();
}

// Returns to the paint palette in full, with the finish strip. It does not close the purchase
// popup, unlike the variant below.
void CarCustomisationUI::CloseColorSpectrumPanel() {
    SetShown(_SpectrumPenalGO, false);
    SetShown(ButtonsPanel, true);
    if (CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance()) finishes->Show();
    ShowPalette(_ColorPallete, true);
}

// Hides the spectrum and its popup but leaves palette and finish strip to the caller, as suits
// InitialiseCustomiseButtons, which has just hidden the palettes.
void CarCustomisationUI::CloseColorSpectrumPanelOnly() {
    SetShown(_SpectrumPenalGO, false);
    SetShown(ButtonsPanel, true);
    if (colorSpectrumPopupRef) colorSpectrumPopupRef->Close();
}

void CarCustomisationUI::OpenColorPalletePanel() {
    ShowPalette(_ColorPallete, true);
}

void CarCustomisationUI::ColorSpectrumPurchased() {
    // Listeners hear of the unlock before the spectrum is selected again, so that selection comes
    // after they have reacted.
    if (CarCustomisation::instance) CarCustomisation::instance->colorSpectrumUnlockedEvent.Raise();
    ShowColorSpectrumPanel();
    if (colorSpectrumPopupRef) colorSpectrumPopupRef->Close();
}

void CarCustomisationUI::ListenToNeonPicker() {
    if (!colorPicker) return;
    // Both ways of opening the neon spectrum come through here, possibly one after the other;
    // removing first keeps a pick from being handled twice.
    colorPicker->onColorPicked.Remove(*this);
    colorPicker->onColorPicked.Add(*this, &CarCustomisationUI::NeonColorPicked);
}

void CarCustomisationUI::ShowNeonSpectrumPanel() {
    ListenToNeonPicker();
    SelectSpectrum(PaletteOf(Options::NEONS), CarCustomisation::NeonSpectrumIndex);
    if (CarCustomisation::instance) CarCustomisation::instance->_neonNumber = CarCustomisation::NeonSpectrumIndex;
    const std::vector<float> stored = prefs::GetFloatArray(NeonPickKey(_currentCar ? _currentCar->_CarName : ""));
    // The saved position is exactly two numbers, x and y. An array of another size counts as
    // nothing saved and leaves the handle where it is.
    if (colorPicker && stored.size() == 2) colorPicker->SetPickerLocalPosition({stored[0], stored[1], 0});
    ShowSpectrum(PaletteOf(Options::NEONS), _NeonSpectrumPanelGO);
}

void CarCustomisationUI::ShowNeonSpectrumPanelWithPurchase() {
    ListenToNeonPicker();
    SelectSpectrum(PaletteOf(Options::NEONS), CarCustomisation::NeonSpectrumIndex);
    const std::vector<float> stored = prefs::GetFloatArray(NeonPickKey(_currentCar ? _currentCar->_CarName : ""));
    // Unlike the panel without a purchase, this one falls back to the picker's default colour when
    // the car has no saved position.
    if (colorPicker && stored.size() == 2)
        colorPicker->SetPickerLocalPosition({stored[0], stored[1], 0});
    else if (colorPicker)
        colorPicker->SetDefaultColor();
    ShowSpectrum(PaletteOf(Options::NEONS), _NeonSpectrumPanelGO);
    ShowNeonSpectrumPurchasePopup();
}

void CarCustomisationUI::ShowNeonSpectrumPurchasePopup() {
    if (neonSpectrumPopupRef) neonSpectrumPopupRef->Close();
    neonSpectrumPopupRef =
        CreatePopup<NeonSpectrumPopup>(neonSpectrumPopupPrefab, neonSpectrumParentPopupCanvas,
                                       neonSpectrumPopupShowIndex(), &UI::SetNeonSpectrumPopupShowIndex);
    if (neonSpectrumPopupRef) neonSpectrumPopupRef->OpenPopup();
}

void CarCustomisationUI::NeonColorPicked(Color color) {
    // The car shows the colour even when there is no _currentCar to save it for.
    if (CarCustomisation::instance) CarCustomisation::instance->SetNeonLightFromSpectrum(color, false);
    if (!_currentCar) return;
    const Vec2 at = colorPicker && colorPicker->picker ? Vec2(colorPicker->picker->LocalPosition()) : Vec2(0);
    // Position and colour are saved under two keys with the same car name: the first puts the
    // handle back, the second is what SetNeonLights reads. They must be written together, or
    // handle and glow would disagree next time.
    prefs::SetFloatArray(NeonPickKey(_currentCar->_CarName), {at.x, at.y});
    keys::WriteColor(keys::SpectrumNeon(_currentCar->_CarName), color);
}

void CarCustomisationUI::CloseNeonSpectrumPanel() {
    // Stops listening before the panel goes, so later picks no longer reach the car or the stored
    // values.
    if (colorPicker) colorPicker->onColorPicked.Remove(*this);
    SetShown(_NeonSpectrumPanelGO, false);
    ShowPalette(_NeonPallete, true);
    SetShown(ButtonsPanel, true);
    // Picks are written one by one without a flush; this one covers them all when the panel
    // closes.
    prefs::Flush();
    if (neonSpectrumPopupRef) neonSpectrumPopupRef->Close();
}

// Leaves the palette alone; LeaveSpectrumPanel opens it in a separate step.
void CarCustomisationUI::CloseNeonSpectrumPanelOnly() {
    SetShown(_NeonSpectrumPanelGO, false);
    SetShown(ButtonsPanel, true);
    if (neonSpectrumPopupRef) neonSpectrumPopupRef->Close();
}

void CarCustomisationUI::OpenNeonPalletePanel() {
    ShowPalette(_NeonPallete, true);
}

void CarCustomisationUI::NeonSpectrumPurchased() {
    // Same order as for paint: the unlock is announced, then the spectrum is selected and
    // recorded, and the popup closes last.
    if (CarCustomisation::instance) CarCustomisation::instance->neonSpectrumUnlockedEvent.Raise();
    ShowNeonSpectrumPanel();
    if (neonSpectrumPopupRef) neonSpectrumPopupRef->Close();
}

void CarCustomisationUI::LeaveSpectrumPanel() {
    if (IsShown(_SpectrumPenalGO)) {
        CloseColorSpectrumPanelOnly();
        OpenColorPalletePanel();
        // The spectrum hid the finish strip and closing it alone does not bring it back: without it the paint
        // palette would stand there with no way to change the finish until the kind is opened again.
        const Ref<CarCustomisation> car = CarCustomisation::instance;
        if (CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance()) {
            finishes->Show();
            if (car) finishes->SetToggleOn(car->CurrentFinish());
        }
        // The colour cards last drew themselves before the spectrum took the colour number; choosing the stored
        // colour again redraws them, or the colour they showed before would still look chosen beside the spectrum.
        if (car && _ColorPallete) {
            _ColorPallete->SetSelectedIndex(-1);
            _ColorPallete->SetSelectedIndex(car->_colorNumber);
        }
    } else if (IsShown(_NeonSpectrumPanelGO)) {
        // Neon has no finish strip to restore, so closing the panel and showing the palette is
        // enough.
        CloseNeonSpectrumPanelOnly();
        OpenNeonPalletePanel();
    }
}

// The police livery.

void CarCustomisationUI::BackButtonFromPoliceDecal() {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    // An unlocked livery belongs to the car and stays. A locked one was only tried on: its kits
    // are removed, and then the car's options are applied again to replace the livery's material.
    if (!car || car->isOptionUnlocked(0, Options::POLICE_DECAL)) return;
    car->ApplyPoliceCarMod(-1, false);
    car->ApplyCustomOptions(true);
}

void CarCustomisationUI::PoliceCarModApplied() {
    SetShown(ResetAllButton, true);
}

// True tells the caller that the key press was used up by closing the popup. The livery itself is
// not taken off here.
bool CarCustomisationUI::PoliceDecalCloseByBackButton() {
    if (!policeDecalPopupRef || !policeDecalPopupRef->IsShown()) return false;
    policeDecalPopupRef->Close();
    return true;
}

// Unlocks and resets.

void CarCustomisationUI::CustomOptionUnlocked(int optionIndex, Options customiseOption, PaintFinish) {
    // An unlocked livery is put on at once and its popup closed. For paint and neon only the
    // spectrum entries need work on this screen; other numbers and kinds pass without effect.
    switch (customiseOption) {
        case Options::POLICE_DECAL:
            if (CarCustomisation::instance) CarCustomisation::instance->PoliceDecalOptionClicked(optionIndex);
            if (policeDecalPopupRef && policeDecalPopupRef->IsShown()) policeDecalPopupRef->Close();
            return;
        case Options::NEONS:
            if (optionIndex == CarCustomisation::NeonSpectrumIndex) NeonSpectrumPurchased();
            return;
        case Options::COLORS:
            if (optionIndex == CarCustomisation::ColorSpectrumIndex) ColorSpectrumPurchased();
            return;
        default: return;
    }
}

void CarCustomisationUI::ResetColor() {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (_ColorPallete) _ColorPallete->SetSelectedIndex(-1);
    const int recorded = car ? static_cast<int>(car->_colorNumber) : -1;
    if (car) {
        // Paint has no "none": its reset state is colour 0 with the glossy finish, where the other
        // kinds use -1.
        car->selectedFinish = PaintFinish::GLOSSY;
        car->SetCurrentFinish(PaintFinish::GLOSSY);
        car->_colorNumber = 0;
        car->ApplyCustomOptions(false);
    }
    // Hands the earlier number to ResetOptions, which would otherwise read the 0 just written: a
    // reset from colour 5 is reported from 5, not from 0.
    recordedForReset = recorded;
    ResetOptions(Options::COLORS);
}

void CarCustomisationUI::ResetOptions(Options kind) {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (car) {
        // Each case notes the old number before clearing it, since the event at the end reports
        // what was removed.
        switch (kind) {
            case Options::COLORS:
                // The paint's own reset has cleared the number already and reports the one it had.
                currentOptionNumber = recordedForReset.value_or(car->_colorNumber);
                car->SetCurrentFinish(PaintFinish::GLOSSY);
                car->selectedFinish = PaintFinish::GLOSSY;
                car->_colorNumber = 0;
                if (CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance())
                    finishes->SetToggleOn(PaintFinish::GLOSSY);
                break;
            case Options::DECALS:
                currentOptionNumber = car->_decalNumber;
                car->_decalNumber = -1;
                car->SetDecalMaterial(-1);
                break;
            case Options::RIMS:
                currentOptionNumber = car->_rimNumber;
                car->_rimNumber = -1;
                car->SetRims(-1);
                break;
            case Options::SPOILERS:
                currentOptionNumber = car->_spoilerNumber;
                car->_spoilerNumber = -1;
                car->SetSpoiler(-1);
                break;
            case Options::NEONS:
                currentOptionNumber = car->_neonNumber;
                car->_neonNumber = -1;
                car->SetNeonLights(-1);
                break;
            case Options::POLICE_DECAL:
                currentOptionNumber = car->_policeDecalNumber;
                car->_policeDecalNumber = -1;
                break;
            default: break;
        }
    }
    // Used once and then emptied, so a later paint reset that does not come through ResetColor
    // reports the car's own number and not an old one.
    recordedForReset.reset();
    PricingPanel::Hide();
    SetShown(ResetButton, false);
    // Reported one higher than stored, so -1 for no option becomes 0 and option 2 becomes 3.
    if (const Cars* cars = car ? car->CarScript() : nullptr)
        VNLFirebaseEventsManager::ResetCustomisation(cars->carName, ToLower(EnumName(kind)), currentOptionNumber + 1);
}

void CarCustomisationUI::ResetAll() {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (_ColorPallete) _ColorPallete->SetSelectedIndex(-1);
    // Sets the numbers directly and applies them together at the end instead of calling
    // ResetOptions per kind, which would send an event for each.
    if (car) {
        car->selectedFinish = PaintFinish::GLOSSY;
        car->SetCurrentFinish(PaintFinish::GLOSSY);
        car->_colorNumber = 0;
        car->_decalNumber = -1;
        car->_policeDecalNumber = -1;
        car->_neonNumber = -1;
        car->_rimNumber = -1;
        car->_spoilerNumber = -1;
        car->ApplyCustomOptions(false);
    }
    SetShown(ResetAllButton, false);
    if (const Cars* cars = car ? car->CarScript() : nullptr)
        VNLFirebaseEventsManager::ResetAllCustomisation(cars->carName);
}

// The back key, the panels and the cameras.

bool CarCustomisationUI::BackButtonPressed() {
    if (!isShowingButtons()) return false;
    if (IsShown(_SpectrumPenalGO) || IsShown(_NeonSpectrumPanelGO)) {
        LeaveSpectrumPanel();
        return false;
    }
    // Closing the popup does not end the step: the tried livery comes off and the code goes on to
    // close the kind.
    if (policeDecalPopupRef && policeDecalPopupRef->IsShown()) {
        policeDecalPopupRef->Close();
        BackButtonFromPoliceDecal();
    }
    SetGarageLights(true);
    // CurrentMode still names the kind being left, so without the flag in DefaultCamera a framing
    // signal raised here would bring that kind's view back.
    DefaultCamera();
    if (CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance()) finishes->Hide();
    // The price bubble stands over the whole area, not inside the kind's: left alone it would go on pointing at an
    // option of the kind that has just closed.
    PricingPanel::Hide();
    ShowCustomiseOptions();
    // Applied again on leaving, so the car goes by its options and not by what was tried in the
    // palette.
    if (CarCustomisation::instance) CarCustomisation::instance->ApplyCustomOptions(false);
    return true;
}

// Touches the car, not the panels: its options are applied again, which OnStart uses to begin from
// a known look.
void CarCustomisationUI::HideEntirePanel() {
    if (CarCustomisation::instance) CarCustomisation::instance->ApplyCustomOptions(false);
}

// The argument tells whether the add-car panel is shown, so this panel does the opposite to keep
// the two from overlapping.
void CarCustomisationUI::AddCarUIShowAndHide(bool isShow) {
    SetShown(_CustomisePanel, !isShow);
}

void CarCustomisationUI::EnableFreeCam() {
    UseCamera(&CarCameraSystem::EnableFreeLookCamera);
    // Drops a return still pending from RevertBackCam, which would otherwise take the free camera
    // away in the middle of its use.
    Cancel(&CarCustomisationUI::PreviousCam);
}

void CarCustomisationUI::RevertBackCam() {
    // Restarts the wait instead of adding a second one: calls at 0 and 2 seconds give a single
    // return at 5.
    Cancel(&CarCustomisationUI::PreviousCam);
    After(kCameraReturnSeconds, &CarCustomisationUI::PreviousCam);
}

void CarCustomisationUI::CarFramed(bool) {
    // The garage frames a car it has just shown after the screen may have opened a kind; that kind keeps its view.
    if (framingDefault || !isShowingButtons() || !HasOwnCamera(static_cast<Options>(CurrentMode))) return;
    // Reuses the return path, which chooses the view from CurrentMode; only kinds accepted by
    // HasOwnCamera get this far.
    PreviousCam();
}

// Runs both from the timer and from CarFramed, so it reads CurrentMode at that moment: if the
// player has gone back to the list meanwhile, the default view is used.
void CarCustomisationUI::PreviousCam() {
    switch (static_cast<Options>(CurrentMode)) {
        case Options::SPOILERS: return UseCamera(&CarCameraSystem::EnableSpoilerCam);
        case Options::RIMS: return UseCamera(&CarCameraSystem::EnableWheelCam);
        case Options::DECALS: return UseCamera(&CarCameraSystem::EnableDecalCam);
        default: return DefaultCamera();
    }
}
