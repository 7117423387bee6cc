/*
 * Turns the special-offer JSON into typed offers, supplies a built-in model of the same shape, and
 * answers questions about an offer's end time and rewards. Read passes the text through the intake
 * check, then down through small readers that replace a value of the wrong kind with a default and
 * drop unusable list entries, so one bad field doesn't cost the whole document. The reward type
 * ties the parts together: its number is checked on reading and later serves as an index into the
 * table of names.
 */
#include "game/store/offers/special_offer_data.h"

#include <charconv>

#include "engine/base/json.h"
#include "engine/net/intake.h"
#include "game/rewards/reward_system.h"
#include "services/services.h"

using Offer = SpecialOfferDataModel::SpecialOffer;
using RewardType = SpecialOfferDataModel::Reward::RewardType;

namespace {

// The upper limit that TypeOf accepts. A reward type added after KEY needs this limit raised and a
// name added in RewardTypeName, or it is dropped on reading or indexed past the table.
constexpr int kLastRewardType = static_cast<int>(RewardType::KEY);

/// A whole number written as a number or as quoted digits; anything else is 0.
int64_t Whole(const Json& value) {
    if (value.IsNumber()) return value.Long();
    if (!value.IsString()) return 0;
    const std::string text = value.String();
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The digits must fill the whole string: "12" gives 12, while "12a", "+5", an empty string and
    // a number too large for 64 bits all give 0.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

int Int(const Json& value) {
    // Clamps before narrowing, so 3000000000 becomes 2147483647 and doesn't wrap to a negative
    // number.
    return static_cast<int>(std::clamp<int64_t>(Whole(value), INT32_MIN, INT32_MAX));
}

bool Flag(const Json& value) {
    // Accepts true, 1 and "1" alike. The quoted word "true" isn't a whole number, so it reads as
    // off.
    return value.IsBool() ? value.Bool() : Whole(value) != 0;
}

// Numbers aren't converted: a price written without quotes gives an empty string.
std::string Text(const Json& value) {
    return value.IsString() ? value.String() : "";
}

/// Items of a list member; none for a member that is absent or no list.
const std::vector<Json>& Items(const Json& record, std::string_view key) {
    // Static, so the empty list can be returned by reference. Otherwise the reference points into
    // the record, which must outlive the caller's loop.
    static const std::vector<Json> none;
    return record.Has(key) && record[key].IsArray() ? record[key].Items() : none;
}

std::optional<RewardType> TypeOf(const Json& reward) {
    const int64_t type = Whole(reward["type"]);
    // The range is checked on the 64-bit value, before the cast, so a large number can't wrap
    // round into a valid type.
    if (type < 0 || type > kLastRewardType) return std::nullopt;
    return static_cast<RewardType>(type);
}

std::vector<SpecialOfferDataModel::Consumable> Consumables(const Json& offer, std::string_view key) {
    std::vector<SpecialOfferDataModel::Consumable> rewards;
    for (const Json& entry : Items(offer, key)) {
        const std::optional<RewardType> type = entry.IsObject() ? TypeOf(entry) : std::nullopt;
        // An entry that is no object or has a type out of range is left out; the others keep their
        // order.
        if (!type) continue;
        SpecialOfferDataModel::Consumable reward;
        reward.type = *type;
        reward.count = static_cast<int>(intake::Amount(Whole(entry["count"])));
        reward.icon = Text(entry["icon"]);
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

std::vector<SpecialOfferDataModel::ImageAsset> Images(const Json& record, std::string_view key) {
    std::vector<SpecialOfferDataModel::ImageAsset> images;
    for (const Json& entry : Items(record, key)) {
        // The braces fill version, name and address by position, in the same order that BuiltIn
        // uses for its image lists.
        if (entry.IsObject()) images.push_back({Int(entry["ver"]), Text(entry["name"]), Text(entry["url"])});
    }
    return images;
}

Offer ReadOffer(const Json& record) {
    Offer offer;
    offer.is_enabled = Flag(record["is_enabled"]);
    offer.ver = Int(record["ver"]);
    offer.layout = Int(record["layout"]);
    offer.offer_perc = Int(record["offer_perc"]);
    offer.name = Text(record["name"]);
    offer.end_time = Text(record["end_time"]);
    offer.offer_iap_id = Text(record["offer_iap_id"]);
    offer.offer_value = Text(record["offer_value"]);
    offer.original_iap_id = Text(record["original_iap_id"]);
    offer.original_value = Text(record["original_value"]);
    offer.rewards_c = Consumables(record, "rewards_c");
    offer.rewards_c_strike_out = Consumables(record, "rewards_c_strike_out");
    if (record.Has("rewards_nc") && record["rewards_nc"].IsArray()) {
        // Created before the loop, so a list whose entries are all dropped still counts as
        // present. A missing list stays unset, and GetRewardsString tells the two apart.
        offer.rewards_nc.emplace();
        for (const Json& entry : record["rewards_nc"].Items()) {
            const std::optional<RewardType> type = entry.IsObject() ? TypeOf(entry) : std::nullopt;
            if (!type) continue;
            SpecialOfferDataModel::NonConsumable reward;
            reward.type = *type;
            reward.name = Text(entry["name"]);
            offer.rewards_nc->push_back(std::move(reward));
        }
    }
    offer.images = Images(record, "images");
    return offer;
}

// Joins type and count with commas, leaving out the icon. The built-in starter offer gives
// "coin_10000,blueprint_24,key_18", and an empty list gives an empty string.
std::string ConsumablesText(const std::vector<SpecialOfferDataModel::Consumable>& rewards) {
    std::string text;
    for (const auto& reward : rewards) {
        if (!text.empty()) text += ',';
        text += RewardTypeName(reward.type) + "_" + std::to_string(reward.count);
    }
    return text;
}

SpecialOfferDataModel::Consumable MakeReward(RewardType type, int count, std::string icon) {
    SpecialOfferDataModel::Consumable reward;
    reward.type = type;
    reward.count = count;
    reward.icon = std::move(icon);
    return reward;
}

}  // namespace

std::string RewardTypeName(RewardType type) {
    // The order must follow the enum's values, because the type is used directly as the index.
    static const char* const kNames[] = {"blueprint", "car", "coin", "key"};
    return kNames[static_cast<int>(type)];
}

DateTime Offer::GetEndTime() const {
    // The document leaves out the seconds.
    std::optional<DateTime> end = DateTime::Parse(end_time);
    // A second try for times without seconds: an end such as "T23:59" becomes "T23:59:00". The
    // length test limits this to the 16-character form.
    if (!end && end_time.size() == 16) end = DateTime::Parse(end_time + ":00");
    // A time that can't be read either way gives a default DateTime, so callers get no sign of the
    // failure.
    return end.value_or(DateTime{});
}

double Offer::GetTimeLeft() const {
    // Measured from now to the end, so the result turns negative once the offer has run out. The
    // clock is the reward system's.
    return GetEndTime().SecondsSince(RewardSystem::instance().now());
}

// Lists the named rewards first, then the counted ones, so a car named "x" with 5 coins gives
// "car_x,coin_5". Without rewards_nc the result is the counted part alone.
std::string Offer::GetRewardsString() const {
    std::string text;
    if (rewards_nc) {
        for (size_t i = 0; i < rewards_nc->size(); ++i) {
            if (i > 0) text += ',';
            text += RewardTypeName((*rewards_nc)[i].type) + "_" + (*rewards_nc)[i].name;
        }
        text += ',';
    }
    return text + ConsumablesText(rewards_c);
}

std::string Offer::GetStrikeOutRewardsString() const {
    return ConsumablesText(rewards_c_strike_out);
}

// Returns nothing for empty or rejected text, which lets a caller tell an unusable document from a
// readable one that is merely switched off.
std::optional<SpecialOfferDataModel> SpecialOfferDataModel::Read(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const intake::Result document = intake::Document("specialOffer", text);
    if (!document) return std::nullopt;
    SpecialOfferDataModel model;
    model.is_enabled = Flag((*document)["is_enabled"]);
    model.ver = Int((*document)["ver"]);
    model.disp_count = Int((*document)["disp_count"]);
    model.asset_url = Text((*document)["asset_url"]);
    model.common_assets = Images(*document, "common_assets");
    for (const Json& offer : Items(*document, "offers")) {
        if (offer.IsObject()) model.offers.push_back(ReadOffer(offer));
    }
    model.loc_asset = Text((*document)["loc_asset"]);
    return model;
}

SpecialOfferDataModel SpecialOfferDataModel::BuiltIn() {
    SpecialOfferDataModel model;
    model.is_enabled = true;
    model.ver = 2;
    model.disp_count = 1;
    model.asset_url = services::Url("/promotion/mq/specialOffers/v3/");
    model.loc_asset = "special_offers";
    const std::pair<const char*, const char*> common[] = {{"ic_bp", "ic_bp.png"},
                                                          {"ic_key", "ic_key.png"},
                                                          {"ic_coin", "ic_coin.png"},
                                                          {"pop_bd_off", "bd_off.png"},
                                                          {"st_bd_off", "bd_off.png"},
                                                          {"end_bd_off", "bd_off.png"},
                                                          {"pop_bd_sale", "bd_sale.png"},
                                                          {"st_bd_sale", "bd_sale.png"},
                                                          {"end_bd_sale", "bd_sale_big.png"},
                                                          {"st_bd_title", "st_bd_title.png"},
                                                          {"end_bd_title", "end_bd_title.png"}};
    // Every common image gets version 1. Several names may point to the same picture, as the three
    // "bd_off" entries do, so the name identifies an asset and the file doesn't.
    for (const auto& [name, url] : common) model.common_assets.push_back({1, name, url});

    Offer starter;
    starter.is_enabled = true;
    starter.ver = 1;
    starter.layout = 3;
    // A stored figure, not one worked out from the prices: $4.99 against $6.99 is about 29 percent
    // less. If a price changes, this has to be changed by hand.
    starter.offer_perc = 30;
    starter.name = "starter_pack";
    starter.end_time = "2021-10-22T23:59";
    starter.offer_iap_id = "com.vornel.mq.starterpack";
    starter.offer_value = "$4.99";
    starter.original_iap_id = "com.vornel.mq.trucks";
    starter.original_value = "$6.99";
    starter.rewards_c = {MakeReward(RewardType::COIN, 10000, "ic_coin"), MakeReward(RewardType::BLUEPRINT, 24, "ic_bp"),
                         MakeReward(RewardType::KEY, 18, "ic_key")};
    // Images used by both offers. Each offer sets its own pictures first and then appends these.
    const ImageAsset shared[] = {{1, "starter_pack_plus", "offer4_plus.png"},
                                 {1, "starter_pack_timer", "offer4_timer.png"},
                                 {1, "starter_pack_st_bd_title", "offer4_st_bd_title.png"}};
    starter.images = {{2, "starter_pack_pop_bg", "offer5_pop_bg.png"}, {2, "starter_pack_main", "offer4_main_2.png"}};
    starter.images.insert(starter.images.end(), std::begin(shared), std::end(shared));

    // Copied only once the starter offer is complete. Whatever isn't overwritten below, such as
    // the name, end time, offer price and original product ID, stays the starter's, so later
    // changes to those reach both offers.
    Offer moreValue = starter;
    moreValue.layout = 4;
    moreValue.offer_perc = 40;
    moreValue.offer_iap_id = "com.vornel.mq.specialoffer4";
    moreValue.original_value = "$7.97";
    moreValue.rewards_c = {MakeReward(RewardType::COIN, 25000, "ic_coin")};
    // The smaller amount that goes with the new one: GetStrikeOutRewardsString gives "coin_18000"
    // where GetRewardsString gives "coin_25000".
    moreValue.rewards_c_strike_out = {MakeReward(RewardType::COIN, 18000, "ic_coin")};
    // Replaces the whole copied list, so the starter's own two pictures and the shared ones are
    // gone before the shared ones are added back.
    moreValue.images = {{1, "starter_pack_pop_bg", "offer5_pop_bg.png"}, {1, "starter_pack_main", "offer5_main.png"}};
    moreValue.images.insert(moreValue.images.end(), std::begin(shared), std::end(shared));

    // The moves come last, since both locals are spent afterwards. The two offers share a name, so
    // a lookup needs the product ID to tell them apart.
    model.offers = {std::move(starter), std::move(moreValue)};
    return model;
}
