#pragma once

#include "engine/storage/stored.h"
#include "engine/ui/node.h"

/// The instructor's introduction on the first visit to the challenges.
class ChallengesTutorial : public Component {
public:
    static constexpr Stored<bool> challengesTutorialDone{"challengesTutorialDone", false};

    Ref<Object> UpdatedUserInfo;  ///< Not used.
    Ref<Object> TutorialPanelGO;
    Ref<ui::Image> CharacterImage;
    Ref<Object> OtherButtonsPanelGO;

    void OnCreate() override;
    void TutorialClosed();
};

void BuildChallengesTutorial(ui::Node screen, ui::Node otherButtons);
