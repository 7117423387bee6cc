#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace promotions {
/// TODO(promotion): the list of other games and the store page. Screens hide their ways to them until then.
inline bool AreAvailable() {
    return false;
}
}  // namespace promotions

/// TODO(promotion): downloading the cross-promotion media.
namespace VNLYoYocaching {
inline bool yoyoLoaded = false;
}

/// TODO(promotion): the feature promotions.
namespace FeaturePromoHandler {
inline std::vector<int> EventsPromoLevels{4};  ///< The lessons at whose end one shows.
}

/// TODO(promotion): video decoding; until then no file ever gets prepared.
class PromotionVideoPlayer : public Component {
public:
    void Prepare(const std::string& /*path*/) {}
    bool IsPrepared() const { return false; }
    void PlayLooping() {}
    TexturePtr Picture() const { return nullptr; }
};
