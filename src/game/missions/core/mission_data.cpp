/*
 * Builds mission sets from the authored JSON and keeps each set's status and paid reward in prefs,
 * under keys ending in its missionSetkeyPrefix. Init gives the objectives their key and positions,
 * then subscribes them if the set is under way. While subscribed, a set listens for completed
 * missions and raises its own completion event once all its objectives are done. The counts last
 * displayed are stored separately, by position alone, so that later progress can be told from
 * them.
 */
#include "game/missions/core/mission_data.h"

#include <algorithm>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "game/missions/core/mission_manager.h"

namespace MissionSystem {

namespace events = MissionEventManager;
using Status = MissionSet::MissionSetStatus;

// The positions are indices: the objective's within its set, and the set's among the sets. A
// mission without an objective only records its key, and the calls below then do nothing.
void Mission::Init(const std::string& setKey, int objectivePosition, int setPosition) {
    missionSet = setKey;
    if (objective) objective->Init(setKey, objectivePosition, setPosition);
}

void Mission::Subscribe() const {
    if (objective) objective->Subscribe();
}

void Mission::Unsubscribe() const {
    if (objective) objective->Unsubscribe();
}

void Mission::ResetData(const std::string& setKey) const {
    if (objective) objective->ResetData(setKey);
}

// Reads prefs on every call and refreshes the cached field on the way. A set with nothing stored
// yet reads as status 1.
MissionSet::MissionSetStatus MissionSet::missionSetStatus() {
    _missionSetStatus = static_cast<Status>(prefs::GetInt(missionStatusPrefix + missionSetkeyPrefix, 1));
    return _missionSetStatus;
}

// Writes the field and prefs together, because SubscribeEventsIfMissionSetIsActive looks only at
// the field while the getter trusts only prefs.
void MissionSet::missionSetStatus(MissionSetStatus status) {
    _missionSetStatus = status;
    prefs::SetInt(missionStatusPrefix + missionSetkeyPrefix, static_cast<int>(status));
}

void MissionSet::Init(int setPosition) {
    missionSetID = setPosition;
    for (size_t i = 0; i < missions.size(); ++i)
        missions[i].Init(missionSetkeyPrefix, static_cast<int>(i), setPosition);
    // Must come after the loop and before subscribing: the objectives need their key and positions
    // before they start to listen.
    SetDefaultValues();
    SubscribeEventsIfMissionSetIsActive();
}

// Goes by the cached status and does not read prefs itself, so the field has to be current when
// this is called.
void MissionSet::SubscribeEventsIfMissionSetIsActive() {
    if (_missionSetStatus == Status::Started || _missionSetStatus == Status::InProgress) SubscribeAllMissions();
}

// Skips the write when the status is unchanged but still runs the switch, so repeating Started
// subscribes the missions again. Statuses not named in the switch, such as Claimed, leave the
// subscriptions as they are.
void MissionSet::ChangeTheMissionStatus(MissionSetStatus status) {
    if (missionSetStatus() != status) missionSetStatus(status);
    switch (missionSetStatus()) {
        case Status::Started:
        case Status::InProgress: return SubscribeAllMissions();
        case Status::NotStarted:
        case Status::CompleteButNotClaim: return UnsubscribeAllMissions();
        default: return;
    }
}

void MissionSet::SubscribeAllMissions() {
    // Moving from Started to InProgress comes through here twice. The flag keeps the set's handler
    // from being added a second time; it does not cover the objectives, whose Subscribe runs on
    // each call.
    if (!listening) {
        listening = true;
        events::OnMissionCompleteEvent.Add(*this, &MissionSet::MissionCompleteCallback);
    }
    for (const Mission& mission : missions) mission.Subscribe();
}

void MissionSet::UnsubscribeAllMissions() {
    // Cleared so that a later SubscribeAllMissions adds the handler again.
    listening = false;
    events::OnMissionCompleteEvent.Remove(*this, &MissionSet::MissionCompleteCallback);
    for (const Mission& mission : missions) mission.Unsubscribe();
}

// The event's data is ignored: whichever mission completed, the whole set is checked again. The
// status is not changed here; that is left to those who hear the set's event.
void MissionSet::MissionCompleteCallback(MissionCompleteData /*data*/) {
    if (!IsAllMissionCompleted()) return;
    MissionSetCompleteData done;
    done.SetData(this, missionSetID);
    events::TiggerMissionSetCompleteEvent(done);
}

// A mission without an objective counts as not completed and so holds back its set, while a set
// with no missions at all counts as completed.
bool MissionSet::IsAllMissionCompleted() const {
    return std::ranges::all_of(
        missions, [](const Mission& mission) { return mission.objective && mission.objective->IsCompleted(); });
}

void MissionSet::StartMissionSet() {
    ChangeTheMissionStatus(Status::Started);
    // The display counts are shared between sets, so those of an earlier set would otherwise be
    // compared with this one's. A set of three missions clears positions 0 to 2.
    for (size_t i = 0; i < missions.size(); ++i) MissionSetProgressDataToDisplay::SetValues(static_cast<int>(i), 0);
}

void MissionSet::ResetData(const std::string& setKey) {
    for (const Mission& mission : missions) mission.ResetData(setKey);
}

// Until the reward is claimed the choice is made live: the backup replaces a car the player
// already has. Once claimed, the stored record decides, because the car just won is itself
// unlocked by then and the live test would name the backup. The pointer refers into this set; it
// is null for a claimed set without a record of 1 or 2.
MissionRewardData* MissionSet::GetMissionRewardData() {
    const Status status = missionSetStatus();
    // Relies on the order of the status enumerators, which must keep the unclaimed ones together.
    if (status >= Status::NotStarted && status <= Status::CompleteButNotClaim) {
        if (missionReward.IsCarReward() && MissionManager::IsCarUnlocked(missionReward.GetRewardedCarName()))
            return &missionRewardBackup;
        return &missionReward;
    }
    if (status == Status::Claimed) {
        const int paid = prefs::GetInt(missionRewardStatusPrefix + missionSetkeyPrefix, 0);
        if (paid == 2) return &missionRewardBackup;
        if (paid == 1) return &missionReward;
    }
    return nullptr;
}

// Stores the enum's number, which GetMissionRewardData reads back as 1 for the reward and 2 for
// the backup. Renumbering the enum would change the meaning of records already saved.
void MissionSet::MissionSetRewarded(const MissionRewardData& reward) const {
    prefs::SetInt(missionRewardStatusPrefix + missionSetkeyPrefix, static_cast<int>(reward.missionRewardedType));
}

// A finished set still counts as active until it is claimed, although its missions no longer
// listen.
bool MissionSet::IsMissionSetActive() {
    const Status status = missionSetStatus();
    return status == Status::Started || status == Status::InProgress || status == Status::CompleteButNotClaim;
}

float MissionSet::GetMissionSetProgress() {
    const Status status = missionSetStatus();
    return status >= Status::Started && status <= Status::Claimed ? 1.f : 0.f;
}

// A mission without an objective gives 0 instead of being left out, so that each index remains the
// mission's position.
std::vector<int> MissionSet::GetMissionCurrentProgressToDisplayBlip() const {
    std::vector<int> counts;
    for (const Mission& mission : missions)
        counts.push_back(mission.objective ? mission.objective->GetObjectiveCompleteCount() : 0);
    return counts;
}

void MissionSet::SetMissionCurrentProgressToDisplayBlip() const {
    MissionSetProgressDataToDisplay::SetAllValues(GetMissionCurrentProgressToDisplayBlip());
}

namespace MissionSetProgressDataToDisplay {

namespace {
// Holds no set key: whichever set wrote last owns the stored counts.
std::string Key(int position) {
    return "missionProgress_" + std::to_string(position);
}
}  // namespace

void SetValues(int position, int value) {
    prefs::SetInt(Key(position), value);
}

void SetAllValues(const std::vector<int>& counts) {
    for (size_t i = 0; i < counts.size(); ++i) SetValues(static_cast<int>(i), counts[i]);
}

void SetDefaultValue(int count) {
    for (int i = 0; i < count; ++i) SetValues(i, 0);
}

bool CompareValues(const std::vector<int>& counts) {
    const bool isAllSame = GetMissionIDsWhichProgressFromLastValues(counts).empty();
    if (isAllSame) LogInfo("CompareValues isAllSame : true");
    return isAllSame;
}

// Returns positions, not names. Any difference counts, a fall as well as a rise, and a position
// never stored is taken as 0. With 0, 2, 1 stored, counts of 0, 3, 1 give just position 1.
std::vector<int> GetMissionIDsWhichProgressFromLastValues(const std::vector<int>& counts) {
    std::vector<int> moved;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (prefs::GetInt(Key(static_cast<int>(i)), 0) != counts[i]) moved.push_back(static_cast<int>(i));
    }
    return moved;
}

}  // namespace MissionSetProgressDataToDisplay

