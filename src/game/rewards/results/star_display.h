#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One star of a result: lit when won, a socket when missed.
class StarIcon : public Component {
public:
    Ref<ui::Image> displayImage;  ///< Taken from its own object when it is created.
    std::string starAchieved, startNotAchieved;

    void OnCreate() override;
    ui::Image* starImage() const { return displayImage.Get(); }
    void ToggleStatus(bool achieved);
};

/// A row of stars lit up to the number won, each popping in after the one before it when `needAnim` is set.
class StarDisplay : public Component {
public:
    std::vector<Ref<StarIcon>> stars;  ///< Left to right.
    bool needAnim = false;
    float animDuration = 0.35f;  ///< Seconds, as is the delay.
    float baseDelay = 0;

    /// A count below 0 or above the number of icons is logged and changes nothing.
    void Set(int count);
};

/// How the stars of a result are earned: three rule lines for the kind of the event held, or for a passenger ride
/// when none is. The banner hides while it is open.
class OpenWorldStarsInfo : public Component {
public:
    Ref<Object> starsInfoPanel;
    Ref<ui::Text> info1Text, info2Text, info3Text;
    Ref<ui::Text> starCountText1, starCountText2, starCountText3;

    void OnEnable() override { ShowInfoPanel(false); }
    void OnDisable() override;
    /// The screen's info control opens it.
    void ShowInfoPanel(bool show);
    void CloseInfoPanel();
    void UpdateInfoText(bool shown);
    /// Reports the panel: "shown" as it opens, any other action word as it closes.
    void TriggerEvents(const std::string& action) const;
};
