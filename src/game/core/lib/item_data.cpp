/*
 * Looks up an item's picture by item id and position, giving an empty string when either is
 * unknown.
 */
#include "game/core/lib/item_data.h"

namespace VNL::Item::Data {

std::string ItemData::GetIcon(int iconId) const {
    return iconId >= 0 && iconId < std::ssize(icons) ? icons[iconId] : std::string();
}

ItemConfigSO::ItemConfigSO(const std::vector<ItemData>& items) {
    // `emplace` keeps the first item when two share an id.
    for (const ItemData& item : items) itemsDict.emplace(item.ItemId(), item);
}

std::string ItemConfigSO::GetIcon(int itemId, int iconId) const {
    const auto found = itemsDict.find(itemId);
    return found == itemsDict.end() ? std::string() : found->second.GetIcon(iconId);
}

}  // namespace VNL::Item::Data
