#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/openworld/base_event.h"
#include "game/openworld/event_screens.h"

class ConfirmationPopup;
class OpenWorldEventLevelSelectionScreen;
class OpenWorldEventLoseScreen;
class OpenWorldEventsIntroScreen;
class OpenWorldEventsRewardScreen;

/// The hub of the challenge-event screens of free drive: every kind shows its intro, win and lose screens through
/// it, and its operations lead out of a finished event, to the next challenge of the kind, back to the city, to the
/// garage, to the road-sign lessons or into the level end.
class OpenWorldEventsUIManager : public ChallengeEventScreens {
public:
    static inline Ref<OpenWorldEventsUIManager> instance;
    /// Starts a new event of the finished one's kind and shows its intro; `afterLoss` first moves the kind's play
    /// count on. The event lists join it; false when nothing was started.
    static inline std::function<bool(const BaseEvent& finished, bool afterLoss)> loadNextEvent;
    /// Set while the three-card car offer is up; the offer clears it when it hands back.
    static inline bool isShowingUpsellPopup = false;

    Ref<Object> eventsListParentPanel;
    Ref<Object> eventsButtonAnimPoint;  ///< Where the list shrinks to.
    Ref<OpenWorldEventLevelSelectionScreen> openWorldEventlevelSelectScreen;
    Ref<OpenWorldEventsIntroScreen> openWorldEventsIntroScreen;
    Ref<OpenWorldEventsRewardScreen> openWorldEventsRewardScreen;
    Ref<OpenWorldEventLoseScreen> openWorldEventLoseScreen;
    Ref<Object> tryNextChallangeButton;  ///< After a loss.
    Ref<Object> onlyNextButton;       ///< After a speed-control win, in place of the panel: on through the level end.
    Ref<Object> nextChallengeButton;  ///< After a win.
    Ref<Object> NextChallengePanel;
    Ref<Object> roadSignsBtn;
    Ref<Object> LoadingPanel;
    Ref<ConfirmationPopup> exitConfirmationPopup;
    std::string nextChallengeBtnSource = "try_another_challenge";

    void OnCreate() override;
    void OnDestroy() override;
    std::vector<Object*> CoveredScreens() const override;

    void ShowIntroPopup(BaseEvent& event);
    void ShowResultPopup(BaseEvent& event);
    void ShowLoseScreen(BaseEvent& event);
    void ShowLevelSelectionPopup(BaseEvent* event = nullptr);
    void DisableNextChallengePanel();
    void BackToOpenWorld();
    void NextChallenge();
    void ShowCarUpsellPopupIfPossible();
    /// The three-card car offer closed or drove during an event.
    void CarUpsellPopupDriveNow();
    bool AnyResultsScreensActive() const;
    bool IsRewardScreenShowing() const;
    bool IsLoseScreenShowing() const;
    bool IsIntroShowing() const;

    // The ways out of free drive and the level end.
    void GoToGarage();
    void ShowExitConfirmationPopup();
    void OpenScolvarChapter() { ShowExitConfirmationPopup(); }
    void LearnRoadSigns();
    /// After a speed-control win: the level end over the city.
    void NextScreen();
    static void DisplayLevelWinEvent(const std::string& action);
    void NextChallengeFromGameOver();
    void BackToOpenWorldFromGameOver();
    void VisitMapFirebaseEvent() const;

private:
    Routine NextChallengePanelLater(bool speedWin);
    Routine TryNextChallengePanelLater();
    Routine AfterGameOverUnloads(bool nextChallenge);
    void MoveOn(bool driveNow);
    void EndLevelFirebaseEvents(const std::string& endReason, const std::string& button) const;
    void WinOrLoseFirebaseEvents(const std::string& eventName) const;
};
