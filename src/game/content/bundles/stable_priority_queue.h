#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace VNL::AssetBundleHandler {

/// A min-priority queue that keeps the order of arrival among equal priorities and holds each item once: an item
/// queued again keeps its first priority and place.
template <class T>
class StablePriorityQueue {
public:
    int Count() const { return static_cast<int>(items.size()); }
    /// The item that leaves next: the lowest priority, the earliest among equals. The queue must not be empty.
    const T& Head() const { return items.front().second; }
    T Dequeue() {
        T head = std::move(items.front().second);
        items.erase(items.begin());
        return head;
    }
    bool Contains(const T& item) const {
        return std::ranges::any_of(items, [&item](const auto& queued) { return queued.second == item; });
    }
    /// False, and nothing changes, when the item is queued already.
    bool EnqueueWithoutDuplicates(T item, int priority) {
        if (Contains(item)) return false;
        const auto place = std::ranges::upper_bound(items, priority, {}, &std::pair<int, T>::first);
        items.insert(place, {priority, std::move(item)});
        return true;
    }

    /// The items in the order they leave.
    std::vector<T> Items() const {
        std::vector<T> order;
        for (const auto& [priority, item] : items) order.push_back(item);
        return order;
    }

private:
    std::vector<std::pair<int, T>> items;  ///< In leaving order.
};

}  // namespace VNL::AssetBundleHandler
