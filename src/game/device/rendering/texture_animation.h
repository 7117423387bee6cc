#pragma once

#include "engine/scene/component.h"

/// Scrolls the main texture of the renderer on its object.
class AnimatedTextures : public Component {
public:
    float uvAnimationSpeedX = 1, uvAnimationSpeedY = 1;  ///< Texture widths a second.

    void Update() override;
};

/// Plays a sheet of tiles on the main texture of the renderer on its object, row by row from the top.
class Tiled_Texture_Animation : public Component {
public:
    int _uvTieX = 1, _uvTieY = 1;  ///< Tiles across and down.
    float _fps = 10;
    float mWaitBeforeStart = 0;  ///< Seconds.
    int mLoopStartFrame = 3;

    void OnStart() override;
    void Update() override;

private:
    void Show(int frame);

    float mStartWait = 0;
    int mFrameCntr = 0, mLastCntr = -1;
};
