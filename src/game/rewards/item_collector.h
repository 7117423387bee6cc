#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

/// The fly-in of a collected reward: waves of small item icons burst out of a start point and fly into an end point
/// (a coin or key counter), then the completion callback runs once. It stands on a frame that covers the part of the
/// screen where they fly; its points are in that frame's space. Icons are pooled and reused across runs.
class ItemCollector : public Component {
public:
    std::string itemPrefab = "coin";  ///< The theme icon that flies; callers may swap it before a run.
    bool isRandomSpawn = false;       ///< Draw each wave's count between `spawnRate` and `spawnRateMax`.
    int spawnRate = 10;               ///< Icons per wave, and the pool's first size.
    int spawnRateMax = 10;            ///< Upper bound (exclusive) of the random count.
    float burstSpeed = 1;             ///< The burst lasts 1 / burstSpeed seconds.
    float burstDistance = 10;         ///< The burst goes between half this and this far.
    float burstSpread = 30;           ///< Degrees either side of straight up.
    float speed = 5;                  ///< The flight to the end point lasts 1 / speed seconds.
    float duration = 2;               ///< Waves are spawned while the wave counter is below it.
    float scaleFactor = 1;

    Vec2 startPosition, endPosition;
    bool durationElapsed = false;  ///< The run's spawning has finished.
    float spawnDelay = 0;          ///< Seconds between two icons of a wave.
    std::function<void()> OnCollectionCompleted;

    /// Flies from the middle of `from` to the middle of `to`. A run without a callback keeps the previous one.
    void Collect(Object& from, Object& to, std::function<void()> completionCallback = {});
    void Collect(Vec2 from, Vec2 to, std::function<void()> completionCallback = {});
    void Collect();
    void SetPrefab(const std::string& prefab) { itemPrefab = prefab; }

    void Update() override;
    void OnDestroy() override;

    /// Icons waiting in the pool.
    size_t PoolSize() const { return itemPool ? itemPool->size() : 0; }

private:
    struct Flight {
        Ref<Object> icon;
        std::shared_ptr<bool> arrived;
    };

    Vec2 LocalPoint(Object& of);
    Object& CreateIcon();
    Routine FlyIn();
    void SpawnOne();

    std::unique_ptr<std::deque<Ref<Object>>> itemPool;
    std::string poolPrefab;
    std::vector<Flight> activeTweens;
};

/// The flight of a claimed prize over a popup: two waves of ten icons, drawn larger, that burst well apart and each
/// land in their counter within two thirds of a second, so that the player sees a handful fly and not one stacked icon.
void UseClaimFlight(ItemCollector& collector);
