/*
 * Checks and reads the unlock table, then works out from it and a stored start stamp how long the
 * wait for free drive still lasts. Authored and remote tables pass through the same `Init`, but
 * only the remote one must also meet `kTableNeeds`. The wait is recomputed from server time at
 * each query, so no running counter is kept. Stamps are in milliseconds, while counts and
 * remaining times are in seconds.
 */
#include "game/openworld/entry_pass_timer_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "game/core/constants/documents.h"
#include "game/core/lib/server_time_manager.h"

namespace VNL::Reward::Data {

int RewardUnlockConfigSO::CountForKey(std::string_view key) const {
    for (const RewardUnlockData& record : data)
        if (record.key == key) return record.count;
    return 0;
}

std::string RewardUnlockConfigSO::Fault(const Json& document, std::span<const UnlockNeed> needs) {
    if (!document["data"].IsArray()) return "it holds no \"data\" list";
    for (const Json& item : document["data"].Items()) {
        // Every count is a wait, a number of videos or a price: a negative one would unlock before the wait began, or
        // pay the player for unlocking.
        const Json& count = item["count"];
        // The upper bound keeps the later `Int()` reads within the range of an int.
        if (!item["key"].IsString() || !count.IsNumber() || count.Double() < 0 ||
            count.Double() > std::numeric_limits<int>::max()) {
            return "a record is no key with a whole count of zero or more";
        }
    }
    // A missing key would read as a count of 0: a wheel for no keys and no wait, a pass for no coins.
    for (const UnlockNeed& need : needs) {
        const std::vector<Json>& items = document["data"].Items();
        // Takes the first record with the key, as `CountForKey` does, so the count checked here is
        // the one read later.
        const auto found =
            std::ranges::find_if(items, [&](const Json& item) { return item["key"].String() == need.key; });
        if (found == items.end()) return Format("it lacks \"{0}\"", need.key);
        if ((*found)["count"].Int() < need.least) return Format("its \"{0}\" is below {1}", need.key, need.least);
    }
    return {};
}

bool RewardUnlockConfigSO::Init(std::string_view json, std::span<const UnlockNeed> needs) {
    const std::optional<Json> document = Json::Parse(json);
    const std::string fault = document ? Fault(*document, needs) : "it is no JSON";
    if (!fault.empty()) {
        LogWarning("An unlock table was refused, " + fault + ": " + std::string(json.substr(0, 80)));
        return false;
    }
    // Filled apart and moved in only after the checks, so a refused text leaves the old records
    // whole.
    std::vector<RewardUnlockData> read;
    for (const Json& item : (*document)["data"].Items()) read.push_back({item["key"].String(), item["count"].Int()});
    data = std::move(read);
    return true;
}

}  // namespace VNL::Reward::Data

namespace {

constexpr double kSecondsADay = 24 * 60 * 60;

std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> ReadTable(const std::string& path) {
    const Json file = assets::ReadJson(path + ".json");
    if (file.IsNull()) return nullptr;
    auto table = std::make_shared<VNL::Reward::RewardUnlockConfigSO>();
    // Given no needs and its answer unused: a refused file still yields a table, only an empty
    // one.
    table->Init(file.Dump());
    return table;
}

}  // namespace

std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> EntryPassTimerHandler::UnlockTable() {
    // The static's initialiser registers the reader once, before the first load below; the comma
    // expression merely gives it a value.
    [[maybe_unused]] static const bool registered = (assets::Register<VNL::Reward::RewardUnlockConfigSO>(
                                                         kUnlockDataPath, [] { return ReadTable(kUnlockDataPath); }),
                                                     true);
    std::shared_ptr<VNL::Reward::RewardUnlockConfigSO> table =
        assets::Load<VNL::Reward::RewardUnlockConfigSO>(kUnlockDataPath);
    // Callers such as `IsTimerFinished` dereference the result unchecked, so a failed load becomes
    // an empty table whose counts all read 0.
    return table ? table : std::make_shared<VNL::Reward::RewardUnlockConfigSO>();
}

std::string EntryPassTimerHandler::TableFault(const Json& document) {
    return VNL::Reward::RewardUnlockConfigSO::Fault(document, kTableNeeds);
}

void EntryPassTimerHandler::ApplyRemoteData(VNL::Reward::RewardUnlockConfigSO& table) {
    const std::string remote = VNLGameConstants::OpenWorldEntryData;
    // A remote text that is refused leaves the table's present records in force.
    if (!remote.empty()) table.Init(remote, kTableNeeds);
}

int64_t EntryPassTimerHandler::GetStartTime() {
    // Without a readable stamp the wait counts as starting now, so its full length remains at
    // every call until `SetStartTime` stores one.
    if (!kStartTime.Exists()) return ServerTimeManager::NOW();
    return ParseLong(kStartTime.Get()).value_or(ServerTimeManager::NOW());
}

void EntryPassTimerHandler::SetStartTime() {
    if (kStartTime.Exists() && !canSetTimer) return;
    kStartTime = std::to_string(ServerTimeManager::NOW());
}

int EntryPassTimerHandler::WaitSeconds(const VNL::Reward::RewardUnlockConfigSO& table) {
    return table.CountForKey(kFirstPassDone == 1 ? "time" : "ftime");
}

double EntryPassTimerHandler::RemainingSeconds(const VNL::Reward::RewardUnlockConfigSO& table, int64_t startMs) {
    // Widened before the multiplication, since an int of milliseconds would overflow at waits of
    // about 25 days. With a start of 1,000,000 and a wait of 600, the end is 1,600,000; at
    // 1,599,500 half a second remains.
    const int64_t endMs = startMs + static_cast<int64_t>(WaitSeconds(table)) * 1000;
    return static_cast<double>(endMs - ServerTimeManager::NOW()) / 1000.0;
}

bool EntryPassTimerHandler::IsTimerFinished() {
    // Below one second `FormatRemaining` already shows 00:00:00, so the wait ends as the display
    // reaches zero.
    return RemainingSeconds(*UnlockTable(), GetStartTime()) < 1;
}

std::string EntryPassTimerHandler::FormatRemaining(double seconds) {
    // A wait already over is negative and shows as zero. Fractions are dropped: 3725.9 becomes
    // 3725, shown as 01:02:05.
    const auto whole = static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
    if (static_cast<double>(whole) < kSecondsADay) {
        return Format("{0:D2}:{1:D2}:{2:D2}", whole / 3600, whole / 60 % 60, whole % 60);
    }
    // Whole days only, rounded down: 172,799 seconds still reads as 1 day with the singular word.
    const int64_t days = whole / static_cast<int64_t>(kSecondsADay);
    return Format("{0} {1}", days,
                  Tr(days == 1 ? "SpecialOfferTime.DaySingular.Text" : "SpecialOfferTime.DayPlural.Text"));
}

void EntryPassTimerHandler::SetOWEntryPassFTCompleted() {
    if (kFirstPassDone == 0) kFirstPassDone = 1;
}
