#pragma once

#include <map>
#include <string>
#include <vector>

/// Keeps the counts of a range of item ids for the item registry.
class IItemManager {
public:
    virtual ~IItemManager() = default;
    virtual void AddItem(int itemId, int count) = 0;
    virtual void RemoveItem(int itemId, int count) = 0;
    virtual int GetItemCount(int itemId) const = 0;
};

namespace VNL::Item::Data {

struct ItemData {
    int itemId = 0;
    std::vector<std::string> icons;

    int ItemId() const { return itemId; }
    /// Empty for a position outside the list.
    std::string GetIcon(int iconId) const;
};

/// The data asset that gives each item its pictures.
class ItemConfigSO {
public:
    static constexpr char ResourcePath[] = "GameData/ItemConfig";

    explicit ItemConfigSO(const std::vector<ItemData>& items);
    /// Empty for an unknown item or position.
    std::string GetIcon(int itemId, int iconId) const;

private:
    std::map<int, ItemData> itemsDict;
};

}  // namespace VNL::Item::Data
