#pragma once

#include <algorithm>
#include <cstdint>

/// The working copy of the wallet. The preference store stays the record of truth: start-up loads this from it.
struct PlayerRecord {
    /// An amount that stays within its bounds.
    class Counter {
    public:
        static constexpr int kMaximum = 2'000'000'000;

        int Amount() const { return amount; }
        void Set(int64_t value) { amount = static_cast<int>(std::clamp<int64_t>(value, 0, kMaximum)); }
        void Add(int change) { Set(int64_t{amount} + change); }

    private:
        int amount = 0;
    };

    Counter coins;
    Counter bluePrints;
    Counter keys;
};