// Reading the authored document.

namespace {

// Text that matches no enumerator yields the fallback and nothing is logged here, so a misspelt
// type in the document quietly becomes the default kind.
template <class Enum>
Enum EnumOf(const Json& value, Enum fallback) {
    return ParseEnum<Enum>(value.String()).value_or(fallback);
}

// Each branch fills the fields of its own objective type through a typed pointer; those common to
// all are filled once after the chain. A new kind needs a branch here, or its missions are
// dropped.
std::shared_ptr<Objective> MakeObjective(const Json& json) {
    const std::string kind = json["kind"].String();
    std::shared_ptr<Objective> made;
    if (kind == "WinLevel") {
        auto objective = std::make_shared<WinLevelObjective>();
        objective->winLevelMissiontype = EnumOf(json["type"], WinLevelObjective::WinLevelMission::WinLevel);
        objective->vehicleCategory = EnumOf(json["vehicleCategory"], VehicleCategory::POPULAR);
        made = objective;
    } else if (kind == "RoadSign") {
        auto objective = std::make_shared<RoadSignFollowLevelObjective>();
        objective->roadsignMissionEnum =
            EnumOf(json["type"], RoadSignFollowLevelObjective::RoadsignMissionEnum::RulesFollowed);
        made = objective;
    } else if (kind == "Chapter") {
        auto objective = std::make_shared<ChapterUnlockCompleteObjective>();
        objective->chapterMode = EnumOf(json["chapterMode"], ChapterMode::SCOLVAR);
        objective->chapterObjectiveType =
            EnumOf(json["type"], ChapterUnlockCompleteObjective::ChapterObjectiveType::ChapterUnlock);
        made = objective;
    } else if (kind == "Consumable") {
        auto objective = std::make_shared<ConsumableItemEarnObjective>();
        objective->objectivetype = EnumOf(json["type"], ConsumableItemEarnObjective::ConsumableObjectiveType::Earn);
        objective->consumableType = EnumOf(json["currency"], ConsumableItemEarnObjective::ConsumableType::None);
        made = objective;
    } else if (kind == "Crate") {
        auto objective = std::make_shared<CrateOpenObjective>();
        objective->objectivetype = EnumOf(json["type"], CrateOpenObjective::CrateOpenObjectiveType::None);
        made = objective;
    } else if (kind == "Multiplier") {
        auto objective = std::make_shared<CollectMultiplerObjective>();
        objective->objectivetype =
            EnumOf(json["type"], CollectMultiplerObjective::CollectMultiplerObjectiveType::Multipler2xAnd3xBoth);
        made = objective;
    } else if (kind == "Customisation") {
        auto objective = std::make_shared<CarCustomisationObjective>();
        objective->customiseOptions = EnumOf(json["option"], CustomiseOptions::COLORS);
        objective->customOptionType = EnumOf(json["tier"], CustomOptionType::ALL);
        made = objective;
    } else {
        LogError("Mission data: an objective of unknown kind \"" + kind + "\"");
        return nullptr;
    }
    made->name = json["name"].String();
    made->keyPrefix = json["keyPrefix"].String();
    made->objectiveCompleteCount = json["target"].Int(1);
    made->localisationData = {json["text"].String(), json["textTakesTarget"].Bool()};
    return made;
}

// The fallback marks which slot the reward fills, unless the document names a type itself. That
// type is what MissionSetRewarded later records.
MissionRewardData MakeReward(const Json& json, MissionRewardData::MissionRewardedType fallback) {
    MissionRewardData reward;
    reward.reward = EnumOf(json["reward"], MissionRewardData::MissionReward::None);
    reward.rewardData = json["car"].String();
    reward.rewardCount = json["count"].Int();
    reward.rewardImage = json["image"].String();
    reward.missionRewardedType = EnumOf(json["rewardedType"], fallback);
    return reward;
}

}  // namespace

