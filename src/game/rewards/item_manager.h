#pragma once

#include <memory>
#include <vector>

#include "game/core/lib/item_data.h"

/// Hands each item id to the first manager whose range holds it. An id in no range is ignored.
class ItemManager : public IItemManager {
public:
    static ItemManager& Instance() {
        static ItemManager registry;
        return registry;
    }

    /// The range includes both ends.
    void AddManager(std::shared_ptr<IItemManager> manager, int low, int high) {
        itemManagers.push_back(std::move(manager));
        idRanges.push_back({low, high});
    }

    void AddItem(int itemId, int count) override {
        if (IItemManager* manager = ManagerOf(itemId)) manager->AddItem(itemId, count);
    }
    void RemoveItem(int itemId, int count) override {
        if (IItemManager* manager = ManagerOf(itemId)) manager->RemoveItem(itemId, count);
    }
    int GetItemCount(int itemId) const override {
        const IItemManager* manager = ManagerOf(itemId);
        return manager ? manager->GetItemCount(itemId) : 0;
    }

    /// A range of item ids, both ends included.
    struct ItemIDRange {
        int low = 0, high = 0;
        int Low() const { return low; }
        int High() const { return high; }
        bool IsInRange(int value) const { return low <= value && value <= high; }
    };

private:
    IItemManager* ManagerOf(int itemId) const {
        for (size_t k = 0; k < idRanges.size(); ++k) {
            if (idRanges[k].IsInRange(itemId)) return itemManagers[k].get();
        }
        return nullptr;
    }

    // Entry k of the ranges belongs to manager k, in registration order.
    std::vector<std::shared_ptr<IItemManager>> itemManagers;
    std::vector<ItemIDRange> idRanges;
};
