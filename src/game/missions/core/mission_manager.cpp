/*
 * Keeps the loaded mission sets and moves the player through them: a set is started, its
 * completion is heard as an event, a claim pays its reward and the next set by position is
 * started. What the player has reached is read through the sets and the preference store, so this
 * code holds nothing but the loaded data. `Init` has to run first; without data the lookups answer
 * null, false or -1 and no mission handler is registered. Sets are addressed by their position in
 * the authored list, which the completion and claim events carry too.
 */
#include "game/missions/core/mission_manager.h"

#include "engine/base/log.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "game/analytics/catalogue/garage_events.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/score_manager.h"
#include "game/missions/screens/mission_system_ui_manager.h"

namespace MissionSystem::MissionManager {
namespace {

using Status = MissionSet::MissionSetStatus;
using Reward = MissionRewardData::MissionReward;
using Claim = MissionSetClaimData::ClaimRewardType;

// Sole owner here of the sets handed out below as raw pointers. Once filled it is not replaced, so
// those pointers and the event registrations stay valid.
std::shared_ptr<MissionData> loaded;

// Turns a position from outside into a set. A position past either end gives null, which is also
// how the claim finds out that there is no next set.
MissionSet* SetAt(int position) {
    if (!loaded || position < 0 || position >= static_cast<int>(loaded->missionSet.size())) return nullptr;
    return loaded->missionSet[position].get();
}

/// A newer data version restarts the active set's objectives; its status and every other set stay.
void ApplyVersion() {
    // With no stored version this reads 0. Data of version 2 over a stored 1 resets the active set
    // and stores 2; data of version 1 over a stored 2 changes nothing.
    const float stored = prefs::GetFloat(MissionDataVersionPrefixKey, 0);
    if (stored < loaded->version) {
        // This runs before any set's `Init`, when the objectives have not yet been given their
        // key, so the key is passed along for the reset.
        if (MissionSet* active = GetActiveMissionSet()) active->ResetData(active->missionSetkeyPrefix);
        prefs::SetFloat(MissionDataVersionPrefixKey, loaded->version);
    } else if (stored == loaded->version && !prefs::Has(MissionDataVersionPrefixKey)) {
        prefs::SetFloat(MissionDataVersionPrefixKey, loaded->version);
    }
}

// Sends two reports for one car, a car unlock and a general item unlock. A car without a record
// sends neither. The garage number goes out one higher than stored, so 4 is reported as 5.
void ReportCarUnlock(const std::string& car, int setPosition) {
    const CarRecord record = CarDynamicData::Find(car);
    if (!record) return;
    // The category of the car in use now, or an empty text when that car has no record.
    const std::string current = CarDynamicData::Find(VNLGameConstants::CurrentCar.Get())
                                    ? EnumName(CarDynamicData::Find(VNLGameConstants::CurrentCar.Get())->_CarCategory)
                                    : std::string();
    VNLFirebaseEventsManager::CarUnlock(car, record->_CarNumbInGarage + 1, "mission", "mission", setPosition, "", "",
                                        current);
    UnlockedItem item;
    item.item_type = "car";
    item.source = "mission";
    item.item_category = EnumName(record->_CarCategory);
    item.item_name = car;
    item.item_no = std::to_string(record->_CarNumbInGarage + 1);
    item.type = "car_mission";
    item.count = std::to_string(setPosition + 1);
    VNLFirebaseEventsManager::UnlockItemFirebaseEvent(item);
}

}  // namespace

MissionData* missionData() {
    return loaded.get();
}

// The stored number is cast straight to the enum, so the order of `MissionSetStartStatus` must
// keep matching the values 1 and 2 written below.
MissionSetStartStatus missionSet1StartStatus() {
    return static_cast<MissionSetStartStatus>(kFirstSetState.Get());
}

void Init() {
    // The sets and objectives are listened to by address, so a second start-up in one run keeps the first data.
    if (loaded) return;
    // When loading fails `loaded` stays null, so a later call tries again; the handlers are added
    // only after a successful load and therefore once.
    loaded = assets::Load<MissionData>(ResourcePath);
    if (!loaded) {
        LogWarning("Mission data is missing: no missions this run");
        return;
    }
    // Must precede the loop below, so that the sets start up on counts that are already reset.
    ApplyVersion();
    // The manager listens before any set does: a set that completes while it starts listening must be heard.
    MissionEventManager::OnMissionSetCompleteEvent.Add(Forever(), &MissionSetComplete);
    MissionEventManager::OnMissionSetClaimEvent.Add(Forever(), &ClaimTheMissionSet);
    for (size_t i = 0; i < loaded->missionSet.size(); ++i) loaded->missionSet[i]->Init(static_cast<int>(i));
    prefs::Save();
}

// The first active set in list order, or null before loading and when no set is active. The
// pointer belongs to the loaded data.
MissionSet* GetActiveMissionSet() {
    if (!loaded) return nullptr;
    for (const auto& set : loaded->missionSet) {
        if (set->IsMissionSetActive()) return set.get();
    }
    return nullptr;
}

// With `forUpdate` any recorded state stops the start, even 1; without it only 2 does. A player at
// state 1 is thus left alone by the first kind of call and started by the second.
void StartTheFirstMissionSet(bool forUpdate) {
    if (forUpdate && kFirstSetState.Exists()) return;
    if (kFirstSetState.Get() == 2) return;
    kFirstSetState = 2;
    if (loaded && !loaded->missionSet.empty()) StartMissionSet(0);
}

// Records 1 only where nothing is stored, so a first set already started does not fall back from
// 2.
void MissionSetNotStarted() {
    if (!kFirstSetState.Exists()) kFirstSetState = 1;
}

void StartMissionSet(int position) {
    if (MissionSet* set = SetAt(position)) set->StartMissionSet();
    prefs::Save();
}

// The start comes before the lookup, so a first set started here can show its introduction in the
// same call.
void ShowMissionScreenFromGameOver() {
    if (missionSet1StartStatus() == MissionSetStartStatus::NotStartedFirstMissionSet) StartTheFirstMissionSet(false);
    MissionSet* active = GetActiveMissionSet();
    if (!active) return;
    MissionSystemUIManager* screens = MissionSystemUIManager::instance.Get();
    // Only a set that has not yet shown its introduction gets it: one that completed while it started is claimed.
    switch (active->missionSetStatus()) {
        case Status::Started:
            if (screens) screens->ShowMissionIntroductionPopup(*active);
            // The status moves on even when there is no screen manager, so the next level end does
            // not come back to the introduction.
            active->ChangeTheMissionStatus(Status::InProgress);
            return;
        case Status::CompleteButNotClaim:
            if (screens) screens->ShowMissionCompletedPopup(*active, "level_end_direct");
            return;
        default: return;
    }
}

void MissionSetComplete(MissionSetCompleteData data) {
    if (MissionSet* set = SetAt(data.missionSetID)) set->ChangeTheMissionStatus(Status::CompleteButNotClaim);
    prefs::Save();
}

void ClaimTheMissionSet(std::shared_ptr<MissionSetClaimData> claim) {
    if (!claim) return;
    MissionSet* set = SetAt(claim->missionSetID);
    // A set pays once: a second tap, or a claim raised after the popup went, finds it claimed already.
    if (!set || set->missionSetStatus() != Status::CompleteButNotClaim) return;
    // Fetched before the status changes: a set that is claimed but has no recorded payment gives
    // no reward, and at this point the payment is not yet recorded.
    MissionRewardData* reward = set->GetMissionRewardData();
    // Marked before anything is paid, so a claim raised again during the payment is turned away by
    // the check above.
    set->ChangeTheMissionStatus(Status::Claimed);
    if (reward) {
        // Changes the set's own record, so the payment and the record of it both see the doubled
        // count: 50 coins become 100. A car is paid by name and is not affected.
        if (claim->claimRewardType == Claim::DoubleIt) reward->rewardCount *= 2;
        MissionSetCompleteRewardUser(*reward, claim->missionSetID);
        set->MissionSetRewarded(*reward);
    }
    if (SetAt(claim->missionSetID + 1)) {
        StartMissionSet(claim->missionSetID + 1);
    } else {
        LogInfo("All missions are over");
    }
    prefs::Save();
}

// Coins, blueprints and keys change a balance and are then added to the earned totals; a car is
// unlocked first and reported after. Other kinds pay nothing.
void MissionSetCompleteRewardUser(const MissionRewardData& reward, int setPosition) {
    using Item = ScoreManager::GameItem;
    switch (reward.reward) {
        case Reward::Coin:
            ScoreManager::UpdateCoinBalance(reward.rewardCount, ConsumableChangeType::EarnedMission);
            return ScoreManager::CountEarned(Item::Coin, reward.rewardCount);
        case Reward::Blueprint:
            ScoreManager::UpdateBluePrintBalance(reward.rewardCount, ConsumableChangeType::EarnedMission);
            return ScoreManager::CountEarned(Item::Blueprint, reward.rewardCount);
        case Reward::Keys:
            ScoreManager::UpdateKeysBalance(reward.rewardCount, ConsumableChangeType::EarnedMission);
            return ScoreManager::CountEarned(Item::Key, reward.rewardCount);
        case Reward::Car:
            VNLGameConstants::UnlockCar(reward.GetRewardedCarName());
            return ReportCarUnlock(reward.GetRewardedCarName(), setPosition);
        default: return;
    }
}

bool IsCarUnlocked(const std::string& car) {
    return !car.empty() && VNLGameConstants::IsCarUnlocked(car);
}

// Tells whether the authored list names the car as a mission reward, not whether the player has
// it.
bool IsThisCarUnlockByMission(const std::string& car) {
    if (!loaded) return false;
    return std::ranges::any_of(loaded->missionCarRewardDatas,
                               [&](const MissionCarRewardData& entry) { return entry.IsThisCarName(car); });
}

// The first entry wins if a car is listed twice.
int GetUnlockByMissionNumberForThisCar(const std::string& car) {
    if (!loaded) return -1;
    for (const MissionCarRewardData& entry : loaded->missionCarRewardDatas) {
        if (entry.IsThisCarName(car)) return entry.missionNumberToUnlock;
    }
    return -1;
}

// Opening the list counts as seeing it: the current counts become the last seen ones. Without a
// screen manager nothing was shown, so the changes stay pending.
void ShowMissionListScreen(const std::string& source) {
    MissionSystemUIManager* screens = MissionSystemUIManager::instance.Get();
    if (!screens) return;
    screens->ShowMissionListPopup(source);
    MissionSetCurrentProgressValuesSetToDisplayBlip();
}

void ShowMissionNotStartedScreen(const std::string& source) {
    if (MissionSystemUIManager* screens = MissionSystemUIManager::instance.Get())
        screens->ShowMissionNotStartedPopup(source);
}

// With no active set there is nothing to point out, so the answer is true.
bool IsMissionSetValuesSameFromOldValue() {
    MissionSet* active = GetActiveMissionSet();
    return !active || MissionSetProgressDataToDisplay::CompareValues(active->GetMissionCurrentProgressToDisplayBlip());
}

// The pointers lead into the active set's own mission list and must not be deleted. A position
// outside that list would throw from `at`.
std::vector<const Mission*> GetChangedMissionsArray() {
    std::vector<const Mission*> changed;
    MissionSet* active = GetActiveMissionSet();
    if (!active) return changed;
    for (const int position : MissionSetProgressDataToDisplay::GetMissionIDsWhichProgressFromLastValues(
             active->GetMissionCurrentProgressToDisplayBlip()))
        changed.push_back(&active->missions.at(position));
    return changed;
}

void MissionSetCurrentProgressValuesSetToDisplayBlip() {
    if (MissionSet* active = GetActiveMissionSet()) active->SetMissionCurrentProgressToDisplayBlip();
    prefs::Save();
}

}  // namespace MissionSystem::MissionManager
