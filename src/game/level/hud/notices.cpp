/*
 * Shows the instructor's notices, rewards and short hints during a drive, one notice at a time.
 * ShowNotificationPanel filters a message, then either passes it to Present or, while an important
 * notice holds the screen, keeps it in pendingNotification. Present starts the panel's animation
 * and a timer; the timer runs HideNotificationPanel, which lifts the hold and shows the message
 * that waited. Hints for blinkers and engine have panels and timers of their own and take no part
 * in this queue.
 */
#include "engine/animation/animator.h"
#include "engine/text/localisation.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_context.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/texts.h"
#include "game/core/game_constants.h"
#include "game/core/score_manager.h"
#include "game/level/hud/hud_art.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/notice_parts.h"
#include "game/level/hud/ui_manager.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;
using hud::Level;

namespace {

constexpr float kBlinkerHintTime = 5, kEngineHintTime = 3;  ///< Seconds.

/// In free drive the instructor speaks only during valet parking and rides.
bool InstructorIsAboard() {
    // Without a level, or outside free drive, the instructor counts as present.
    if (!Level() || !Level()->isFreeMode) return true;
    return EventHandler::IsEventActive() ? EventHandler::Running<ValetParkingEvent>() != nullptr
                                         : MissionManager::IsMissionActive();
}

void TakeIfDrawn(std::string& face, const std::string& sprite) {
    // The name is compared first, so an unchanged face costs no load. If the new texture can't be
    // loaded, the old face stays.
    if (face != sprite && Texture::Load(sprite)) face = sprite;
}

}  // namespace

// isLocalise means that the message is already translated; otherwise it is a text key.
// rewardOrPenalty picks the panel and rewardPopup its artwork. While isCopBustingStarted is set,
// only notices flagged isCopBusting get through.
void UIManager::ShowNotificationPanel(const std::string& message, bool isImportant, bool rewardOrPenalty,
                                      bool rewardPopup, bool isLocalise, bool isCopBusting,
                                      InGameNotificationType notificationType) {
    if (message.empty() || !InstructorIsAboard() || (isCopBustingStarted && !isCopBusting)) return;

    const std::string words = isLocalise ? message : Tr(message);
    if (!isImportant && isShowingImportantNotifiacation) {
        // The panel on show is left alone: it may be the very one that this notice would dress or hide.
        pendingNotification = words;
    } else {
        if (!isImportant) LogInfo(words);
        LoadFaces();
        if (rewardPenaltyImage) {
            rewardPenaltyImage->sprite =
                rewardPopup ? hud_art::rewardNotificationPanel : hud_art::penaltyNotificationPanel;
        }
        characterImageCenterPanel->sprite = rewardPenaltyCharacter->sprite = happyFace;
        (rewardOrPenalty ? CentrePanel() : RewardPanel()).hider->HideNotificationPanel();
        Present(rewardOrPenalty ? RewardPanel() : CentrePanel(), words, isImportant);
    }

    LogInfo(Format("notificationType : {0}", static_cast<int>(notificationType)));
    // A notice that has to wait is reported too. Keys are reported in English, whatever language
    // the player sees.
    if (notificationType != InGameNotificationType::NONE && notificationType != InGameNotificationType::MAX) {
        VNLFirebaseEventsManager::DisplayInGameMissedPopUp("shown", isLocalise ? message : TrEnglish(message),
                                                           EnumName(notificationType), GetOWActiveEventName());
    }
    SetLineSpaceIfItIsArabic(notificationTextCenter.Get());
    SetLineSpaceIfItIsArabic(rewardText.Get());
}

void UIManager::Present(const Panel& panel, const std::string& words, bool isImportant) {
    notificationPanelFull->SetActive(false);  // The notice takes the briefing's place.
    panel.hider->Self().SetActive(true).Require<Animator>().Play("NotificationPanel");
    panel.text->text = words;  // Upper case as it is drawn, so that a change of language finds the words.
    isShowingImportantNotifiacation = isImportant;
    // A notice that reaches the screen drops the one that was waiting. If an important notice
    // replaces another important one, the message queued behind the first is lost.
    pendingNotification.clear();

    const int seconds = Level() ? Level()->notificationTime : 0;
    // The previous notice's timer must go first, or it would lift the new notice's hold too early.
    Cancel(&UIManager::HideNotificationPanel);
    // With a notificationTime of 5, an important notice holds for 4 seconds and an ordinary one
    // for 3.
    After(seconds - (isImportant ? 1 : 2), &UIManager::HideNotificationPanel);
}

