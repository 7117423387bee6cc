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

    /// A city's layout of the list, in units of a 1920 by 1080 screen; the panel's position is its middle, from the
    /// middle of that screen's foot. A taller screen centres those 1080 rows.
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
    /// LA's four cards fill the screen and scroll; Washington's two sit in a lower panel, under its city's banner.
    /// Washington's panel stands higher and taller than its single card once needed: with the passengers' card
    /// beside the valet one, the old panel ran off the bottom of the screen.
    CityLayout laLayout{6, 20, {0, 512}, {1900, 1020}};
    CityLayout washingtonLayout{142, 30, {0, 470}, {1900, 900}};
    /// The height of the screen that the layouts are given for.
    static constexpr float kLayoutHeight = 1080;

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    /// Lays the panel out; `scrollsAgain` also puts the list back at its top and pauses its scrolling a moment.
    void Apply(const CityLayout& layout, bool scrollsAgain);

private:
    /// The list's top margin and the spacing of its cards.
    void SetSpacing(const CityLayout& layout);
    /// The panel's place and size; `scrollsAgain` as for `Apply`.
    void PlacePanel(const CityLayout& layout, bool scrollsAgain);
    /// Layout units to the units of the list's canvas.
    float ToCanvas() const;
    Routine ScrollDelay();
};

/// Builds the event list, hidden, on a canvas of its own: a card a kind with its drive button, and the way to the
/// other city.
Object& BuildEventList(Object& root);
