#pragma once

#include <memory>
#include <vector>

#include "game/core/lib/item_data.h"

/// Hands each item id to the first manager whose range holds it. An id in no range is ignored.
class ItemManager {
public:
    static ItemManager& Instance() {
        static ItemManager registry;
        return registry;
    }

    /// The range includes both ends.
    void AddManager(std::shared_ptr<IItemManager> manager, int low, int high) {
        ranges.push_back({std::move(manager), low, high});
    }

    void AddItem(int itemId, int count) {
        if (IItemManager* manager = ManagerOf(itemId)) manager->AddItem(itemId, count);
    }
    void RemoveItem(int itemId, int count) {
        if (IItemManager* manager = ManagerOf(itemId)) manager->RemoveItem(itemId, count);
    }
    int GetItemCount(int itemId) const {
        const IItemManager* manager = ManagerOf(itemId);
        return manager ? manager->GetItemCount(itemId) : 0;
    }

private:
    struct Range {
        std::shared_ptr<IItemManager> manager;
        int low, high;
    };

    IItemManager* ManagerOf(int itemId) const {
        for (const Range& range : ranges) {
            if (itemId >= range.low && itemId <= range.high) return range.manager.get();
        }
        return nullptr;
    }

    std::vector<Range> ranges;
};
