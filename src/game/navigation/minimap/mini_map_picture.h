#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls.h"
#include "game/navigation/minimap/mini_map_view.h"

/// A map picture on the screen: what the map's camera draws, with the icons, the pointer and the car over it. On the
/// full map a tap chooses a destination and a drag pans.
class MiniMapPicture : public ui::Control {
public:
    Ref<MiniMapView> MiniMap;
    bool full = false;
    bool round = true;

    /// The world (x, z) at a point of the picture's own units, and back, as the map's camera sees them.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    /// Where the destination's pin stands, in the picture's own units from its middle; empty without a destination.
    ui::Rect PinRect() const;
    /// The tip of the destination's pin in the picture's own units: at the destination, or held inside the disc or
    /// the frame for one beyond it, and slid toward the middle off whatever `keepClear` holds. None without one.
    std::optional<Vec2> PinTip() const;
    /// The full map's buttons and notes that show, in the picture's own units: the pin never stands under one.
    std::vector<ui::Rect> keepClear;
    /// Whether this picture is the one the camera draws for.
    bool Shows() const { return MiniMap && MiniMap->isFullScreen == full; }

    void Paint(Painter& painter, const ui::Placement& placement) override;
    void Press(const ui::Touch& touch) override;
    void Drag(const ui::Touch& touch) override;
    void Release(const ui::Touch& touch) override;
    bool KeepsDrags() const override { return full; }
    /// A tap on the full map: the road under it becomes the destination while one may be chosen.
    void OnPointerClick(const ui::Touch& touch);

private:
    Vec2 Size() const;
    ui::Placement last;
    bool dragged = false;
};
