#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace ui {
class Canvas;
class Frame;
}  // namespace ui

/// Lowers the resolution of the 3D picture, once a run.
class ScreenResManager : public Component {
public:
    static inline Ref<ScreenResManager> instance;

    bool useLowRes = true;
    float defaultResPercent = 0.07f;                     ///< A fraction of the screen's size.
    float lowResPercent = 0.07f, midResPercent = 0.07f;  ///< Kept for the scenes that set them; nothing reads them.

    /// A quality level chosen after this sets the picture's resolution again.
    void OnCreate() override;

private:
    Routine UpdateResolution(float fraction);
};

/// A canvas match that fits the whole reference size, whatever the screen's shape.
inline constexpr float kFitWholeReference = -1;

/// Chooses how the canvas on its object scales on very wide screens.
class SetCanvasBounds : public Component {
public:
    bool matchWidth = true, isForceMatchWidth = false, isAwakeCall = false;
    float matchValueNormal = 0, matchValueHDPhone = 0.5f;
    Ref<ui::Frame> panel;
    ui::Rect lastSafeArea{};  ///< The area applied last.

    void SetBoundValue();
    static ui::Rect GetSafeArea();
    void ApplySafeArea(const ui::Rect& rectangle);

    void OnCreate() override;
    void OnStart() override;
};

/// Moves or resizes its frame on a tablet. None of our screens needs it yet: their canvases fit the whole reference
/// size, so each layout holds from 4:3 to 21:9 without a tablet place of its own.
class IpadPositionChanger : public Component {
public:
    Ref<ui::Frame> position;  ///< Its own, taken when it starts.
    float xposition = 0, yposition = 0, width = 0, height = 0;
    bool setAnchorPosition = false;          ///< Changes the size instead of the position.
    bool isIngameNotificationPanel = false;  ///< Changes both.

    static bool IsTablet();

    void OnStart() override;
};

/// Logs the class of the screen's shape.
class IpadFitGameControls : public Component {
public:
    void OnStart() override;
};

/// Scales with a canvas how far a finger may wander before its tap becomes a drag.
class dpi : public Component {
public:
    Ref<ui::Canvas> panel;  ///< The object "Canvas" unless set.

    void SetDragThreshold() const;

    void OnStart() override;
};

/// Lifts the frame rate's cap: frames no longer wait for the display, and up to 120 are drawn a second.
class vsync_set : public Component {
public:
    static void SetVsync0_120FPS() {
        platform::SetVerticalSync(false);
        clocks::SetTargetFrameRate(120);
    }

    void OnStart() override { SetVsync0_120FPS(); }
};
