#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/core/constants/customise_options.h"

class SegmentedControl;
namespace ui {
class Button;
}
namespace VNL::UI {
class ColorPicker;
}

/// Previews every customisation option on the car on show, without prices, unlocks or anything stored: one toggle
/// a kind of option, a row of segments for the option's number, a reset, four finishes and the show cameras.
class CarCustomisationTester : public Component {
public:
    Ref<SegmentedControl> OptionControl;
    Ref<VNL::UI::ColorPicker> SpoilerColorPicker;
    Ref<ui::Button> ResetButton;
    Ref<Object> FinishOptions;
    std::optional<CustomiseOptions> CurrentMode;                 ///< None until a mode is entered.
    int currentColorNumber = 0;                                  ///< The colour tapped last.
    CarPaintFinish::Type finish = CarPaintFinish::Type::GLOSSY;  ///< The finish that the colours are shown in.

    void SetColorOption(bool flag);
    void SetDecalOption(bool flag) { EnterWhen(flag, CustomiseOptions::DECALS); }
    void SetRimOption(bool flag) { EnterWhen(flag, CustomiseOptions::RIMS); }
    void SetNeonOption(bool flag) { EnterWhen(flag, CustomiseOptions::NEONS); }
    void SetSpoilerOption(bool flag) { EnterWhen(flag, CustomiseOptions::SPOILERS); }

    void SetGlossyFinish(bool flag) { SetFinish(flag, CarPaintFinish::Type::GLOSSY); }
    void SetMetalFinish(bool flag) { SetFinish(flag, CarPaintFinish::Type::METALLIC); }
    void SetChromeFinish(bool flag) { SetFinish(flag, CarPaintFinish::Type::CHROME); }
    void SetMatteFinish(bool flag) { SetFinish(flag, CarPaintFinish::Type::MATTE); }

    /// Takes the option of that kind off the car; colours stay.
    void ResetOptions(CustomiseOptions kind);

    void EnableFreeCam();
    /// Goes back to the mode's own camera 2 s later.
    void RevertBackCam();
    void PreviousCam();

private:
    /// A kind of option: what its segments and the reset button do, and its camera.
    struct Mode;
    static const Mode kModes[];
    void EnterWhen(bool flag, CustomiseOptions kind);
    void Enter(const Mode& mode);
    void SetFinish(bool flag, CarPaintFinish::Type finish);
    void ShowColor(int number);

    // What the segments and the reset button do in each mode.
    void TapColor(int number);
    void TapDecal(int number);
    void TapRim(int number);
    void TapNeon(int number);
    void TapSpoiler(int number);
    void ResetDecals() { ResetOptions(CustomiseOptions::DECALS); }
    void ResetRims() { ResetOptions(CustomiseOptions::RIMS); }
    void ResetNeons() { ResetOptions(CustomiseOptions::NEONS); }
    void ResetSpoilers() { ResetOptions(CustomiseOptions::SPOILERS); }
};
