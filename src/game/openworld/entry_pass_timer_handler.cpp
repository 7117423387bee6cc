#include "game/openworld/entry_pass_timer_handler.h"

#include <cmath>
#include <limits>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "game/core/constants/documents.h"
#include "game/core/lib/server_time_manager.h"

int RewardUnlockConfigSO::CountForKey(std::string_view key) const {
    for (const RewardUnlockData& record : data)
        if (record.key == key) return record.count;
    return 0;
}

void RewardUnlockConfigSO::Init(std::string_view json) {
    const std::optional<Json> document = Json::Parse(json);
    if (!document || !(*document)["data"].IsArray()) {
        LogWarning("An unlock table that is not one: " + std::string(json.substr(0, 80)));
        return;
    }
    std::vector<RewardUnlockData> read;
    for (const Json& item : (*document)["data"].Items()) {
        // Every count is a wait, a number of videos or a price: a negative one would unlock before the wait began, or
        // pay the player for unlocking.
        const Json& count = item["count"];
        if (!count.IsNumber() || count.Double() < 0 || count.Double() > std::numeric_limits<int>::max()) {
            LogWarning("An unlock table with a count that is no whole number of zero or more: " +
                       std::string(json.substr(0, 80)));
            return;
        }
        read.push_back({item["key"].String(), count.Int()});
    }
    data = std::move(read);
}

namespace EntryPassTimerHandler {
namespace {

constexpr double kSecondsADay = 24 * 60 * 60;

std::shared_ptr<RewardUnlockConfigSO> ReadTable(const std::string& path) {
    const Json file = assets::ReadJson(path + ".json");
    if (file.IsNull()) return nullptr;
    auto table = std::make_shared<RewardUnlockConfigSO>();
    table->Init(file.Dump());
    return table;
}

}  // namespace

std::shared_ptr<RewardUnlockConfigSO> UnlockTable() {
    [[maybe_unused]] static const bool registered =
        (assets::Register<RewardUnlockConfigSO>(kUnlockDataPath, [] { return ReadTable(kUnlockDataPath); }), true);
    std::shared_ptr<RewardUnlockConfigSO> table = assets::Load<RewardUnlockConfigSO>(kUnlockDataPath);
    return table ? table : std::make_shared<RewardUnlockConfigSO>();
}

void ApplyRemoteData(RewardUnlockConfigSO& table) {
    const std::string remote = VNLGameConstants::OpenWorldEntryData;
    if (!remote.empty()) table.Init(remote);
}

int64_t GetStartTime() {
    if (!kStartTime.Exists()) return ServerTimeManager::NOW();
    return ParseLong(kStartTime.Get()).value_or(ServerTimeManager::NOW());
}

void SetStartTime() {
    if (kStartTime.Exists() && !canSetTimer) return;
    kStartTime = std::to_string(ServerTimeManager::NOW());
}

int WaitSeconds(const RewardUnlockConfigSO& table) {
    return table.CountForKey(kFirstPassDone == 1 ? "time" : "ftime");
}

double RemainingSeconds(const RewardUnlockConfigSO& table, int64_t startMs) {
    const int64_t endMs = startMs + static_cast<int64_t>(WaitSeconds(table)) * 1000;
    return static_cast<double>(endMs - ServerTimeManager::NOW()) / 1000.0;
}

bool IsTimerFinished() {
    return RemainingSeconds(*UnlockTable(), GetStartTime()) < 1;
}

std::string FormatRemaining(double seconds) {
    const auto whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
    if (static_cast<double>(whole) < kSecondsADay) {
        return Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
    }
    const int64_t days = whole / static_cast<int64_t>(kSecondsADay);
    return Format("{0} {1}", days,
                  Tr(days == 1 ? "SpecialOfferTime.DaySingular.Text" : "SpecialOfferTime.DayPlural.Text"));
}

void SetOWEntryPassFTCompleted() {
    if (kFirstPassDone == 0) kFirstPassDone = 1;
}

}  // namespace EntryPassTimerHandler
