#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ui {
class Arrangement;
class Frame;
}  // namespace ui

/// Lays the event list out for the city being driven each time it opens: LA offers all three kinds, Washington
/// valet parking only, and each points to the other city, to visit it or to fetch it first.
class EventlistCustomizer : public Component {
public:
    /// The panel itself, for the HUD's events button.
    static inline Ref<EventlistCustomizer> instance;

    /// A city's layout of the list.
    struct CityLayout {
        float topMargin = 0;
        float spacing = 0;
        Vec2 bgPosition{0};
        Vec2 bgSize{0};
    };

    std::vector<Ref<Object>> objectsToDisableinLA, objectsToEnableinLA;
    std::vector<Ref<Object>> objectsToDisableinWashington, objectsToEnableinWashington;
    Ref<ui::Arrangement> verticalLayout;
    Ref<ui::Frame> bg;
    Ref<ui::Frame> container;
    Ref<Object> scrollView;
    Ref<Object> downloadMap, visitMap;
    float scrollDelay = 0.2f;  ///< Seconds that the LA list's scroll view is off after opening.
    /// In the list canvas's units: LA's four cards scroll in the taller panel, Washington's two fill a shorter one.
    CityLayout laLayout{6, 20, {0, 0}, {880, 600}};
    CityLayout washingtonLayout{24, 30, {0, -20}, {880, 500}};

    void OnCreate() override { instance = this; }
    void OnEnable() override;

private:
    void Apply(const CityLayout& layout, bool scrollsAgain);
    Routine ScrollDelay();
};

/// Builds the event list, hidden, on a canvas of its own: a card a kind with its drive button, and the way to the
/// other city.
Object& BuildEventList(Object& root);
