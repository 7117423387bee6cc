/*
 * Turns crate documents written in JSON into checked records, and makes the weighted draws on
 * them. The small readers leave a field at its default when its key is absent and report a value
 * they cannot use; lists alone must be present. The LoadValues methods chain these readers with
 * &&, so the first failure ends the reading and travels up through ReadList to Parse, which then
 * gives no document. The draws at the end work on plain records and ranges and touch no JSON.
 */
#include "game/rewards/crates/crate_data.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace VNL::CrateSystem {

namespace {

/// A whole number that an int holds; none for a fraction's cut beyond it, or for what is no number.
std::optional<int> WholeInt(const Json& value) {
    if (!value.IsNumber()) return std::nullopt;
    const double whole = std::trunc(value.Double());
    // Written as a negated test so that NaN, which fails both comparisons, is refused too. The cut
    // comes first, so 2147483647.9 still passes as 2147483647, while 2147483648 does not. The cast
    // below is only defined for values inside this range.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(whole);
}

/// An enumeration written as its number or as its exact name; anything else reads as 0.
template <class Enum>
bool ReadEnum(const Json& data, std::string_view key, Enum& into) {
    // An absent key is a success: the field keeps the value it had, which for a fresh record is
    // the default from its declaration.
    if (!data.Has(key)) return true;
    const Json& value = data[key];
    if (value.IsNumber()) {
        const std::optional<int> number = WholeInt(value);
        if (!number) return false;
        into = static_cast<Enum>(*number);
    } else if (value.IsString()) {
        into = ParseEnum<Enum>(value.String()).value_or(Enum{});
    } else {
        return false;
    }
    return true;
}

bool ReadInt(const Json& data, std::string_view key, int& into) {
    if (!data.Has(key)) return true;
    const std::optional<int> number = WholeInt(data[key]);
    if (!number) return false;
    into = *number;
    return true;
}

bool ReadFloat(const Json& data, std::string_view key, float& into) {
    if (!data.Has(key)) return true;
    if (!data[key].IsNumber()) return false;
    into = data[key].Float();
    return true;
}

bool ReadBool(const Json& data, std::string_view key, bool& into) {
    if (!data.Has(key)) return true;
    if (!data[key].IsBool()) return false;
    into = data[key].Bool();
    return true;
}

bool ReadText(const Json& data, std::string_view key, std::string& into) {
    if (!data.Has(key)) return true;
    const Json& value = data[key];
    // Text does not fail on kind: null becomes an empty string, and a number or other value
    // becomes its JSON text, so 12 reads as "12".
    into = value.IsString() ? value.String() : value.IsNull() ? std::string() : value.Dump();
    return true;
}

/// Replaces `into` by one record per element of the array under `key`, which must be there.
template <class Record>
bool ReadList(const Json& data, std::string_view key, std::vector<Record>& into) {
    if (!data.Has(key) || !data[key].IsArray()) return false;
    // Built aside and moved in at the end, so one bad element leaves `into` as it was instead of
    // half filled.
    std::vector<Record> list;
    for (const Json& item : data[key].Items()) {
        if (!item.IsObject()) return false;
        Record record;
        if (!record.LoadValues(item)) return false;
        list.push_back(std::move(record));
    }
    into = std::move(list);
    return true;
}

}  // namespace

// Fields are written as the chain advances, so after a false return the ones before the failure
// have already changed and the record should be dropped. The largest accepted amount is
// 1073741823, half of the int maximum rounded down.
bool CRewardData::LoadValues(const Json& data) {
    if (!data.IsObject()) return false;
    // A prize is paid once or doubled after a video: a negative one, or one whose double an int cannot hold, is no
    // prize, and the document that holds it is refused.
    return ReadEnum(data, "Type", Type) && ReadText(data, "RewardName", RewardName) &&
           ReadInt(data, "RewardAmount", RewardAmount) && RewardAmount >= 0 &&
           RewardAmount <= std::numeric_limits<int>::max() / 2 && ReadInt(data, "RewardMultiplier", RewardMultiplier) &&
           ReadInt(data, "RewardProbability", RewardProbability);
}

Json CRewardData::ToJson() const {
    // The type goes out as its number, a form ReadEnum takes back, and the keys match those
    // LoadValues reads.
    return Json::Object({{"Type", static_cast<int>(Type)},
                         {"RewardName", RewardName},
                         {"RewardAmount", RewardAmount},
                         {"RewardMultiplier", RewardMultiplier},
                         {"RewardProbability", RewardProbability}});
}

