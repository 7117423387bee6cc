#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/constants/customise_options.h"

class Animator;
class ColorSpectrumPopup;
class NeonSpectrumPopup;
class PoliceDecalPopup;
class SegmentedControl;
namespace VNL::UI {
class ColorPicker;
}  // namespace VNL::UI
namespace ui {
class Button;
class Toggle;
}  // namespace ui

/// The customisation screen of the garage: beside the car on show, the kinds of option the car takes; one kind open
/// at a time with its palette, framed by the camera that suits it; the resets, the spectrum panels and the purchase
/// popups of the spectrum and the police livery. It stores no choice itself: the car's `CarCustomisation` does.
class CarCustomisationUI : public Component {
public:
    static inline Ref<CarCustomisationUI> instance;

    static constexpr Stored<int> colorSpectrumPopupShowIndexKey{"colorSpectrumPopupShowIndex", 0};
    static constexpr Stored<int> neonSpectrumPopupShowIndexKey{"neonSpectrumPopupShowIndex", 0};
    static constexpr Stored<int> policeDecalPopupShowIndexKey{"policeDecalPopupShowIndex", 0};

    Ref<Object> _CustomisePanel, _CustomiseOptionPanel, _CustomiseButtonsPanel, ButtonsPanel, ClearButtonPanel;
    Ref<ui::Button> ResetButton, ResetAllButton;
    Ref<Animator> LightControls;
    Ref<ui::Toggle> _color, _decal, _rim, _spoiler, _neon, _policeDecal;
    Ref<SegmentedControl> _ColorPallete, _DecalPallete, _RimPallete, _NeonPallete, _SpoilerPallete;
    Ref<Object> _SpectrumPenalGO, _NeonSpectrumPanelGO;
    Ref<Object> policeInfo;  ///< What the police kind shows in place of a palette.
    Ref<VNL::UI::ColorPicker> colorPicker;
    std::vector<Builder> colorSpectrumPopupPrefab, neonSpectrumPopupPrefab, policeDecalPopupPerfabs;
    Ref<Object> colorSpectrumParentPopupCanvas, neonSpectrumParentPopupCanvas, policeDecalParentPopupCanvas;
    Ref<ColorSpectrumPopup> colorSpectrumPopupRef;
    Ref<NeonSpectrumPopup> neonSpectrumPopupRef;
    Ref<PoliceDecalPopup> policeDecalPopupRef;
    int CurrentMode = static_cast<int>(CustomiseOptions::COLORS);  ///< 0 while the kind list shows.
    int currentOptionNumber = -1;
    /// The garage's own area and panels, which make room while a kind is open and come back with the garage's
    /// controls.
    Ref<Object> garageStage;
    std::vector<Ref<Object>> garagePanels;

    bool isShowingButtons() const;
    bool isShowingPanel() const;
    const CarRecord& CurrentCar() const { return _currentCar; }
    void SetCurrentCar(CarRecord car) { _currentCar = std::move(car); }
    int colorSpectrumPopupShowIndex() const { return colorSpectrumPopupShowIndexKey; }
    void SetColorSpectrumPopupShowIndex(int index) const;
    int neonSpectrumPopupShowIndex() const { return neonSpectrumPopupShowIndexKey; }
    void SetNeonSpectrumPopupShowIndex(int index) const;
    int policeDecalPopupShowIndex() const { return policeDecalPopupShowIndexKey; }
    void SetPoliceDecalPopupShowIndex(int index) const;

    // The kind list and the kinds.
    void ShowCustomiseOptions();
    void InitialiseCustomiseButtons();
    void ShowColorButtons(bool on);
    void ShowDecalButtons(bool on);
    void ShowRimButtons(bool on);
    void ShowSpoilerButtons(bool on);
    void ShowNeonButtons(bool on);
    void ShowPoliceDecal(bool on);

    // The spectrum panels.
    void ColorOptionClickedForColorSpectrum();
    void NeonOptionClickedForNeonSpectrum();
    void ShowColorSpectrumPanel();
    void ShowColorSpectrumPanelWithPurchase();
    void ShowColorSpectrumPurchasePopup();
    void CloseColorSpectrumPanel();
    void CloseColorSpectrumPanelOnly();
    void OpenColorPalletePanel();
    void ColorSpectrumPurchased();
    void ShowNeonSpectrumPanel();
    void ShowNeonSpectrumPanelWithPurchase();
    void ShowNeonSpectrumPurchasePopup();
    void CloseNeonSpectrumPanel();
    void CloseNeonSpectrumPanelOnly();
    void OpenNeonPalletePanel();
    void NeonSpectrumPurchased();
    void NeonColorPicked(Color color);
    /// The way back from a spectrum panel to its palette, as the back key takes it.
    void LeaveSpectrumPanel();

    // The police livery.
    void BackButtonFromPoliceDecal();
    void PoliceCarModApplied();
    bool PoliceDecalCloseByBackButton();

    // Unlocks and resets.
    void CustomOptionUnlocked(int optionIndex, CustomiseOptions customiseOption, CarPaintFinish::Type finishType);
    void ResetOptions(CustomiseOptions kind);
    void ResetAll();

    // The back key, the panels and the cameras.
    bool BackButtonPressed();
    void HideEntirePanel();
    void AddCarUIShowAndHide(bool isShow);
    void EnableFreeCam();
    void RevertBackCam();
    void PreviousCam();
    /// The garage framed its car with its own camera, as it does once a car is shown: a kind with a camera of its
    /// own takes it back.
    void CarFramed(bool classic);
    /// Puts the palette of a kind back on the car's choice after a video that did not pay.
    void SetPaletteSelection(int kind, int number);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// What differs between the kinds that open a palette.
    struct Kind;

private:
    void OpenKind(const Kind& kind);
    void FinishSelected(CarPaintFinish::Type finish);
    void ResetColor();
    SegmentedControl* PaletteOf(CustomiseOptions kind) const;
    void ShowPalette(const Ref<SegmentedControl>& palette, bool shown);
    void SelectSpectrum(SegmentedControl* palette, int spectrum);
    void ShowSpectrum(SegmentedControl* palette, const Ref<Object>& panel);
    void ListenToNeonPicker();
    template <class Popup>
    Ref<Popup> CreatePopup(const std::vector<Builder>& templates, const Ref<Object>& parent, int index,
                           void (CarCustomisationUI::*store)(int) const);
    void SetGarageLights(bool on);
    void HideGarageControls();

    CarRecord _currentCar;
    std::optional<int> recordedForReset;
};
