#pragma once

#include "engine/scene/component.h"

class LineRenderer;
class MiniMapView;

/// The route as a line on the minimap layer, over the map's plane: a dark rim under a bright band, as wide on the
/// screen at every zoom. It follows the points that route guidance draws for the minimap.
class MinimapRouteLine : public Component {
public:
    Ref<MiniMapView> map;

    void OnCreate() override;
    void LateUpdate() override;

private:
    Ref<LineRenderer> rim, band;
};
