#pragma once

#include <vector>

#include "engine/base/callback.h"

/// An event with any number of listeners. Raising calls a snapshot of them in the order added, so listeners may add,
/// remove and raise again. Duplicates are allowed; a listener whose owner is gone is dropped.
template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) { Insert(std::move(listener), false); }
    void Add(auto& owner, auto target) { Add(Listener(owner, std::move(target))); }

    /// Adds a listener that is part of a scene's layout and survives `Clear`.
    void Bind(Listener listener) { Insert(std::move(listener), true); }
    void Bind(auto& owner, auto target) { Bind(Listener(owner, std::move(target))); }

    /// Removes the newest listener of that owner and method.
    void Remove(const Owner& owner, MethodId method) {
        for (size_t i = entries.size(); i-- > 0;) {
            if (!entries[i].listener.BelongsTo(owner) || !entries[i].listener.Calls(method)) continue;
            entries.erase(entries.begin() + i);
            return;
        }
    }
    /// Removes every listener of that owner.
    void Remove(const Owner& owner) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.listener.BelongsTo(owner); });
    }
    void Clear() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.bound; });
    }

    bool HasListeners() const {
        for (const Entry& entry : entries) {
            if (entry.listener) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const std::vector<Entry> snapshot = entries;
        for (const Entry& entry : snapshot) entry.listener(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Listener listener;
        bool bound;
    };

    void Insert(Listener listener, bool bound) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.listener; });
        entries.push_back({std::move(listener), bound});
    }

    std::vector<Entry> entries;
};
