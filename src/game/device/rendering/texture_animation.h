#pragma once

#include "engine/scene/component.h"

class MeshRenderer;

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
    int iX = 1,
        iY = 1;  ///< The column, and the row counted from the top from 1 (the last row as 0), of the tile shown.
    int mMaxFrames = 1, mFrameCntr = 0, mLastCntr = -1;
    Vec2 _size{1};  ///< Of one tile, in texture widths.
    Ref<MeshRenderer> _myRenderer;
};
