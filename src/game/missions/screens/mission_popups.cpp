/*
 * Runs the mission popups from opening to closing. The manager builds a popup through the builder
 * it was given and calls its Init, which stores the data, fills the views and ends in ShowPopup.
 * Buttons that close a popup send their report first and then reach HidePopup, which destroys it,
 * so the next opening builds a new one. A claim is raised as an event, and the reward report
 * follows it because it reads the reward as the claim left it. Opening and closing go through the
 * base class, which also tells the manager and switches the ad banner.
 */
#include "engine/base/clocks.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/ad_events.h"
#include "game/analytics/catalogue/home_events.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"
#include "game/level/screens/screen_flow.h"
#include "game/missions/core/mission_manager.h"
#include "game/missions/screens/mission_system_ui_manager.h"

namespace MissionSystem {
namespace {

using Status = MissionSet::MissionSetStatus;
using Reward = MissionRewardData::MissionReward;
using Type = MissionSystemUIEventData::PopupType;
using ClaimType = MissionSetClaimData::ClaimRewardType;

constexpr float kScrollSeconds = 0.35f;
// The same string asks for the video and names it in the reports, so the two stay matched.
constexpr char kDoublePlacement[] = "mltplr_mission_cmpltd_chapter";

// Indexed by the numeric value of the reward kind. Entry 0 is a filler; IsItem must hold before a
// lookup, since it limits the index to 1 to 3.
constexpr const char* kCurrency[] = {"", "count_coins", "count_bps", "count_keys"};

// True for the kinds that carry a count and have an entry in the currency and button-text tables.
// Widening this range means extending `kCurrency`, `kClaim` and `kCollect` as well.
bool IsItem(const MissionRewardData& reward) {
    const int kind = static_cast<int>(reward.reward);
    return kind >= 1 && kind <= 3;
}

/// The catalogue record of a car reward, or none for any other reward or a car the catalogue lacks.
CarRecord RewardCar(const MissionRewardData& reward) {
    // The car's name travels in `rewardData`; without one there is nothing to look up, and callers
    // take the null record as "no car".
    if (!reward.IsCarReward() || reward.rewardData.empty()) return nullptr;
    return CarDynamicData::Find(reward.rewardData);
}

/// What the popups' reports say of a reward.
void AddReward(AnalyticsEvent& event, const MissionRewardData* reward) {
    // A set may have no reward; the event then goes out without the reward fields.
    if (!reward) return;
    event.Add("missions_reward", EnumName(reward->reward));
    if (IsItem(*reward))
        event.Add("currency", kCurrency[static_cast<int>(reward->reward)]).Add("count", reward->rewardCount);
    if (const CarRecord car = RewardCar(*reward)) {
        event.Add("item_category", EnumName(car->_CarCategory))
            .Add("item_name", reward->rewardData)
            .Add("item_no", car->_CarNumbInGarage);
    }
}

// Adds the set's state as the "screen" field. For a running set it also adds one field per
// objective, with the objective's type as the key and its completion as the value. A set that has
// not started adds nothing.
void AddStatus(AnalyticsEvent& event, MissionSet& set) {
    switch (set.missionSetStatus()) {
        case Status::Started:
        case Status::InProgress:
            event.Add("screen", "incomplete");
            for (const Mission& mission : set.missions) {
                if (mission.objective)
                    event.Add(mission.objective->GetObjectiveType(),
                              mission.objective->IsCompleted() ? "complete" : "incomplete");
            }
            return;
        case Status::CompleteButNotClaim: event.Add("screen", "claimnow"); return;
        case Status::Claimed: event.Add("screen", "claimed"); return;
        default: return;
    }
}

void ShowObjectives(const std::vector<Ref<ObjectiveUIHandler>>& views, MissionSet& set) {
    for (size_t i = 0; i < views.size(); ++i) {
        if (!views[i]) continue;
        // A smaller set leaves the lines it does not need hidden.
        views[i]->Self().SetActive(i < set.missions.size());
        if (i < set.missions.size()) views[i]->Init(set.missions[i].objective.get());
    }
}

}  // namespace

// Finds the scroll progress, 0 to 1, that brings the entry's centre to the middle of the viewport,
// or as near as the ends of the content allow.
float ScrollFraction(ui::ScrollView& view, const Object& entry) {
    if (!view.content) return 0;
    view.Progress();  // lays the content out
    const ui::Frame& viewport = view.Self().Require<ui::Frame>();
    const ui::Frame& content = view.content->Self().Require<ui::Frame>();
    // Screen distances are divided by this to get content units; the lower bound keeps a viewport
    // scaled to zero from causing a division by zero.
    const float scale = std::max(viewport.placement.transform.Scale(), 1e-3f);
    const float w = viewport.placement.rect.Size().x;
    const float W = content.placement.rect.Size().x;
    // The entry's centre from the content's left edge, in the content's own units.
    const float x =
        (entry.Require<ui::Frame>().placement.ScreenRect().Centre().x - content.placement.ScreenRect().min.x) / scale;
    const float h = w / 2;
    // These two checks also guard the division below. Getting past both means h < x < W - h, so W
    // - 2h is above zero; content narrower than the viewport ends in one of the two returns.
    if (x <= h) return 0;
    if (x >= W - h) return 1;
    // With a viewport of 1000, content of 2000 and an entry centred at 800, this is (800 - 500) /
    // (2000 - 1000) = 0.3.
    return (x - h) / (W - 2 * h);
}

// Every popup.

void MissionPopupBase::ShowPopup() {
    // The popup's data must be stored before this call, because the opening report sent from here
    // reads it.
    Self().SetActive(true);
    PopupOpenFirebaseEventTrigger();
    if (MissionSystemUIManager::instance) MissionSystemUIManager::PopupOpen(popupType);
    VNLAdHelper::ToggleBanner(false);
    Start(&MissionPopupBase::HideBannerAfterScreenStart);
}

// Hides the banner a second time one frame later, in case something else in the opening frame
// switched it on again.
Routine MissionPopupBase::HideBannerAfterScreenStart() {
    co_await NextFrame();
    // The popup may have been closed during that frame. HidePopup has then already brought the
    // banner back, and hiding it here would leave it off with no popup showing.
    if (!hidden) VNLAdHelper::ToggleBanner(false);
}

void MissionPopupBase::HidePopup() {
    // A second tap in the same frame, or a late video, finds it gone already.
    if (hidden) return;
    // Set before the steps below, so that a call back into HidePopup from any of them ends at the
    // check above and the close is reported once.
    hidden = true;
    PopupCloseFirebaseEventTrigger();
    Destroy(Self());
    if (MissionSystemUIManager::instance) MissionSystemUIManager::PopupClosed(popupType);
    VNLAdHelper::ToggleBanner(true);
}

// The introduction of a new set.

void MissionIntroductionUIPopup::Init(MissionSet* set) {
    missionSet = set;
    // Without a set the popup stays switched off, as the layout left it.
    if (!set) return;
    if (missionSetRewardUIHandler)
        missionSetRewardUIHandler->Init(set->GetMissionRewardData(), set->missionSetID, set->missionSetStatus());
    ShowObjectives(objectiveUIHandlers, *set);
    // Set IDs count from 0 and the player's numbering from 1: ID 0 is shown as mission 1. The
    // reports add 1 in the same way.
    SetText(missionNumberText, text::Upper(Tr("MissionSystem.MissionNumber.Text", set->missionSetID + 1)));
    ShowPopup();
}

// Called from ShowPopup, after Init has stored the set that the report describes.
void MissionIntroductionUIPopup::PopupOpenFirebaseEventTrigger() {
    if (missionSet) {
        AnalyticsEvent event("display_missions_popup");
        event.Add("action", "shown");
        AddStatus(event, *missionSet);
        AddReward(event, missionSet->GetMissionRewardData());
        event.Add("missions_no", missionSet->missionSetID + 1).Add("item_type", "missions").Level().ModeName().Send();
    }
    // Once an install, with the action alone.
    VNLFirebaseHelper::LogFTUEEvent("display_ftue_missions_popup", "action", "shown", "");
}

// Sends the same event as the opening, with the action "next", so both describe the set by the
// same fields. The report reads the set before the popup is destroyed.
void MissionIntroductionUIPopup::NextButtonPressed() {
    if (missionSet) {
        AnalyticsEvent event("display_missions_popup");
        event.Add("action", "next");
        AddStatus(event, *missionSet);
        AddReward(event, missionSet->GetMissionRewardData());
        event.Add("missions_no", missionSet->missionSetID + 1).Add("item_type", "missions").Level().ModeName().Send();
    }
    HidePopup();
}

// The list of sets.

void MissionListPanelPopup::Init(std::vector<MissionSet*> sets, const std::string& from) {
    source = from;
    missionSets = std::move(sets);
    // With no sets there is nothing to focus, so the popup opens without choosing a panel.
    // MissionSetFocusChange must not run in this case.
    if (missionSets.empty()) return ShowPopup();
    // The last set is the fallback when none is active. Of 5 sets with only index 2 active the
    // target becomes 2; with none active it stays 4. Should several be active, the last of them
    // wins.
    int target = static_cast<int>(missionSets.size()) - 1;
    // Entries and sets are paired by index, so both must be in the same order. The shorter of the
    // two lists ends the loop.
    for (size_t i = 0; i < missionSetUIHandlers.size() && i < missionSets.size(); ++i) {
        MissionSet& set = *missionSets[i];
        if (const MissionRewardData* reward = set.GetMissionRewardData(); reward && missionSetUIHandlers[i])
            missionSetUIHandlers[i]->Init(reward, static_cast<int>(i), set.missionSetStatus(),
                                          set.GetMissionSetProgress());
        if (set.IsMissionSetActive()) target = static_cast<int>(i);
    }
    MissionSetFocusChange(target);
    ShowPopup();
}

// Moves the focus to a set, picks the panel that fits its status and starts the scroll towards its
// entry. `missionSets` must not be empty, since the clamp would get an upper bound of -1; Init and
// the button handler check this first.
void MissionListPanelPopup::MissionSetFocusChange(int target) {
    missionSetCurrentID = std::clamp(target, 0, static_cast<int>(missionSets.size()) - 1);
    switch (missionSets.at(missionSetCurrentID)->missionSetStatus()) {
        case Status::NotStarted: ChangeMissionListUIState(MissionListUIState::NotStarted); break;
        case Status::Started:
        case Status::InProgress: ChangeMissionListUIState(MissionListUIState::MissionSetSelected); break;
        case Status::CompleteButNotClaim:
            ChangeMissionListUIState(MissionListUIState::MissionSetCompleteAndNotClaimed);
            break;
        case Status::Claimed: ChangeMissionListUIState(MissionListUIState::Claimed); break;
        default: ChangeMissionListUIState(MissionListUIState::Changing); break;
    }
    if (!scrollRect || missionSetUIHandlers.empty()) return;
    // The entry read is the one at the unclamped target; one outside the list leaves the scroll where it is.
    const bool listed =
        target >= 0 && target < static_cast<int>(missionSetUIHandlers.size()) && missionSetUIHandlers[target];
    float scroll = listed ? ScrollFraction(*scrollRect, missionSetUIHandlers[target]->Self()) : scrollRect->Progress();
    const bool firstNotStarted =
        MissionManager::missionSet1StartStatus() == MissionManager::MissionSetStartStatus::NotStartedFirstMissionSet;
    using VNLGameConstants::gameState;
    // While the first set has not started, a list opened from the store or the garage scrolls to
    // its beginning. The focused set itself does not change.
    if (firstNotStarted && (gameState == GameStates::STORE || gameState == GameStates::GARAGE)) scroll = 0;
    StartScroll(scroll);
}

void MissionListPanelPopup::StartScroll(float target) {
    // Ends a scroll still under way, so two routines don't write different positions to the same
    // view.
    Stop(&MissionListPanelPopup::ScrollToTarget);
    Start(&MissionListPanelPopup::ScrollToTarget, target);
}

// Moves the scroll evenly from where it stands to the target. MissionSetFocusChange starts it
// after checking `scrollRect`, which is used here without another check.
Routine MissionListPanelPopup::ScrollToTarget(float target) {
    const float from = scrollRect->Progress();
    // Unscaled time keeps the scroll moving when game time is slowed or stopped.
    for (float elapsed = 0; elapsed < kScrollSeconds; elapsed += clocks::UnscaledDeltaTime()) {
        // From 0.2 to 0.8, halfway through at 0.175 seconds, this gives 0.2 + 0.6 * 0.5 = 0.5.
        scrollRect->SetProgress(from + (target - from) * elapsed / kScrollSeconds);
        co_await NextFrame();
    }
    // The loop ends once the time is up, with its last step still short of the target, so the
    // exact value is set here.
    scrollRect->SetProgress(target);
}

void MissionListPanelPopup::ChangeMissionListUIState(MissionListUIState state) {
    // The arrows are updated before the early return below, because the focus can move between two
    // sets that share a state.
    for (size_t i = 0; i < missionSetUIHandlers.size(); ++i) {
        if (Object* arrow = missionSetUIHandlers[i] ? missionSetUIHandlers[i]->GetPopupArrowTransform() : nullptr)
            arrow->SetActive(static_cast<int>(i) == missionSetCurrentID && state != MissionListUIState::Changing);
    }
    if (state == missionListUIState) return;
    missionListUIState = state;
    // All four panels go off first, so the branch below has to switch on just one. `Changing`
    // falls to the default and leaves them all hidden.
    for (const Ref<Object>& panel :
         {objectivesUIParent, objectiveNotClaimUIParent, objectiveClaimedUIParent, objectiveNotStartedUIParent}) {
        if (panel) panel->SetActive(false);
    }
    const auto show = [](const Ref<Object>& panel) {
        if (panel) panel->SetActive(true);
    };
    switch (state) {
        case MissionListUIState::NotStarted: return show(objectiveNotStartedUIParent);
        case MissionListUIState::MissionSetCompleteAndNotClaimed: return show(objectiveNotClaimUIParent);
        case MissionListUIState::Claimed: return show(objectiveClaimedUIParent);
        case MissionListUIState::MissionSetSelected:
            // `missionSetCurrentID` must already point at the new set; MissionSetFocusChange
            // assigns it before asking for the state.
            ShowObjectives(objectiveUIHandlers, *missionSets.at(missionSetCurrentID));
            return show(objectivesUIParent);
        default: return;
    }
}

void MissionListPanelPopup::MissionSetFocusChangeButtonPressed(int position) {
    if (missionSets.empty()) return;
    // The focus moves first, so the status reported below belongs to the set just tapped.
    MissionSetFocusChange(position);
    const MissionSet& set = *missionSets.at(missionSetCurrentID);
    VNLFirebaseEventsManager::TapMission(set._missionSetStatus != Status::NotStarted, position + 1);
}

// Claims nothing itself: it opens the set-complete popup, whose buttons raise the claim, and then
// closes the list. Without a manager or any sets it just closes.
void MissionListPanelPopup::ClaimButtonPressed() {
    if (MissionSystemUIManager* screens = MissionSystemUIManager::instance.Get(); screens && !missionSets.empty()) {
        MissionSet& set = *missionSets.at(missionSetCurrentID);
        AnalyticsEvent event("tap_mission_completed");
        event.Add("item_type", "missions")
            .AddIfGiven("source", source)
            .Add("action", "claim")
            .Add("missions_no", missionSetCurrentID + 1)
            .Add("item_type", "missions");
        if (const MissionRewardData* reward = set.GetMissionRewardData())
            event.Add("missions_reward", EnumName(reward->reward));
        event.Add("item_type", "missions").Add("screen", "completed").Level().ModeName().Send();
        // The suffix records the way the player came: a list opened from "home" gives
        // "home_mission_popup" in the next popup's reports.
        screens->ShowMissionCompletedPopup(set, source + "_mission_popup");
    }
    HidePopup();
}

// Reports the focused set together with the given action. With no sets the status and reward
// fields are left out, while the number is still sent from `missionSetCurrentID`.
void MissionListPanelPopup::Report(const std::string& action) {
    AnalyticsEvent event("display_missions_screen");
    if (!missionSets.empty()) {
        MissionSet& set = *missionSets.at(missionSetCurrentID);
        AddStatus(event, set);
        const MissionRewardData* reward = set.GetMissionRewardData();
        AddReward(event, reward);
        if (reward) event.Add("missions_reward", EnumName(reward->reward));
    }
    event.Add("missions_no", missionSetCurrentID + 1).Add("item_type", "missions").AddIfGiven("action", action);
    event.AddIfGiven("source", source).Level().ModeName();
    event.Send();
    // Once an install, with the action alone.
    if (action == "shown") VNLFirebaseHelper::LogFTUEEvent("display_ftue_missions_screen", "action", "shown", "");
}

// The set-complete popup.

void MissionCompletePanelPopup::Init(MissionSet* set, const std::string& from) {
    // Kept for the reports of the buttons, which come long after this call.
    source = from;
    missionSet = set;
    if (!set) return;
    if (const MissionRewardData* reward = set->GetMissionRewardData()) {
        // The reward view is filled with the set's status as it stands before the claim.
        if (missionSetUIHandler) missionSetUIHandler->Init(reward, set->missionSetID, set->missionSetStatus());
        static constexpr const char* kClaim[] = {"", "MissionSystem.ClaimNowCoin.Button",
                                                 "MissionSystem.ClaimNowBlueprint.Button",
                                                 "MissionSystem.ClaimNowKey.Button"};
        static constexpr const char* kCollect[] = {"", "MissionSystem.CollectNowCoin.Button",
                                                   "MissionSystem.CollectNowBlueprint.Button",
                                                   "MissionSystem.CollectNowKey.Button"};
        const int kind = static_cast<int>(reward->reward);
        // The same range as in IsItem. It guards the lookups in the two text tables, which have
        // entries for kinds 1 to 3.
        const bool isItem = kind >= 1 && kind <= 3;
        // An item reward offers "collect" and "double it", a car reward "collect" and "drive now".
        // Both groups are set here, so the choice follows the reward alone.
        if (itemRewardButtonParent) itemRewardButtonParent->SetActive(isItem);
        if (carRewardButtonParent) carRewardButtonParent->SetActive(reward->IsCarReward());
        if (isItem) {
            SetText(descriptionText, text::Upper(Tr("MissionSystem.ClaimExclusiveRewards.Text")));
            // The video button names the doubled amount and the plain one the single amount: a
            // reward of 50 shows 100 and 50.
            SetText(itemRewardButtonClaimText, text::Upper(Tr(kClaim[kind], 2 * reward->rewardCount)));
            SetText(itemRewardButtonCollectText, text::Upper(Tr(kCollect[kind], reward->rewardCount)));
        } else if (reward->IsCarReward()) {
            SetText(descriptionText, text::Upper(Tr("MissionSystem.YouWon.Text")));
        }
    }
    ShowPopup();
}

void MissionCompletePanelPopup::PopupOpenFirebaseEventTrigger() {
    if (!missionSet) return;
    AnalyticsEvent event("display_mission_completed");
    event.Add("action", "shown").Add("screen", "completed");
    AddReward(event, missionSet->GetMissionRewardData());
    event.Add("missions_no", missionSet->missionSetID + 1).Add("item_type", "missions").Level().ModeName().Send();
}

// Raises the claim as an event carrying the set, its ID and the way it was claimed. No reward is
// paid out in this class, so whatever reads the reward afterwards depends on what the listeners
// did.
void MissionCompletePanelPopup::Claim(ClaimType type) {
    if (!missionSet) return;
    // Shared ownership lets a listener that takes a share keep the data after this method has
    // returned.
    const auto claim = std::make_shared<MissionSetClaimData>();
    claim->SetData(missionSet, missionSet->missionSetID, type);
    MissionEventManager::TiggerMissionSetClaimEvent(claim);
}

// Describes the reward that was just claimed. It must run after Claim, and before HidePopup
// destroys the popup.
void MissionCompletePanelPopup::ReportRewards(const std::string& action) {
    AnalyticsEvent event("get_rewards");
    event.AddIfGiven("source", source).AddIfGiven("action", action);
    if (missionSet) {
        // Sent after the claim: the paid reward, with the doubled count after a doubled claim.
        if (const MissionRewardData* reward = missionSet->GetMissionRewardData()) {
            event.Add("missions_reward", EnumName(reward->reward));
            // Items are reported with currency and count, cars with their catalogue data; a car
            // missing from the catalogue leaves those car fields out.
            if (IsItem(*reward)) {
                event.Add("currency", kCurrency[static_cast<int>(reward->reward)])
                    .Add("count", reward->rewardCount)
                    .Add("action", "collect_now");
            }
            if (const CarRecord car = RewardCar(*reward)) {
                event.Add("item_category", EnumName(car->_CarCategory) + "1")
                    .Add("item_name", reward->rewardData)
                    .Add("item_no", car->_CarNumbInGarage);
            }
        }
        event.Add("missions_no", missionSet->missionSetID + 1);
    }
    event.Add("item_type", "missions").Level().ModeName().Send();
}

void MissionCompletePanelPopup::CollectNowButtonPressed() {
    // The order claim, report, hide is shared by the collecting buttons: the report needs the
    // claimed reward, and the popup has to live until the report is sent.
    Claim(ClaimType::NormalItemCollect);
    ReportRewards("Calim_now");
    HidePopup();
}

void MissionCompletePanelPopup::CarCollectNowButtonPressed() {
    Claim(ClaimType::CarCollect);
    ReportRewards("collect_now");
    HidePopup();
}

// Claims the car and drives on with it. Unlike the collecting buttons it doesn't close the popup
// at once but leaves it up for a second while the next level is set off.
void MissionCompletePanelPopup::CarDriveNowButtonPressed() {
    Claim(ClaimType::CarDrive);
    const MissionRewardData* reward = missionSet ? missionSet->GetMissionRewardData() : nullptr;
    // Without a set there is no reward, and then no level is started; the report and the delayed
    // close still follow.
    if (reward && MissionSystemUIManager::instance)
        MissionSystemUIManager::CarDriveNowNextLevel(reward->GetRewardedCarName());
    ReportRewards("drive_now");
    // Another tap within that second restarts the wait instead of adding a second routine.
    Stop(&MissionCompletePanelPopup::HideAfterSomeTime);
    Start(&MissionCompletePanelPopup::HideAfterSomeTime);
}

Routine MissionCompletePanelPopup::HideAfterSomeTime() {
    // Real time, so the popup also goes away when game time stands still.
    co_await RealSeconds(1);
    HidePopup();
}

void MissionCompletePanelPopup::ClaimNowDoubleItButtonPressed() {
    // Drops the handlers of an earlier request first; otherwise a second tap would leave
    // VideoWatched attached twice and one video could claim twice.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // The handlers are attached before the video is asked for, so an answer that comes from within
    // ShowRewardedVideo is heard too.
    VNLAdHelper::OnRewardedVideoWatched.Add(*this, &MissionCompletePanelPopup::VideoWatched);
    VNLAdHelper::OnRewardedVideo_NoAds.Add(*this, [this] { VideoNotShown("no_ads"); });
    VNLAdHelper::OnRewardedVideo_NoInternet.Add(*this, [this] { VideoNotShown("no_internet"); });
    VNLAdHelper::OnRewardedVideoClosed.Add(*this, &MissionCompletePanelPopup::VideoClosed);
    VNLAdHelper::ShowRewardedVideo(kDoublePlacement);
    VNLFirebaseEventsManager::VideoButtonTapFirebaseEvents("mission_reward_double", source);
}

void MissionCompletePanelPopup::VideoWatched() {
    // One video pays once: with the handlers gone, neither a repeated signal nor the closing of
    // the video reaches this popup again.
    VNLAdHelper::ClearRewardedVideoSubscribers();
    // The doubled amounts of the reward as it stands before the claim doubles it.
    WatchedVideo video;
    if (const MissionRewardData* reward = missionSet ? missionSet->GetMissionRewardData() : nullptr) {
        // A reward of 50 is reported as 100. Read after the claim, the count would already be 100
        // and the report would say 200.
        const int doubled = 2 * reward->rewardCount;
        switch (reward->reward) {
            case Reward::Coin: video.count = doubled, video.type_old = "rv_missions_coins"; break;
            case Reward::Keys: video.count_key = doubled, video.type_old = "rv_missions_keys"; break;
            case Reward::Blueprint: video.count_blueprint = doubled, video.type_old = "rv_missions_bps"; break;
            default: break;
        }
    }
    // Must stay between the block above, which needs the undoubled count, and ReportRewards, which
    // expects the doubled one.
    Claim(ClaimType::DoubleIt);
    video.content_name = VNLGameConstants::GetTheCurrentModeStringForFirebaseEvents();
    video.level = VNLGameConstants::lastPlayedLevelInt();
    video.type = kDoublePlacement;
    video.source = source;
    // -1 stands for "no set"; real numbers start at 1.
    video.mission_number = missionSet ? missionSet->missionSetID + 1 : -1;
    VNLFirebaseEventsManager::WatchRewardedVideoFirebaseEvent(video);
    // Each way a video request can end resets this, so no later video is taken for one asked for
    // here.
    VNLGameConstants::isWatchVideoSource = IsWatchVideoSource::None;
    ReportRewards("Calim_now");
    HidePopup();
}

// Ends a request for which no video came. Nothing is claimed and the popup stays open, so the
// player can try again or collect the single amount.
void MissionCompletePanelPopup::VideoNotShown(const std::string& why) {
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLGameConstants::isWatchVideoSource = IsWatchVideoSource::None;
    VNLFirebaseEventsManager::DisplayNoAdsNoInternetFirebaseEvent(why, kDoublePlacement);
}

// Reached when the video closes without VideoWatched having run, since that one removes this
// handler. The reward stays unclaimed and the popup open.
void MissionCompletePanelPopup::VideoClosed() {
    VNLAdHelper::ClearRewardedVideoSubscribers();
    VNLGameConstants::isWatchVideoSource = IsWatchVideoSource::None;
}

// The notice that missions open later.

void MissionNotStartedPanelPopup::Init(const std::string& from) {
    source = from;
    // The level number comes from the mission manager, so the text follows the level from which
    // missions really open.
    SetText(descriptionText, Tr("Mission.UnlockFromLevel.Text", MissionManager::missionStartLevelNumber));
    ShowPopup();
}

void MissionNotStartedPanelPopup::closeButtonPressed() {
    // Both buttons of this popup close it in the same way; the action in the report is what tells
    // them apart.
    Report("close");
    HidePopup();
}

void MissionNotStartedPanelPopup::ContinuePlayingButtonPressed() {
    Report("continue");
    HidePopup();
}

void MissionNotStartedPanelPopup::Report(const std::string& action) {
    AnalyticsEvent("display_mission_not_started")
        .Add("action", action)
        .Add("screen", "Not_Started")
        .Level()
        .ModeName()
        .Send();
}

// The manager.

void MissionSystemUIManager::OnCreate() {
    // The popups reach the manager through this pointer and test it first, so they also work in a
    // scene without one.
    instance = this;
    // The manager stays across scene loads. The layout makes its object the parent of the popups
    // too, so a popup can still be up when a new level is loaded.
    Self().KeepAcrossLoads();
}

namespace {

// Builds a popup unless one of its kind is alive, and returns null when it built none, so a
// repeated request is dropped. The popup comes back switched off; the caller's Init fills and
// shows it.
template <class Popup, class Builder>
Popup* Make(MissionSystemUIManager& manager, Ref<Popup>& live, const Builder& build) {
    // Nothing in the manager's code here resets `live`: a kind can open again once its reference
    // reads empty, after HidePopup has destroyed the popup.
    if (live || !build || !manager.popupParent) return nullptr;
    Popup& popup = build(*manager.popupParent);
    live = &popup;
    return &popup;
}

}  // namespace

void MissionSystemUIManager::ShowMissionIntroductionPopup(MissionSet& set) {
    if (auto* popup = Make(*this, missionIntroductionUIPopupRef, missionIntroductionUIPopup)) popup->Init(&set);
}

void MissionSystemUIManager::ShowMissionListPopup(const std::string& source) {
    auto* popup = Make(*this, missionListPanelPopupRef, missionListPanelPopup);
    if (!popup) return;
    // Plain pointers to sets that the mission data owns: the data must outlive the popup. Without
    // mission data the list stays empty and the popup opens all the same.
    std::vector<MissionSet*> sets;
    if (MissionData* data = MissionManager::missionData())
        for (const auto& set : data->missionSet) sets.push_back(set.get());
    popup->Init(std::move(sets), source);
}

void MissionSystemUIManager::ShowMissionCompletedPopup(MissionSet& set, const std::string& source) {
    // The set is passed on by address and kept by the popup until it closes, so it has to live
    // that long.
    if (auto* popup = Make(*this, missionCompletePanelPopupRef, missionCompletePanelPopup)) popup->Init(&set, source);
}

void MissionSystemUIManager::ShowMissionNotStartedPopup(const std::string& source) {
    if (auto* popup = Make(*this, missionNotStartedPanelPopupRef, missionNotStartedPanelPopup)) popup->Init(source);
}

bool MissionSystemUIManager::IsAnyPopupOpen() const {
    // The reference is tested first because it is empty before the first opening and after a
    // close. A popup that was built but not shown does not count as open.
    const auto showing = [](const auto& popup) { return popup && popup->isShowing(); };
    return showing(missionIntroductionUIPopupRef) || showing(missionListPanelPopupRef) ||
           showing(missionCompletePanelPopupRef) || showing(missionNotStartedPanelPopupRef);
}

// Closes through HidePopup, so the closing reports, the manager's notice and the return of the
// banner happen as they do after a button press.
void MissionSystemUIManager::CloseAllPopup() {
    const auto close = [](const auto& popup) {
        if (popup && popup->isShowing()) popup->HidePopup();
    };
    close(missionIntroductionUIPopupRef);
    close(missionListPanelPopupRef);
    close(missionCompletePanelPopupRef);
    close(missionNotStartedPanelPopupRef);
}

void MissionSystemUIManager::TriggerMissionPopupEvent(MissionSystemUIEventData::PopupType type,
                                                      MissionSystemUIEventData::PopupStatus status) {
    // With nobody listening there is no point in filling the event data.
    if (!OnMissionPopupEvent.HasListeners()) return;
    MissionSystemUIEventData data;
    data.SetValue(type, status);
    OnMissionPopupEvent.Raise(data);
}

// Selects the car and picks where to drive it: the level select after a chapter's last level, a
// new free drive, or the next level. The car is stored before the first of these choices, so it
// stays selected even when no level is started.
void MissionSystemUIManager::CarDriveNowNextLevel(const std::string& car) {
    using namespace VNLGameConstants;
    if (car.empty()) return;
    levelFromSource = "missions_drive_now";
    CurrentCar = car;
    // Saved at once, ahead of any scene load below.
    prefs::Save();
    // The level controller is gone by the level end: its numbers stay readable there.
    const screen_flow::FinishedLevel last = screen_flow::LastLevel();
    if (scenes::Active() == "GameOver") {
        struct Last {
            ChapterMode mode;
            int level;
            const char* scene;
        };
        // The closing level of each listed mode and the scene to show after it. Ending level 150
        // of CHALLENGES, for example, loads "LevelSelect_missions", as there is no next level to
        // drive.
        static constexpr Last kLast[] = {{ChapterMode::SCOLVAR, 100, "LevelSelect"},
                                         {ChapterMode::CHALLENGES, 150, "LevelSelect_missions"},
                                         {ChapterMode::NIGHT, 100, "LevelSelect_night"}};
        for (const Last& chapterEnd : kLast) {
            // Both must match: level 100 of CHALLENGES is an ordinary level and goes on to the
            // next one below.
            if (curMode == chapterEnd.mode && last.number == chapterEnd.level) {
                gameState = GameStates::LEVEL_SELECT;
                return scenes::Load(chapterEnd.scene);
            }
        }
    }
    LevelDataManager* levels = LevelDataManager::instance.Get();
    if (curMode == ChapterMode::FREE) {
        // Free drive has no level numbers, so it returns before the next-level steps, even when
        // there is no level manager to start it.
        if (levels) levels->StartFreeDrive();
        return;
    }
    // Without a level played in this run there is nowhere to drive on to: the car stays selected.
    if (scenes::Active() == "ChapterSelect" || last.number == 0 || !levels) return;
    // The finished level may name its successor; 0 or less means it doesn't. After level 12 with
    // no successor named, the next is 13.
    const int next = last.nextNumber > 0 ? last.nextNumber : last.number + 1;
    // Levels up to `Grace_plays` can be played offline. With a limit of 10, level 11 needs a
    // connection, and level 10 starts without one being looked for.
    if (next > Grace_plays.Get() && !IsInternetAvailable()) return ShowNoInternetPopup();
    // If the next level is still locked, the level just played is loaded again, now with the new
    // car.
    levels->LoadNextLevel(ScoreManager::isNextLevelUnlocked() ? next : last.number);
}

}  // namespace MissionSystem