bool RewardCollectionData::LoadValues(const Json& data) {
    if (!data.IsObject()) return false;
    return ReadList(data, "RewardDataList", RewardDataList) &&
           ReadText(data, "RewardCollectionName", RewardCollectionName) &&
           ReadBool(data, "UseProbability", UseProbability) && ReadInt(data, "RewardProbability", RewardProbability);
}

bool CrateRewardData::LoadValues(const Json& data) {
    if (!data.IsObject()) return false;
    // The collections come first: without that array the document is refused, whatever else it
    // holds. The other fields may be left out and then keep their defaults.
    return ReadList(data, "CrateRewardsCollection", CrateRewardsCollection) &&
           ReadBool(data, "UseProbability", UseProbability) && ReadEnum(data, "State", State) &&
           ReadEnum(data, "Type", Type) && ReadInt(data, "CrateOpenCountLimit", CrateOpenCountLimit) &&
           ReadInt(data, "CrateUnlockCountByLevelPre", CrateUnlockCountByLevelPre) &&
           ReadInt(data, "CrateUnlockCountByLevelPost", CrateUnlockCountByLevelPost) &&
           ReadInt(data, "CrateUnlockCountByVideo", CrateUnlockCountByVideo) &&
           ReadFloat(data, "RewardIntervalTimePre", RewardIntervalTimePre) &&
           ReadFloat(data, "RewardIntervalTimePost", RewardIntervalTimePost);
}

std::optional<CrateRewardData> CrateRewardData::Parse(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json) return std::nullopt;
    // Starts from a fresh record, so absent keys give defaults and a partly filled record is
    // discarded with the failure.
    CrateRewardData document;
    if (!document.LoadValues(*json)) return std::nullopt;
    return document;
}

// clang-format off
constexpr char kWeightsShort[] = "ERROR, HEY PROGRAMMER, Here is the error reward probaliblty is not set properly no rewarded data is triggered";
// clang-format on

CRewardData GetRandomRewardDataFromRewardCollectionData(const RewardCollectionData& collection, float draw) {
    // Keeps front() below from being reached on an empty list; the caller still gets a reward, 250
    // coins with multiplier 2.
    if (collection.RewardDataList.empty()) {
        LogError("ERROR, HEY PROGRAMMER, reward data is not set only");
        return CRewardData{RewardType::COIN, "", 250, 2, 100};
    }
    // Each weight passed is taken off the draw. With weights 30, 50 and 20, a draw of 60 passes
    // the first, leaves 30, and stops at the second because 30 is below 50. A draw at or above the
    // sum of the weights runs off the end, is logged and gets the first reward.
    float r = draw;
    for (const CRewardData& reward : collection.RewardDataList) {
        LogInfo(fmt::format("Crate pick: draw {} against weight {} of {}", r, reward.RewardProbability,
                            EnumName(reward.Type)));
        if (r < static_cast<float>(reward.RewardProbability)) return reward;
        r -= static_cast<float>(reward.RewardProbability);
    }
    LogError(kWeightsShort);
    return collection.RewardDataList.front();
}

int RandomRange::Range(std::span<const CrateRange> ranges, Random& random) {
    if (ranges.empty()) throw std::invalid_argument("At least one range must be included.");
    // Summed in 64 bits, since several large int weights together could overflow an int. Negative
    // weights count as 0 here and again in the walk below; the two must agree for the shares to
    // add up to the total.
    int64_t total = 0;
    for (const CrateRange& range : ranges) total += std::max(range.Weight, 0);
    const CrateRange* chosen = &ranges.front();
    if (total > 0) {
        // The draw lands in one range's share of the total; the shares follow the list's order.
        const int64_t top = std::min<int64_t>(total, std::numeric_limits<int>::max());
        int64_t draw = random.Range(0, static_cast<int>(top));
        for (const CrateRange& range : ranges) {
            const int weight = std::max(range.Weight, 0);
            // The draw stops short of the total. With weights 1 and 3 it is 0 to 3: 0 picks the
            // first range, 1 to 3 the second. A weight of 0 cannot match, as the draw never falls
            // below 0.
            if (draw < weight) {
                chosen = &range;
                break;
            }
            draw -= weight;
        }
    }
    // A second draw from the same generator, after the weighted one. When no weight is positive
    // this is the only draw, which matters to anyone relying on a seeded sequence.
    return random.Range(chosen->Min, chosen->Max);
}

int RandomRange::Range(std::span<const CrateRange> ranges) {
    return Range(ranges, Rng());
}

}  // namespace VNL::CrateSystem
