#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/promotion/cross/yoyo_cache.h"
#include "game/promotion/feature/feature_promotions.h"

/// Plays the level end's cached videos of other games. The game carries no video decoder, so no file is ever
/// prepared, and the level end moves on to the next slot instead.
class PromotionVideoPlayer : public Component {
public:
    static constexpr bool CanDecode() { return false; }
    void Prepare(const std::string& /*path*/) {}
    bool IsPrepared() const { return false; }
    void PlayLooping() {}
    TexturePtr Picture() const { return nullptr; }
};
