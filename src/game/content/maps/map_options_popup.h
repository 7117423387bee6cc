#pragma once

#include "engine/ui/graphics.h"
#include "game/content/maps/city_map.h"
#include "game/core/lib/ui/popup.h"

namespace MapExtension::UI::Popups {

/// One city's card in the choice.
struct MapOptionPanelView {
    Ref<ui::Image> mapImage;
    Ref<Object> mapLable;  ///< "NEW" while the city has not been visited.
    Ref<ui::Image> carImage;
    Ref<ui::Text> mapInfoText;
    std::string ftue, normal;  ///< The city's pictures before its first visit and after; the first is shown.
};

/// The choice of city that free drive opens with. Washington is downloaded on first choice, behind the map's
/// dialogs, and the popup stays open under them.
class MapOptionsPopup : public OverlayPopup {
public:
    static constexpr const char* ResourcePath = kCityChoicePopupPath;
    static inline Ref<MapOptionsPopup> instance;

    Ref<Object> laMapButton, washingtonMapButton;
    MapOptionPanelView laPanelView, washingtonPanelView;
    Ref<Object> noInternetPopup;

    void OnCreate() override;
    void OnDisable() override;

    void OnMapOptionClicked(FreeDriveCity map);
    void SetActiveNoInternetPopup(bool shown);
    void OnClickNoInternetPopupOkay() { SetActiveNoInternetPopup(false); }
    /// For testers: goes into Washington as a finished download would, without downloading it.
    void LoadwashingtonCHeat() { OnWashingtonDownloaded(); }

private:
    void FillPanels();
    void OnWashingtonDownloaded();
};

void BuildMapOptionsPopup(Object& root);

}  // namespace MapExtension::UI::Popups
