#include "game/rewards/multiplier/reward_collection.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

bool RewardCollectionSO::Init(std::string_view json, int leastCount) {
    const std::optional<Json> document = Json::Parse(json);
    if (!document || !document->IsObject() || !(*document)["rewards"].IsArray()) {
        LogError("REWARDS--> the reward list is not a JSON object with a list \"rewards\"; kept the authored one");
        return false;
    }
    std::vector<RewardData> read;
    for (const Json& entry : (*document)["rewards"].Items()) {
        const int count = entry["count"].Int(0);
        if (!entry.IsObject() || !entry["count"].IsInteger() || count < leastCount || count > kHighestCount) {
            LogError("REWARDS--> a reward of the list has an unusable count; kept the authored list");
            return false;
        }
        read.push_back({entry["itemId"].Int(), entry["iconId"].Int(), count, entry["probability"].Float()});
    }
    if (read.empty()) {
        LogError("REWARDS--> the reward list is empty; kept the authored one");
        return false;
    }
    rewards = std::move(read);
    return true;
}
