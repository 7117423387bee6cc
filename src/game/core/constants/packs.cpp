/*
 * Derives pack ownership from stored flags and the store's answer, and reads a number out of a
 * price text. Ownership is worked out afresh on each read, the bigger packs counting towards the
 * combo. The versions depend on that result, so they follow a change of ownership at once.
 */
#include "game/core/constants/packs.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace VNLGameConstants {
namespace {

/// A pack that is also sold as a special offer, which has a flag of its own.
struct Pack {
    Stored<bool> flag, offerFlag;
    Stored<float> version;

    bool IsGranted() const { return flag || offerFlag; }
    // Both flags are written, since `IsGranted` accepts either: clearing one alone could leave the
    // pack owned.
    void Grant(bool owned) const {
        flag = owned;
        offerFlag = owned;
    }
};

constexpr Pack kAllInOne{{"AllInOnePurchased"}, {"SPECIAL_OFFER_7Purchased"}, {"AllInOnePurchasedVersion"}};
constexpr Pack kCombo{{"ComboPurchased"}, {"SPECIAL_OFFER_8Purchased"}, {"ComboPurchasedVersion"}};

// Reading hides the version while the pack is not owned, but writing stores it regardless, so the
// order of setting version and ownership does not matter.
template <const Pack& pack, const Computed<bool>& owned>
constexpr Computed<float> kVersionIfOwned{[] { return owned ? pack.version.Get() : 0.f; },
                                          [](const float& version) { pack.version = version; }};

}  // namespace

bool VIPPackPurchased() {
    return vipPackInStore();
}

constinit const Computed<bool> AllInOnePurchased{[] { return kAllInOne.IsGranted(); },
                                                 [](const bool& owned) { kAllInOne.Grant(owned); }};
// Writing reaches only the combo's own flags: after writing false, this still reads true for an
// owner of a bigger pack.
constinit const Computed<bool> ComboPurchased{
    [] { return VIPPackPurchased() || kAllInOne.IsGranted() || kCombo.IsGranted(); },
    [](const bool& owned) { kCombo.Grant(owned); }};
constinit const Computed<float> AllInOnePurchasedVersion = kVersionIfOwned<kAllInOne, AllInOnePurchased>;
constinit const Computed<float> ComboPurchasedVersion = kVersionIfOwned<kCombo, ComboPurchased>;

double ConvertCurencyText(const std::string& price) {
    std::string spaced = price;
    // Other characters become spaces that separate the numbers: "$ 1,299.50" leaves "1,299.50",
    // which is parsed without its comma as 1299.5.
    std::ranges::replace_if(
        spaced,
        [](char letter) {
            return !Contains("0123456789.,", {&letter, 1});
        },
        ' ');
    std::vector<std::string> numbers = Split(spaced, ' ');
    // A lone point is what an abbreviation leaves: "Rs. 99" gives "." and "99", and only the
    // second is kept.
    std::erase_if(numbers, [](const std::string& part) { return part.empty() || part == "."; });
    if (numbers.size() != 1) {
        LogWarning(Format("No one price in \"{0}\": {1} numbers", price, numbers.size()));
        return 0;
    }
    const std::optional<double> value = ParseDouble(Replace(numbers[0], ",", ""));
    if (!value) LogWarning(Format("The price \"{0}\" is not a number", price));
    return value.value_or(0);
}

}  // namespace VNLGameConstants
