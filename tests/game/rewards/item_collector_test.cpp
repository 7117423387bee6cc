#include <map>

#include "engine/scene/object.h"
#include "engine/ui/frame.h"
#include "game/rewards/item_collector.h"
#include "game/rewards/item_manager.h"
#include "support/engine_test.h"

namespace {

/// Keeps one count per id; tells which manager was asked.
class Tally : public IItemManager {
public:
    mutable std::map<int, int> counts;
    void AddItem(int itemId, int count) override { counts[itemId] += count; }
    void RemoveItem(int itemId, int count) override { counts[itemId] -= count; }
    int GetItemCount(int itemId) const override { return counts[itemId]; }
};

TEST(ItemRegistryTest, TheFirstManagerWhoseRangeHoldsTheIdServesIt) {
    ItemManager registry;
    auto wallet = std::make_shared<Tally>(), other = std::make_shared<Tally>();
    registry.AddManager(wallet, 1000, 1002);
    registry.AddManager(other, 1002, 1005);  // Overlaps at 1002: the first one wins.
    registry.AddItem(1000, 5);
    registry.AddItem(1002, 3);
    registry.RemoveItem(1002, 1);
    registry.AddItem(1004, 7);
    registry.AddItem(999, 9);  // In no range: ignored.
    EXPECT_EQ(registry.GetItemCount(1000), 5);
    EXPECT_EQ(registry.GetItemCount(1002), 2);
    EXPECT_EQ(other->counts[1002], 0);
    EXPECT_EQ(registry.GetItemCount(1004), 7);
    EXPECT_EQ(registry.GetItemCount(999), 0);
    EXPECT_EQ(registry.GetItemCount(1006), 0);
    EXPECT_FALSE(wallet->counts.contains(999));
}

class ItemCollectorTest : public EngineTest {
protected:
    ItemCollector* collector = nullptr;

    void SetUp() override {
        LoadScene([this](Object& root) {
            Object& layer = root.AddChild("Fly");
            layer.Add<ui::Frame>();
            collector = &layer.Add<ItemCollector>();
        });
    }

    /// Runs until the callback has run once more, and then a second longer to see that it runs only once.
    int RunToEnd(int& calls) {
        const int before = calls;
        EXPECT_TRUE(RunUntil([&calls, before] { return calls > before; }, 10));
        RunFor(1);
        return calls;
    }
};

TEST_F(ItemCollectorTest, WavesBurstAndLandThenTheCallbackRunsOnce) {
    collector->duration = 2.5f;  // Three waves.
    collector->spawnRate = 4;
    collector->spawnRateMax = 4;
    collector->isRandomSpawn = true;  // Equal bounds spawn exactly `spawnRate`.
    int calls = 0;
    collector->Collect({-100, 0}, {100, 50}, [&calls] { ++calls; });
    EXPECT_EQ(collector->PoolSize(), 4u);
    RunFor(0.5f);
    EXPECT_FALSE(collector->durationElapsed);
    EXPECT_EQ(RunToEnd(calls), 1);
    EXPECT_TRUE(collector->durationElapsed);
    // Every icon of the run is idle again: four from the first fill plus those made while the pool was empty, fewer
    // than the twelve that flew, as landed ones were reused.
    const size_t afterFirst = collector->PoolSize();
    EXPECT_GT(afterFirst, 4u);
    EXPECT_LT(afterFirst, 12u);

    // A second run without a callback keeps the first one and reuses the idle icons.
    collector->Collect({0, 0}, {10, 10});
    EXPECT_EQ(RunToEnd(calls), 2);
    EXPECT_EQ(collector->PoolSize(), afterFirst);
}

}  // namespace
