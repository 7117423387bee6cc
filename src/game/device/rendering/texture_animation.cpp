#include "game/device/rendering/texture_animation.h"

#include "engine/render/mesh_renderer.h"

void AnimatedTextures::Update() {
    MeshRenderer& renderer = Self().Require<MeshRenderer>();
    const Vec2 offset = Vec2(uvAnimationSpeedX, uvAnimationSpeedY) * static_cast<float>(clocks::Time());
    renderer.Overrides().SetVector("_MainTex_ST", Vec4(renderer.materials.at(0)->GetTextureScale("_MainTex"), offset));
}

void Tiled_Texture_Animation::OnStart() {
    mStartWait = mWaitBeforeStart;
    if (!Self().Get<MeshRenderer>()) return SetEnabled(false);
    if (mLoopStartFrame >= _uvTieX * _uvTieY) {
        LogInfo("mLoopStartFrame error!!");
        mLoopStartFrame = 0;
    }
    Show(0);
}

void Tiled_Texture_Animation::Update() {
    mStartWait = std::max(0.f, mStartWait - clocks::DeltaTime());
    if (mStartWait > 0) return;
    const int frames = _uvTieX * _uvTieY;
    const int tick = static_cast<int>(clocks::TimeSinceSceneLoad() * _fps) % frames;
    if (std::exchange(mLastCntr, tick) == tick) return;
    Show(mFrameCntr);
    if (++mFrameCntr >= frames) mFrameCntr = mLoopStartFrame;
}

void Tiled_Texture_Animation::Show(int frame) {
    const Vec2 size = 1.f / Vec2(_uvTieX, _uvTieY);
    const Vec2 offset(size.x * (frame % _uvTieX), 1 - size.y * (frame / _uvTieX + 1));
    Self().Require<MeshRenderer>().Overrides().SetVector("_MainTex_ST", Vec4(size, offset));
}