MissionData MissionData::FromJson(const Json& document) {
    MissionData data;
    data.version = document["version"].Float();
    for (const Json& setJson : document["missionSet"].Items()) {
        // Held by shared pointer, so a set keeps its address while the list grows; its event
        // handler and the reward pointers it hands out depend on that.
        auto set = std::make_shared<MissionSet>();
        set->name = setJson["name"].String();
        set->missionSetkeyPrefix = setJson["keyPrefix"].String();
        for (const Json& missionJson : setJson["missions"].Items()) {
            std::shared_ptr<Objective> objective = MakeObjective(missionJson["objective"]);
            // Dropping a mission moves up those after it, since Init numbers them by index: if the
            // second of three is dropped, the third gets position 1.
            if (!objective) continue;
            set->missions.push_back({missionJson["name"].String(), {}, std::move(objective)});
        }
        set->missionReward = MakeReward(setJson["reward"], MissionRewardData::MissionRewardedType::Normal);
        set->missionRewardBackup = MakeReward(setJson["backup"], MissionRewardData::MissionRewardedType::Backup);
        data.missionSet.push_back(std::move(set));
    }
    for (const Json& car : document["missionCarRewardDatas"].Items())
        data.missionCarRewardDatas.push_back({car["carName"].String(), car["missionNumberToUnlock"].Int(-1)});
    return data;
}

}  // namespace MissionSystem
