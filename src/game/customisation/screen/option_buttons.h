#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/cars/catalogue/option_pricing.h"
#include "game/core/constants/customise_options.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class Segment;

/// Shows one option's lock, what it costs and its tier label: under every option button and the upsell's option
/// display.
class CustomOptionStatus : public Component {
public:
    enum class ShowLabelType { None, CustomisationOptionOnly, CustomOptionType, CustomOptionTypeOnly, Max };

    /// One label row: the tier it stands for, and for which kind and finish.
    struct Labels {
        ::CustomOptionType LabelType = ::CustomOptionType::NONE;
        CustomiseOptions CustomiseOption = CustomiseOptions::COLORS;
        CarPaintFinish::Type FinishType = CarPaintFinish::Type::GLOSSY;
        std::string Image;  ///< A sprite; empty leaves the label's own.
        Color tint = kWhite;
        std::string Text;  ///< A text key.
    };

    Ref<Object> Locked, Unlocked;
    Ref<Object> OnlyVideoOption, VideoOption, CoinsOption, KeysOption, BlueprintsOption;
    Ref<ui::Text> OnlyVideoValue, VideoValue, CoinsValue, KeysValue, BlueprintValue;
    Ref<Object> Label;
    Ref<ui::Image> LabelImage;
    Ref<ui::Text> LabelText;
    ShowLabelType showLabelType = ShowLabelType::CustomisationOptionOnly;
    std::vector<Labels> LabelImages;

    void OnCreate() override;
    void SetStatus(bool isLocked, CustomiseOptions custOption, int currentOpNumber, const CustomOptionPricing& pricing,
                   CarPaintFinish::Type finishType);

private:
    void ShowLabel(CustomiseOptions custOption, CustomOptionType tier, CarPaintFinish::Type finishType);
};

/// An option of a palette: what it looks like, whether it is locked and what it costs. A tap on a locked one opens the
/// pricing panel, or starts the one video that unlocks it; choosing it is the palette's business.
class CustomOptionButton : public Component {
public:
    static inline int clickedIndex = -1;  ///< The last locked option tapped; -1 for none.

    Ref<Object> Selected;
    Ref<ui::Button> button;

    bool IsSelected();
    bool IsLocked() const { return _isLocked; }
    int OptionIndex();
    CustomOptionStatus* OptionStatus();

    virtual void UpdateCustomOptionButton();
    virtual void OnButtonClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool _isSelected = false;
    bool _isLocked = false;
    int _index = 0;

private:
    Ref<CustomOptionStatus> _optionStatus;
    bool lookedUpStatus = false;
};

/// The priced buttons of the five palettes; what differs between them is in a table of kinds.
class PricedOptionButton : public CustomOptionButton {
public:
    struct Kind;

    void UpdateCustomOptionButton() override;
    void OnButtonClick() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit PricedOptionButton(const Kind& kind) : kind(kind) {}
    /// The finish whose lock and price the button shows: GLOSSY but for colours.
    virtual CarPaintFinish::Type Finish() const { return CarPaintFinish::Type::GLOSSY; }
    virtual void ShowLook(int number) = 0;
    virtual void Subscribe();
    virtual void RememberTap() {}

    const Kind& kind;
};

class ColorCustomOptionButton : public PricedOptionButton {
public:
    static inline CarPaintFinish::Type _finishTypeOnClick = CarPaintFinish::Type::GLOSSY;

    Ref<ui::Image> ColorImage, FinishOverlay;
    CarPaintFinish::Type selectedFinishType = CarPaintFinish::Type::GLOSSY;

    ColorCustomOptionButton();

protected:
    CarPaintFinish::Type Finish() const override { return selectedFinishType; }
    void ShowLook(int number) override;
    void Subscribe() override;
    void RememberTap() override { _finishTypeOnClick = selectedFinishType; }
};

class DecalCustomOptionButton : public PricedOptionButton {
public:
    Ref<ui::Image> DecalImage;
    DecalCustomOptionButton();

protected:
    void ShowLook(int number) override;
};

class RimCustomOptionButton : public PricedOptionButton {
public:
    Ref<ui::Image> RimImage, RimImageBig;
    RimCustomOptionButton();

protected:
    void ShowLook(int number) override;
};

class SpoilerCustomOptionButton : public PricedOptionButton {
public:
    Ref<ui::Image> SpoilerImage;
    SpoilerCustomOptionButton();

protected:
    void ShowLook(int number) override;
};

class NeonCustomOptionButton : public PricedOptionButton {
public:
    Ref<ui::Image> NeonImage;
    NeonCustomOptionButton();

protected:
    void ShowLook(int number) override;
};

/// The free colour's button of the paint or neon palette: it shows only whether the spectrum is unlocked, which is
/// bought in the spectrum popups.
class SpectrumCustomOptionButton : public CustomOptionButton {
public:
    Ref<ui::Text> VideoCountText;
    Ref<Object> UnlockedGO, LockedGO;

    void UpdateCustomOptionButton() override;
    void UpdateCustomOptionButtonSpecturm();
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit SpectrumCustomOptionButton(CustomiseOptions kind) : kind(kind) {}
    void Refresh(bool fromUnlock);

    CustomiseOptions kind;
};

class ColorSpectrumCustomOptionButton : public SpectrumCustomOptionButton {
public:
    ColorSpectrumCustomOptionButton() : SpectrumCustomOptionButton(CustomiseOptions::COLORS) {}
};

class NeonSpectrumCustomOptionButton : public SpectrumCustomOptionButton {
public:
    NeonSpectrumCustomOptionButton() : SpectrumCustomOptionButton(CustomiseOptions::NEONS) {}
};

/// One customisation option offered by the upsell screens: its picture, its price and its tier. The offered option
/// always shows as locked.
class CarCustomOptionDisplay : public Component {
public:
    Ref<ui::Image> customImage;
    std::string defaultImage;  ///< The sprite `customImage` had when last initialised.
    Ref<ui::Image> colorOverlayImage;
    Ref<Object> carNeonGO, carSpoilerGO, carRimGO, carPoliceDecalGO;
    Ref<ui::Image> carNeonImage, carSpoilerImage, carRimImage, carRimBigImage;
    Color emptyImage{1, 1, 1, 0};
    Ref<CustomOptionStatus> customOptionStatus;

    void Init(CustomiseOptions customiseOptions, int optionIndex, CarPaintFinish::Type finishType);
    void ResetTheButtonUIForTesting();
};
