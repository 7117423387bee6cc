#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/enum_names.h"
#include "engine/storage/stored.h"

/// How a price is paid.
NAMED_ENUM(PriceOptions, VIDEO, KEY, COINS, BLUEPRINT, IAP)

/// Pays an in-game price in one currency.
class ICurrencyPurchaser {
public:
    virtual ~ICurrencyPurchaser() = default;
    /// True when the price was paid; false, with the wallet untouched, when it was not.
    virtual bool Purchase(int price) = 0;
};

class CoinPurchaser : public ICurrencyPurchaser {
public:
    bool Purchase(int price) override;
};

class KeyPurchaser : public ICurrencyPurchaser {
public:
    bool Purchase(int price) override;
};

class BlueprintPurchaser : public ICurrencyPurchaser {
public:
    bool Purchase(int price) override;
};

/// Pays with one rewarded video, which counts as a price of 1.
class VideoPurchaser : public ICurrencyPurchaser {
public:
    NAMED_ENUM(VideoPlacement, NONE, CUSTOMISE_COLOR, CUSTOMISE_DECAL, CUSTOMISE_NEON, CUSTOMISE_RIM, CUSTOMISE_SPOILER,
               CUSTOMISE_POLICE_DECAL, MAX)
    /// Whether it paid, and how much: 1 for a watched video.
    using Result = Callback<bool, int>;

    /// How the videos that paid were served: rewarded videos, then interstitials shown in their place.
    static constexpr Stored<std::vector<int>> videoAdFill{"video_pur_AdFill"};

    /// Videos are paid only through the form below.
    bool Purchase(int) override { return false; }
    void Purchase(int price, VideoPlacement placement, Result purchaseResult);

    /// Sets the placement's flag and gives its ad placement name; `ResetConstants` clears the flag.
    static std::string SetConstants(VideoPlacement placement);
    static void ResetConstants(VideoPlacement placement);
};

/// The purchasers by `PriceOptions`; there is none for `IAP`.
namespace CurrencyPurchaser {

bool Purchase(PriceOptions option, int price);
void PurchaseByVideo(int price, VideoPurchaser::VideoPlacement placement, VideoPurchaser::Result purchaseResult);

}  // namespace CurrencyPurchaser
