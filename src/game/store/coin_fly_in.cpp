/*
 * Sends coins from one UI object to another and reports when they are down. Collect converts both
 * ends into the frame's units, creates the coins and gives each a FlyAlong, which works out its
 * offset from its age at every Animate. Land waits out the whole flight, destroys the coins and
 * calls back.
 */
#include "game/store/coin_fly_in.h"

#include "engine/scene/tween.h"
#include "engine/ui/node.h"
#include "game/theme/theme.h"

void FlyAlong::Animate(ui::Placement& placement) const {
    const float progress = std::clamp((Age() - delay) / duration, 0.f, 1.f);
    const float eased = Eased(Ease::InOutCubic, progress);
    const float arc = 4 * progress * (1 - progress);  // A lift in the middle of the flight.
    // Opaque for the first 80% of the flight, then fading: at 0.9 the factor is 0.5.
    placement.tint.a *= progress >= 1 ? 0 : std::min(1.f, (1 - progress) * 5);
    placement.Nudge(by * eased + Vec2(0, 60 * arc), 0, 1 + 0.3f * arc);
}

void CoinFlyIn::Collect(const Ref<Object>& from, const Ref<Object>& to, std::function<void()> done) {
    auto* frame = Self().Get<ui::Frame>();
    ui::Frame* start = from ? from->Get<ui::Frame>() : nullptr;
    ui::Frame* end = to ? to->Get<ui::Frame>() : nullptr;
    if (!frame || !start || !end) {
        if (done) done();
        return;
    }
    const ui::Rect area = frame->ScreenRect();
    const float perUnit = area.Size().x / std::max(1.f, frame->LaidOutSize().x);  // Pixels a unit.
    const Vec2 origin = (start->ScreenRect().Centre() - area.Centre()) / perUnit;
    const Vec2 target = (end->ScreenRect().Centre() - area.Centre()) / perUnit;
    std::vector<Ref<Object>> flying;
    for (int i = 0; i < coins; ++i) {
        // A fixed scatter, not a random one: coin 0 starts at (-30, -20), coin 1 at (7, 3).
        const Vec2 scatter{static_cast<float>((i * 37) % 60 - 30), static_cast<float>((i * 23) % 40 - 20)};
        const ui::Node coin = ui::Picture(Self(), "flying_coin", theme::IconSprite("coin"))
                                  .Size(coinSize)
                                  .At(ui::kCentre, origin + scatter)
                                  .BlockTouches(false);
        FlyAlong& flight = coin->Add<FlyAlong>();
        // Taking the scatter off again brings every coin to the same point.
        flight.by = target - origin - scatter;
        flight.delay = spread * static_cast<float>(i);
        flight.duration = flightTime;
        flying.push_back(coin);
    }
    ++flights;
    Start(Land(std::move(flying), flightTime + spread * static_cast<float>(coins), std::move(done)));
}

Routine CoinFlyIn::Land(std::vector<Ref<Object>> flying, float seconds, std::function<void()> done) {
    co_await RealSeconds(seconds);
    // Lowered before the callback, so that IsFlying no longer counts this flight there.
    --flights;
    for (const Ref<Object>& coin : flying)
        if (coin) Destroy(*coin);
    if (done) done();
}
