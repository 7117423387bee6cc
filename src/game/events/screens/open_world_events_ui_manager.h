#pragma once

#include "engine/scene/component.h"

/// TODO(events/screens): the reward screen of a challenge event.
class OpenWorldEventsRewardScreen : public Component {
public:
    Ref<Object> thisPanel;

    void MultiplierButtonForEvents(const std::string& /*button*/) {}
};

/// The hub of the challenge screens.
/// TODO(events/screens): no scene holds it yet.
class OpenWorldEventsUIManager : public Component {
public:
    static inline Ref<OpenWorldEventsUIManager> instance;
    Ref<OpenWorldEventsRewardScreen> openWorldEventsRewardScreen;
    Ref<Object> eventsListParentPanel;
    Ref<Object> eventsButtonAnimPoint;  ///< Where the list shrinks to.

    bool IsRewardScreenShowing() const {
        const auto& screen = openWorldEventsRewardScreen;
        return screen && screen->thisPanel && screen->thisPanel->IsActive();
    }
    bool AnyResultsScreensActive() const { return IsRewardScreenShowing(); }
    bool IsIntroShowing() const { return false; }
    void NextChallengeFromGameOver() {}
    void BackToOpenWorldFromGameOver() {}
    void LearnRoadSigns() {}
};
