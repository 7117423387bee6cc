/*
 * Keeps the currency totals in the save and splits each spend between bought and earned amounts.
 * Every total is a kTotal over its own key, so reads go straight to the save and writes are
 * clamped. The three public functions hand their pair of totals to BookSpend; the spent totals are
 * not moved by them.
 */
#include "game/core/constants/bookkeeping.h"

#include <algorithm>

namespace VNLGameConstants {
namespace {

/// Lets a key be a template argument.
template <size_t length>
struct Literal {
    // The length counts the closing zero, so text can be read as a C string.
    constexpr Literal(const char (&literal)[length]) { std::copy_n(literal, length, text); }
    char text[length];
};

template <Literal key>
constexpr Computed<int> kTotal{[] { return prefs::GetInt(key.text); },
                               [](const int& total) { Stored<int>(key.text).Set(std::max(total, 0)); }};

// With 20 bought and 50 earned, a spend of 30 writes -10 to bought, which is stored as 0, takes
// the other 10 from earned, leaving 40, and answers "EARNED" because 20 < 50.
std::string BookSpend(int amount, const Computed<int>& boughtTotal, const Computed<int>& earnedTotal) {
    // Both are read before any write, because the last comparison needs the totals from before the
    // spend.
    const int bought = boughtTotal, earned = earnedTotal;
    boughtTotal = bought - amount;
    if (bought >= amount) return "BOUGHT";
    earnedTotal = earned - (amount - bought);
    return bought < earned ? "EARNED" : "BOUGHT";
}

}  // namespace

constinit const Computed<int> CoinsBought = kTotal<"CoinsBought">;
constinit const Computed<int> CoinsEarned = kTotal<"CoinsEarned">;
constinit const Computed<int> CoinsSpent = kTotal<"CoinsSpent">;
constinit const Computed<int> TotalBlueprintsBought = kTotal<"TotalBlueprintsBought">;
constinit const Computed<int> TotalBlueprintsEarned = kTotal<"TotalBlueprintsEarned">;
constinit const Computed<int> BlueprintsSpent = kTotal<"BlueprintsSpent">;
constinit const Computed<int> TotalKeysBought = kTotal<"TotalKeysBought">;
constinit const Computed<int> TotalKeysEarned = kTotal<"TotalKeysEarned">;
constinit const Computed<int> KeysSpent = kTotal<"KeysSpent">;

std::string IsCoinsBought(int amount) {
    return BookSpend(amount, CoinsBought, CoinsEarned);
}

std::string IsBlueprintsBought(int amount) {
    return BookSpend(amount, TotalBlueprintsBought, TotalBlueprintsEarned);
}

std::string IsKeysBought(int amount) {
    return BookSpend(amount, TotalKeysBought, TotalKeysEarned);
}

}  // namespace VNLGameConstants
