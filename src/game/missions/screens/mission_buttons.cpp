/*
 * Tells the player of mission progress through a button and, on some screens, a sliding notice
 * bar, and opens the mission list. A progress event leads to ShowProgress, which either sets the
 * blip or starts a routine that drives the bar's animator through one bool and two triggers. The
 * routine marks the counts as seen at its end, so a notice cut short is due again. Ads hold it
 * between steps, and an introduction or completion popup ends it. The lower part builds the
 * buttons and the bar for the screens.
 */
#include "game/missions/screens/mission_buttons.h"

#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/core/constants/run_state.h"
#include "game/core/mission_buttons_place.h"
#include "game/missions/core/mission_manager.h"
#include "game/theme/theme.h"

namespace MissionSystem {
namespace {

using Type = MissionSystemUIEventData::PopupType;

// At start, 1 hides the plain button and keeps the hub's without a blip, while 2 shows either with
// its progress; another value leaves the button as built.
int FirstSetState() {
    return MissionManager::kFirstSetState.Get();
}

}  // namespace

void MissionButton::OnEnable() {
    MissionEventManager::OnMissionProgressUpdateEvent.Add(*this, &MissionButton::MissionProgressUpdateEvent);
    MissionSystemUIManager::OnMissionPopupEvent.Add(*this, &MissionButton::MissionPopupBaseChange);
    VNLAdHelper::OnInterstitialOrRewardedVideoOpen.Add(*this, &MissionButton::InterstitialOrRewardedVideoOpen);
    VNLAdHelper::OnInterstitialOrRewardedVideoClose.Add(*this, &MissionButton::InterstitialOrRewardedVideoClose);
}

// Mirrors OnEnable listener by listener, so turning the button off and on again does not double
// them. The bar's routine is stopped too, leaving its counts unseen.
void MissionButton::OnDisable() {
    MissionEventManager::OnMissionProgressUpdateEvent.Remove(*this, &MissionButton::MissionProgressUpdateEvent);
    MissionSystemUIManager::OnMissionPopupEvent.Remove(*this, &MissionButton::MissionPopupBaseChange);
    VNLAdHelper::OnInterstitialOrRewardedVideoOpen.Remove(*this, &MissionButton::InterstitialOrRewardedVideoOpen);
    VNLAdHelper::OnInterstitialOrRewardedVideoClose.Remove(*this, &MissionButton::InterstitialOrRewardedVideoClose);
    if (BarOn()) Stop(&MissionButton::ShowNotificationAnimation);
}

void MissionButton::OnStart() {
    using VNLGameConstants::curMode, VNLGameConstants::gameState;
    if (gameState == GameStates::GARAGE) return;
    if (curMode == ChapterMode::FREE) {
        Self().SetActive(false);
        return;
    }
    if (FirstSetState() == 2) {
        Self().SetActive(true);
        ShowProgress();
    } else if (FirstSetState() == 1) {
        Self().SetActive(false);
    }
}

void MissionButton::ShowProgress() {
    // A screen that opens with an introduction or a claim up waits with its notice: the counts stay unseen for later.
    const MissionSystemUIManager* screens = MissionSystemUIManager::instance.Get();
    if (BarOn() && screens && (screens->missionIntroductionUIPopupRef || screens->missionCompletePanelPopupRef)) return;
    if (BarOn()) {
        CheckIfNotificationNeedToShow();
    } else {
        ChangeTheBlip();
    }
}

void MissionButton::AfterPress() {
    if (BarOn()) {
        CloseNowNotificationBar();
    } else {
        ChangeTheBlip();
    }
}

void MissionButton::MissionButtonPressed() {
    MissionManager::ShowMissionListScreen(EnumName(source));
    AfterPress();
}

void MissionButton::ChangeTheBlip() {
    if (notificationToShowGO) notificationToShowGO->SetActive(!MissionManager::IsMissionSetValuesSameFromOldValue());
}

// A new change restarts the routine with a fresh list, so two updates close together give one run
// and not two over the same bar.
void MissionButton::CheckIfNotificationNeedToShow() {
    if (MissionManager::IsMissionSetValuesSameFromOldValue()) return;
    std::vector<const Mission*> changed = MissionManager::GetChangedMissionsArray();
    if (changed.empty()) return;
    Stop(&MissionButton::ShowNotificationAnimation);
    Start(&MissionButton::ShowNotificationAnimation, std::move(changed));
}

void MissionButton::ShowNotificationBarNow() {
    if (BarOn()) anim->SetBool(isOnAnimBool, true);
}

void MissionButton::ChangeNotificationBar() {
    if (BarOn()) anim->SetTrigger(changeAnimTrigger);
}

void MissionButton::CloseNotificationBar() {
    if (BarOn()) anim->SetBool(isOnAnimBool, false);
}

void MissionButton::CloseNowNotificationBar() {
    if (BarOn()) anim->SetTrigger(closeNowAnimTrigger);
}

void MissionButton::MissionProgressUpdateEvent(MissionCompleteData /*data*/) {
    ShowProgress();
}

// Other popups leave the notice running. The routine is stopped before the bar is closed, or a
// later step of it could open the bar again over the popup.
void MissionButton::MissionPopupBaseChange(MissionSystemUIEventData data) {
    if (data.popupType != Type::MissionIntroduction && data.popupType != Type::MissionComplete) return;
    Stop(&MissionButton::ShowNotificationAnimation);
    CloseNowNotificationBar();
}

// True holds the notice: the routine waits frame by frame while the first flag is set, and closing
// the ad clears it.
void MissionButton::InterstitialOrRewardedVideoOpen() {
    isNotificationAnimationCanProgress = isInterstitialOrVideoAdOpen = true;
}

void MissionButton::InterstitialOrRewardedVideoClose() {
    isNotificationAnimationCanProgress = isInterstitialOrVideoAdOpen = false;
}

// The list is owned by the routine, but the missions in it are borrowed and must live until the
// last turn. Without ads, three objectives take 1.5 s before the bar, 4.5 s for the first and 4 s
// for each other one, 14 s in all. The flag is read between waits, so a wait already begun is not
// lengthened by an ad.
Routine MissionButton::ShowNotificationAnimation(std::vector<const Mission*> changed) {
    if (changed.empty()) co_return;
    while (isNotificationAnimationCanProgress) co_await NextFrame();
    co_await Seconds(1.5f);
    if (objectiveUIHandler) objectiveUIHandler->Init(changed.front()->objective.get());
    ShowNotificationBarNow();
    while (isNotificationAnimationCanProgress) co_await NextFrame();
    co_await Seconds(1.5f);
    co_await Seconds(3);
    while (isNotificationAnimationCanProgress) co_await NextFrame();
    // Each further objective in turn: the change, its words, then the one hold of its turn.
    for (size_t i = 1; i < changed.size(); ++i) {
        ChangeNotificationBar();
        // Half a second matches kBarChange: the animator has the words at alpha 0 from 0.25 s to
        // 0.5 s, so the text is swapped about when it starts to fade back in.
        co_await Seconds(0.5f);
        if (objectiveUIHandler) objectiveUIHandler->Init(changed[i]->objective.get());
        while (isNotificationAnimationCanProgress) co_await NextFrame();
        co_await Seconds(0.5f);
        co_await Seconds(3);
    }
    while (isNotificationAnimationCanProgress) co_await NextFrame();
    CloseNotificationBar();
    // Marks the counts as seen, last of all: a routine stopped earlier does not get here, and its
    // objectives can be announced again.
    MissionManager::MissionSetCurrentProgressValuesSetToDisplayBlip();
}

// Unlike the base, this looks at neither game state nor mode, and in state 1 the button stays up
// because pressing it then opens the not-started notice.
void MissionButtonChapterSelect::OnStart() {
    if (FirstSetState() == 2) {
        Self().SetActive(true);
        ShowProgress();
    } else if (FirstSetState() == 1) {
        Self().SetActive(true);
        if (notificationToShowGO) notificationToShowGO->SetActive(false);
    }
}

void MissionButtonChapterSelect::MissionButtonPressed() {
    if (FirstSetState() == 1) {
        MissionManager::ShowMissionNotStartedScreen(EnumName(source));
    } else {
        MissionManager::ShowMissionListScreen(EnumName(source));
    }
    AfterPress();
}

void MissionButtonGarage::MissionButtonPressed() {
    MissionManager::ShowMissionListScreen(EnumName(source));
}

// The buttons as they stand on the screens.

namespace {

using theme::Node;
using Place = MissionButtonsPlace::Screen;

constexpr float kBarFade = 0.25f, kBarChange = 0.5f;  ///< Seconds.

/// The bar's animator, on the button: the bar slides in when "isOn" is set and fades out when it is cleared;
/// "changeTrigger" fades the words out and back in, the new ones showing from half a second on; "closeNowTrigger"
/// takes the bar away at once.
Animator& BarAnimator(Object& button, Node bar) {
    ui::Group& group = bar->GetOrAdd<ui::Group>();
    Object& barObject = bar;
    // The animator sits on the button and the bar is a separate object, so the callbacks hold Refs
    // and test them before use.
    const Ref<Object> barRef = &barObject;
    const Ref<ui::Group> fade = &group;
    const auto alpha = [fade](float value) {
        if (fade) fade->alpha = value;
    };
    Animator& animator = button.Add<Animator>();
    // Clearing isOn on entry matters after closeNowTrigger, which can arrive with the bool still
    // true and would otherwise lead straight back to On. Alpha returns to 1 because Out leaves it
    // at 0.
    animator.AddState("Off")
        .OnEnter([barRef, fade](Animator& self) {
            self.SetBool(MissionButton::isOnAnimBool, false);
            if (fade) fade->alpha = 1;
            if (barRef) barRef->SetActive(false);
        })
        .OnBool(MissionButton::isOnAnimBool, true, "On");
    animator.AddState("On")
        .OnEnter([barRef](Animator&) {
            if (barRef) barRef->SetActive(true);  // the bar's entrance slides it in
        })
        .OnTrigger(MissionButton::changeAnimTrigger, "Change")
        .OnBool(MissionButton::isOnAnimBool, false, "Out");
    // Alpha falls to 0 by 0.25 s, stays there to 0.5 s and is back at 1 by 0.75 s, when On takes
    // over again.
    animator.AddState("Change")
        .Track({{0, 1}, {kBarFade, 0}, {kBarChange, 0}, {kBarChange + kBarFade, 1}}, alpha)
        .Then("On");
    animator.AddState("Out").Track({{0, 1}, {kBarFade, 0}}, alpha).Then("Off");
    // Reachable from any state, so the bar goes even in the middle of a fade.
    animator.AnyState().OnTrigger(MissionButton::closeNowAnimTrigger, "Off");
    return animator;
}

/// The bar stands on the screen itself, clear of the button's row: in the middle under a row along the top, above one
/// along the bottom.
Node AddBar(Object& row, MissionButton& mission, bool atTop) {
    // The row must have a parent, since the bar is built there as the row's sibling.
    const Node screen = *row.Parent();
    const Node bar = theme::Panel(screen, "notice").Row(theme::kGap, {theme::kGap, theme::kTight}).Width(560).Float();
    if (atTop) {
        bar.At(ui::kTop, {0, -72}).SlideIn({0, 40});
    } else {
        // In the gap between the chapter tiles and the row of buttons, touching neither.
        bar.At(ui::kBottomLeft, {theme::kMargin, 93}).SlideIn({0, -40});
    }
    const Node line = ui::Row(bar, theme::kGap).Grow();
    ObjectiveUIHandler& view = line->Add<ObjectiveUIHandler>();
    const Node done = ui::Shape(line, "done", theme::kGreen).Size(32).Round();
    theme::Icon(done, "check", 24);
    view.objectiveCompletedImage = done;
    view.objectiveDescription = theme::Label(line, "").Grow();
    const Node badge = theme::Badge(line, "", theme::kAmber);
    view.objectiveCountBadge = badge;
    view.objectiveCount = badge.Find("text");
    mission.objectiveUIHandler = &view;
    mission.anim = &BarAnimator(mission.Self(), bar);
    mission.showNotificationBar = true;
    bar->SetActive(false);
    return bar;
}

Object* AddButton(Object& parent, Place screen) {
    const Node button = theme::Secondary(parent, "missions", Tr("MissionSystem.Button"), {}, "flag");
    Object& object = button;
    if (screen == Place::garage_screen) {
        MissionButtonGarage& garage = object.Add<MissionButtonGarage>();
        button.OnClick({garage, &MissionButtonGarage::MissionButtonPressed});
        return &object;
    }
    MissionButton& mission =
        screen == Place::chapter_select_screen ? object.Add<MissionButtonChapterSelect>() : object.Add<MissionButton>();
    // The cast goes by number, so a Place that reaches it must have the same value as its
    // counterpart among the tap sources; reordering one enum alone would report the wrong screen.
    mission.source = static_cast<VNLGameConstants::SourceForScreenButtonTap>(static_cast<int>(screen));
    button.OnClick({mission, &MissionButton::MissionButtonPressed});
    // A button with a notice bar tells of progress by the bar alone.
    if (screen == Place::end_screen || screen == Place::chapter_select_screen) {
        AddBar(parent, mission, screen == Place::end_screen);
        return &object;
    }
    const Node blip =
        ui::Shape(button, "blip", theme::kRed).Size(16).Round().Rim(kWhite, 2).Float().At(ui::kTopRight, {-6, -6});
    mission.notificationToShowGO = blip;
    // Off until ChangeTheBlip finds counts that differ from those last seen.
    blip->SetActive(false);
    return &object;
}

}  // namespace

void JoinMissionButtons() {
    MissionButtonsPlace::add.Join(AddButton);
}

}  // namespace MissionSystem
