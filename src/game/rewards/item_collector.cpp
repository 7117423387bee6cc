#include "game/rewards/item_collector.h"

#include "engine/base/random.h"
#include "engine/scene/tween.h"
#include "engine/ui/node.h"
#include "game/theme/theme.h"

namespace {

constexpr float kCoinSize = 44;
constexpr float kStagger = 0.06f;  ///< Seconds between two coins.
constexpr float kScatter = 36;     ///< Units around the start.

}  // namespace

Vec2 ItemCollector::LocalPoint(Object& of) {
    ui::Frame& layer = Self().Require<ui::Frame>();
    ui::Frame* frame = of.Get<ui::Frame>();
    if (!frame) return {};
    // Offsets from the layer's middle, where a coin anchored there stands.
    return layer.ToLocal(frame->ScreenRect().Centre()) - layer.ToLocal(layer.ScreenRect().Centre());
}

void ItemCollector::Collect(Object& from, Object& to, std::function<void()> done) {
    const Vec2 start = LocalPoint(from), end = LocalPoint(to);
    for (int i = 0; i < coins; ++i) {
        Object& coin = theme::Icon(Self(), icon, kCoinSize).Float();
        const Vec2 scattered = start + Vec2(Rng().Range(-kScatter, kScatter), Rng().Range(-kScatter, kScatter));
        coin.SetLocalPosition({scattered, 0});
        coin.SetLocalScale(Vec3(0.2f));
        const float delay = kStagger * static_cast<float>(i);
        TweenScale(coin, Vec3(1), 0.25f).Delay(delay).Easing(Ease::OutBack);
        Tween landing = TweenLocalPosition(coin, {end, 0}, seconds).Delay(delay + 0.25f).Easing(Ease::InCubic);
        const bool last = i == coins - 1;
        landing.OnComplete({*this, [&coin, last, done] {
                                Destroy(coin);
                                if (last && done) done();
                            }});
    }
}
