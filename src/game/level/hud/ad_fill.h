#pragma once

#include "engine/storage/stored.h"
#include "game/ads/ad_type.h"

/// How many second chances each kind of ad has paid for.
struct AdFill {
    using Store = Stored<std::vector<int>>;

    int videos = 0, others = 0;

    static AdFill Read(const Store& store, AdFill start) {
        const std::vector<int> counts = store;
        return counts.size() < 2 ? start : AdFill{counts[0], counts[1]};
    }

    static AdFill Count(const Store& store, AdType paidBy, AdFill start) {
        AdFill fill = Read(store, start);
        ++(paidBy == AdType::Rewarded_Video ? fill.videos : fill.others);
        store.Set({fill.videos, fill.others});
        return fill;
    }

    /// The word by which reports name the mix.
    std::string Word() const { return others < 1 ? "video" : videos < 1 ? "rv_to_interstitials" : "combine"; }
};
