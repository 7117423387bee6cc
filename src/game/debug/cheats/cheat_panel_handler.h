#pragma once

#include "engine/scene/component.h"

namespace ui {
class Dropdown;
}

/// The developer panel that overrides the picture's quality level and stores a start-up choice for the ads. Its
/// creation step removes the quality panel and its own object, so a player never meets it; a developer scene shows
/// the panel through its operations.
class CheatPanelHandler : public Component {
public:
    /// The engine's quality levels, in order; the quality choice k from 1 selects level k - 1.
    static constexpr const char* kQualityLevels[] = {"Low", "Medium", "High", "Max"};
    static constexpr char kOverrideQualityKey[] = "EfrukCbcimxijVrrimoa26570";
    static constexpr char kAdsInitTypeKey[] = "WspsiFvaSrucFkdm65757";

    Ref<Object> displayQualityPanel, cheatPanel;
    Ref<ui::Dropdown> overrideQualityDropdown, adsInitTypeDropdown;

    /// 0 for no override.
    static int OverrideQuality();
    static void OverrideQuality(int level);
    static int AdsInitType();
    static void AdsInitType(int type);

    void OnClickPanelButton();
    void OnClickCloseButton();
    static void onValueChangedQuality(int level);
    static void OnValueChangedAdsInitType(int level);

    /// Sets the two dropdowns to the stored choices. A dropdown that changes runs its handler as a choice would, so
    /// the stored quality is put in force again.
    static void ShowStoredChoices(ui::Dropdown* quality, ui::Dropdown* adsInitType);

    void OnCreate() override;
    void OnEnable() override;
};
