/*
 * Flies pooled icons from a start point to an end point in timed waves. Collect prepares the pool
 * and starts FlyIn, which paces the waves and calls SpawnOne for each icon. SpawnOne records a
 * flight whose shared flag is set by its tween on arrival, and Update returns landed icons to the
 * pool. Once spawning has finished and the last flight is gone, Update calls the completion
 * callback.
 */
#include "game/rewards/item_collector.h"

#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "engine/ui/node.h"
#include "game/theme/theme.h"

namespace {

constexpr float kIconWidth = 23.99f, kIconHeight = 25.39f;

}  // namespace

// An object without a frame gives zero, which is the layer's middle.
Vec2 ItemCollector::LocalPoint(Object& of) {
    ui::Frame& layer = Self().Require<ui::Frame>();
    ui::Frame* frame = of.Get<ui::Frame>();
    if (!frame) return {};
    // Offsets from the layer's middle, where an icon anchored there stands.
    return layer.ToLocal(frame->ScreenRect().Centre()) - layer.ToLocal(layer.ScreenRect().Centre());
}

void ItemCollector::Collect(Object& from, Object& to, std::function<void()> completionCallback) {
    Collect(LocalPoint(from), LocalPoint(to), std::move(completionCallback));
}

void ItemCollector::Collect(Vec2 from, Vec2 to, std::function<void()> completionCallback) {
    startPosition = from;
    endPosition = to;
    if (completionCallback) OnCollectionCompleted = std::move(completionCallback);
    Collect();
}

Object& ItemCollector::CreateIcon() {
    Object& icon = theme::Icon(Self(), itemPrefab).Float().Size(kIconWidth, kIconHeight);
    icon.SetLocalPosition({startPosition, 0});
    icon.SetLocalScale(Vec3(scaleFactor));
    return icon;
}

void ItemCollector::Collect() {
    // Idle icons of another item would fly as the wrong thing: a swapped icon starts a new pool.
    if (itemPool && poolPrefab != itemPrefab) {
        for (const Ref<Object>& idle : *itemPool) {
            if (idle) Destroy(*idle);
        }
        itemPool.reset();
    }
    if (!itemPool) {
        poolPrefab = itemPrefab;
        itemPool = std::make_unique<std::deque<Ref<Object>>>();
        // Only a first stock: SpawnOne makes more icons when the pool runs dry, and Update adds
        // those too once they land.
        for (int i = 0; i < spawnRate; ++i) {
            Object& icon = CreateIcon();
            icon.SetActive(false);
            itemPool->push_back(icon);
        }
    }
    durationElapsed = false;
    Start(FlyIn());
}

Routine ItemCollector::FlyIn() {
    // With 10 icons a wave waits 0.1 seconds before each, so it lasts about a second; a duration
    // of 2 gives waves 0 and 1.
    for (int wave = 0; static_cast<float>(wave) < duration; ++wave) {
        int count = spawnRate;
        if (isRandomSpawn) count = spawnRateMax > spawnRate ? Rng().Range(spawnRate, spawnRateMax) : spawnRate;
        if (count <= 0) continue;
        spawnDelay = 1.0f / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            co_await Seconds(spawnDelay);
            SpawnOne();
        }
    }
    durationElapsed = true;
}

void ItemCollector::SpawnOne() {
    Object* icon = nullptr;
    // A pooled icon may have been destroyed meanwhile, so dead references are dropped until a live
    // one turns up.
    while (itemPool && !itemPool->empty() && !icon) {
        icon = itemPool->front().Get();
        itemPool->pop_front();
    }
    if (icon) {
        icon->SetLocalPosition({startPosition, 0});
        icon->SetActive(true);
    } else {
        icon = &CreateIcon();
    }
    const float angle = Rng().Range(-burstSpread, burstSpread) * std::numbers::pi_v<float> / 180.0f;
    const float distance = Rng().Range(burstDistance / 2, burstDistance);
    const Vec2 from(icon->LocalPosition().x, icon->LocalPosition().y);
    // Angle 0 goes straight up, and a positive angle leans left.
    const Vec2 burst = from + Vec2(-std::sin(angle), std::cos(angle)) * distance;
    const float burstSeconds = burstSpeed > 0 ? 1.0f / burstSpeed : 0.0f;
    const float flightSeconds = speed > 0 ? 1.0f / speed : 0.0f;
    TweenLocalPosition(*icon, {burst, 0}, burstSeconds);
    // Shared between the tween's handler and the flight record: the handler only marks the
    // arrival, and Update alone removes flights from the list.
    auto arrived = std::make_shared<bool>(false);
    TweenLocalPosition(*icon, {endPosition, 0}, flightSeconds).Delay(burstSeconds).OnComplete({*this, [arrived] {
                                                                                                   *arrived = true;
                                                                                               }});
    activeTweens.push_back({*icon, arrived});
}

void ItemCollector::Update() {
    if (activeTweens.empty()) return;
    std::erase_if(activeTweens, [this](const Flight& flight) {
        // An icon destroyed in flight counts as landed; otherwise its flight would stay listed and
        // the run would never complete.
        if (!*flight.arrived && flight.icon) return false;
        if (Object* icon = flight.icon.Get()) {
            icon->SetActive(false);
            if (itemPool) itemPool->push_back(*icon);
        }
        return true;
    });
    // The early return on an empty list keeps this from running again on later frames.
    if (durationElapsed && activeTweens.empty() && OnCollectionCompleted) OnCollectionCompleted();
}

void ItemCollector::OnDestroy() {
    StopAllRoutines();
}

// Each icon bursts for 1/4 second and flies for 1/2.5, 0.65 seconds together.
void UseClaimFlight(ItemCollector& collector) {
    collector.spawnRate = collector.spawnRateMax = 10;
    collector.burstSpeed = 4;
    collector.burstDistance = 110;
    collector.burstSpread = 70;
    collector.speed = 2.5f;
    collector.scaleFactor = 1.7f;
}
