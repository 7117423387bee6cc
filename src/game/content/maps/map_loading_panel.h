#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

namespace MapExtension::UI {

/// Greets the player on the way into a city, over the loading screen, with a bar that fills in a few seconds.
class MapLoadingPanel : public Component {
public:
    static constexpr const char* ResourcePath = "UI/Panels/MapLoadingPanel";
    static inline Ref<MapLoadingPanel> instance;

    Ref<ui::Text> titleText, messageText, percentageText, carDescriptionText;
    Ref<ui::Image> loadingBar, carImage;
    Ref<Object> panel, freeCarLable;
    float loadingAnimationDuration = 3;  ///< Seconds.

    /// The live panel, or a new one.
    static MapLoadingPanel& Instance();
    /// The first arrival in Washington also marks the map as cached.
    static void ShowArrival(const std::string& title, const std::string& message) {
        Instance().Show(true, title, message);
    }

    void OnCreate() override;
    void Show(bool shown, const std::string& title = {}, const std::string& message = {});
    void Dispose();

private:
    Routine Fill();
    void ShowCarHint(bool shown);
};

/// The panel's layout: the city's name, a line about it, the free car's hint, and the bar.
void BuildMapLoadingPanel(Object& root);

}  // namespace MapExtension::UI