// Hides no notice panel itself: the panel's animation does that at its end. This ends the notice's
// hold on the queue.
void UIManager::HideNotificationPanel() {
    ShowHealth(true);
    Cancel(&UIManager::HideNotificationPanel);
    isShowingImportantNotifiacation = false;
    // The hold must already be lifted, or the waiting notice would be queued again. The exchange
    // empties the slot, and when nothing waited the empty message returns at once.
    ShowNotificationPanel(std::exchange(pendingNotification, {}), false, false, false, true);
}

void UIManager::ShowRewardPenaltyNotification(int reward, const std::string& reason) {
    if (hud::IsFreeMode() && EventHandler::Running<SpeedControlEvent>()) return;
    std::string words;
    // Only a positive reward adds a second line with the amount; zero or less shows the reason
    // alone.
    if (!reason.empty()) words = Tr(reason) + (reward > 0 ? "\n" + Tr("Addition.Text", reward) : "");
    // The balance is refreshed even when no reason is given and no notice follows.
    coinsText->text = Format("{0:N0}", ScoreManager::GetCoinBalance());
    ShowNotificationPanel(words, true, true, true, true);  // Without a reason nothing shows.
}

void UIManager::HideReward() {
    rewardPenaltyObj->SetActive(false);
    Cancel(&UIManager::HideReward);
}

void UIManager::ShowNotificationFull(const std::string& message) {
    FullNotificationText->text = message;
    notificationPanelFull->SetActive(true);
}

void UIManager::OKOnFullNotification() {
    ReleaseOlderCamera();
    notificationPanelFull->SetActive(false);
}

void UIManager::ShowBlinkersNotification() {
    // Without a level the wheel is taken to be on the left.
    const bool wheelOnLeft = !Level() || Level()->currentDrive == GameManager::allDrives::LEFT_HAND;
    blinkersNotificationPanel->SetActive(true);
    leftBlinkersNotification->SetActive(wheelOnLeft);
    rightBlinkersNotification->SetActive(!wheelOnLeft);
    After(kBlinkerHintTime, &UIManager::HideBlinkersNotification);
}

void UIManager::HideBlinkersNotification() {
    blinkersNotificationPanel->SetActive(false);
}

void UIManager::ShowEngineStartNotification() {
    noMapNotification->SetActive(true);
    After(kEngineHintTime, &UIManager::HideNoMap);
}

void UIManager::HideNoMap() {
    noMapNotification->SetActive(false);
    // If the hint is hidden early, its timer must not survive to cut a later hint short.
    Cancel(&UIManager::HideNoMap);
}

void UIManager::LoadFaces() {
    const std::string portrait = "Char/" + CurrentlyChosenCharacter.Get();
    TakeIfDrawn(happyFace, portrait + "_happy");
    TakeIfDrawn(angryFace, portrait + "_stern");
}

void UIManager::UpdateInstructor() {
    if (!Level() || !Level()->hasInstructor) return;
    // Writes the same two faces as LoadFaces, but from the instructor's number: 3 gives
    // "char3_happy" and "char3_stern". Whichever ran last decides the portrait.
    const std::string portrait = Format("char{0}", GameConstants::instructor.Get());
    TakeIfDrawn(happyFace, portrait + "_happy");
    TakeIfDrawn(angryFace, portrait + "_stern");
    // A lower currentDamage brings the stern face: here at 2 or less, in UpdateCharacter at 1 or
    // less.
    instructorFace->sprite = Level()->currentDamage <= 2 ? angryFace : happyFace;
}

void UIManager::UpdateCharacter() {
    LoadFaces();
    instructorFace->sprite = !Level() || Level()->currentDamage > 1 ? happyFace : angryFace;
}

std::string UIManager::GetOWActiveEventName() const {
    // The order matters: a ride is named before a running event, and the plain driving names are
    // used only when neither is active.
    if (MissionManager::IsMissionActive()) return passengerEventName;
    if (EventHandler::IsEventActive()) return play_context::RunningEventWord();
    return play_context::HasMapPointer() ? minimapDriveName : speedControlName;
}

// Raises the same flag as an important notice, so ordinary ones wait while important ones still
// get through.
void LowerNotification::NotificationShowing() {
    if (const auto hud = UIManager::ui()) hud->isShowingImportantNotifiacation = true;
}

void LowerNotification::NotificationDone() {
    // Only lowers the flag. A notice that waited stays in pendingNotification until
    // HideNotificationPanel shows it or another notice replaces it.
    if (const auto hud = UIManager::ui()) hud->isShowingImportantNotifiacation = false;
}
