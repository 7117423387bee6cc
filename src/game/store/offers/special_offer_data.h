#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

/// The special-offer document: timed, discounted packs configured remotely, each with its own pictures, texts, price
/// and end time. Plain records, read from JSON in which booleans are 1 or 0 and counts may be quoted.
struct SpecialOfferDataModel {
    struct Reward {
        enum class RewardType { BLUEPRINT = 0, CAR = 1, COIN = 2, KEY = 3 };
        RewardType type = RewardType::COIN;
    };
    struct Consumable : Reward {
        int count = 0;
        std::string icon;  ///< The name of its picture in the service's table.
    };
    struct NonConsumable : Reward {
        std::string name;  ///< For a car, the car's name.
    };
    struct ImageAsset {
        int ver = 0;
        std::string name;  ///< Its key in the picture table, its file name and its version key.
        std::string url;   ///< Relative to the document's `asset_url`.
    };

    struct SpecialOffer {
        bool is_enabled = false;
        int ver = 0;
        int layout = 0;  ///< Which view template shows it.
        int offer_perc = 0;
        std::string name;      ///< Prefix of its picture and text keys; "starter_pack" marks a starter pack.
        std::string end_time;  ///< "2021-10-22T23:59", local time.
        std::string offer_iap_id;
        std::string offer_value;      ///< Its price text.
        std::string original_iap_id;  ///< The regular pack behind the offer, at its full price.
        std::string original_value;
        std::vector<Consumable> rewards_c;
        std::vector<Consumable> rewards_c_strike_out;
        std::optional<std::vector<NonConsumable>> rewards_nc;  ///< Absent differs from empty.
        std::vector<ImageAsset> images;

        /// An end time that does not parse lies in the past.
        DateTime GetEndTime() const;
        /// Seconds to the end by the rewards' world clock; it has time left while this is above 0.
        double GetTimeLeft() const;
        bool HasTimeLeft() const { return GetTimeLeft() > 0; }
        /// "car_X,coin_5000": the analytics text of the rewards.
        std::string GetRewardsString() const;
        std::string GetStrikeOutRewardsString() const;
    };

    bool is_enabled = false;
    int ver = 0;  ///< 0 makes the document unusable.
    int disp_count = 0;
    std::string asset_url;
    std::vector<ImageAsset> common_assets;
    std::vector<SpecialOffer> offers;  ///< In the popup's rotation order.
    std::string loc_asset;             ///< The downloadable text table of the offers' texts.

    /// None for a text that is no such document, of any version.
    static std::optional<SpecialOfferDataModel> Read(const std::string& text);
    /// The document that ships with the game. Its offers have ended.
    static SpecialOfferDataModel BuiltIn();
};

/// "blueprint", "car", "coin", "key".
std::string RewardTypeName(SpecialOfferDataModel::Reward::RewardType type);
