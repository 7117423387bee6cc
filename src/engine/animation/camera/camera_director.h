#pragma once

#include "engine/animation/camera/virtual_camera.h"

/// Gives the `Camera` of its object the view of the foremost virtual camera on a layer that it shows, blending from
/// one to the next. The first one is cut to. It runs after `LateUpdate`, when bodies stand where they are drawn.
class CameraDirector : public Component {
public:
    bool useUnscaledTime = false;

    bool IsBlending() const { return blendLength > 0; }
    /// Also true while a blend is about to begin.
    bool IsChanging() const;
    VirtualCamera* LiveCamera() const { return live.Get(); }

    void OnEnable() override;
    void OnDisable() override;

    /// Advances every running director; the frame loop calls it.
    static void StepAll();

private:
    VirtualCamera* Foremost() const;
    float BlendTimeTo(const VirtualCamera& next) const;
    void Step();
    void SwitchTo(VirtualCamera& next);

    Ref<VirtualCamera> live;
    Ref<VirtualCamera> outgoing;  ///< Unset when the blend starts from a frozen shot.
    Shot from;
    Shot shown;
    float blendAge = 0;
    float blendLength = 0;  ///< Seconds; 0 between blends.
};
