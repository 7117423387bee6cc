#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace ui {
class Text;
}

/// The notice shown for a while when a chosen destination is reached.
class DestinationReachedNotification : public Component {
public:
    static inline Ref<DestinationReachedNotification> instance;
    static constexpr float kShown = 7;  ///< Seconds.

    Ref<Object> notificationPanel;
    Ref<ui::Text> reachText;
    /// One is drawn at random for each arrival.
    std::array<std::string, 3> localisationKeys{"Destination.Reached.Text", "Destination.Reached2.Text",
                                                "Destination.Reached3.Text"};

    void OnCreate() override { instance = this; }
    void ShowLocalisationText();
    void DisableNotification();

private:
    Routine HideLater();
};
