/*
 * Animates a main texture by overriding "_MainTex_ST" on the renderer, with the scale in the first
 * two components and the offset in the last two.
 */
#include "game/device/rendering/texture_animation.h"

#include "engine/render/mesh_renderer.h"

void AnimatedTextures::Update() {
    MeshRenderer& renderer = Self().Require<MeshRenderer>();
    // Derived from the total time, not added up by frame: a speed of 0.5 gives an offset of 1.5
    // after 3 seconds.
    const Vec2 offset = Vec2(uvAnimationSpeedX, uvAnimationSpeedY) * static_cast<float>(clocks::Time());
    renderer.Overrides().SetVector("_MainTex_ST", Vec4(renderer.materials.at(0)->GetTextureScale("_MainTex"), offset));
}

void Tiled_Texture_Animation::OnStart() {
    mStartWait = mWaitBeforeStart;
    _size = 1.f / Vec2(_uvTieX, _uvTieY);
    _myRenderer = Self().Get<MeshRenderer>();
    if (!_myRenderer) return SetEnabled(false);
    mMaxFrames = _uvTieX * _uvTieY;
    if (mLoopStartFrame >= mMaxFrames) {
        LogInfo("mLoopStartFrame error!!");
        mLoopStartFrame = 0;
    }
    mFrameCntr = 0;
    Show(0);
}

void Tiled_Texture_Animation::Update() {
    mStartWait = std::max(0.f, mStartWait - clocks::DeltaTime());
    if (mStartWait > 0) return;
    const int tick = static_cast<int>(clocks::TimeSinceSceneLoad() * _fps) % mMaxFrames;
    // The tick only tells when to move on; the tile comes from mFrameCntr, which advances by one
    // even if a slow frame skipped several ticks.
    if (std::exchange(mLastCntr, tick) == tick) return;
    Show(mFrameCntr);
    if (++mFrameCntr >= mMaxFrames) mFrameCntr = mLoopStartFrame;
}

void Tiled_Texture_Animation::Show(int frame) {
    // On a sheet of 4 by 2, frame 1 gives column 1, row 1 and the offset (0.25, 0.5); frame 5
    // gives column 1, row 0 and (0.25, 1).
    iX = frame % _uvTieX;
    // The bottom row comes round to an offset of 1, which the texture's wrapping takes for 0.
    iY = (frame / _uvTieX + 1) % _uvTieY;
    _myRenderer->Overrides().SetVector("_MainTex_ST", Vec4(_size, _size.x * iX, 1 - _size.y * iY));
}
