#pragma once

#include "engine/storage/stored.h"
#include "engine/ui/node.h"

/// The button that leads a new player from the help pages into the first lesson.
class OnboardingTutorial : public Component {
public:
    static constexpr Stored<bool> OnboardingTutorialDone{"onboardingTutorialDone", false};

    Ref<ui::Button> continueButton;

    void OnCreate() override;
    void TutorialClosed();
};

/// Shows one of several help pages at a time.
class Tutorials : public Component {
public:
    std::vector<Ref<Object>> tutorialPages;
    Ref<ui::Button> prevButton, nextButton;
    int counter = 0;  ///< The page shown.

    void OnEnable() override { ShowPage(0); }
    void ShowNextTutorial() { ShowPage(counter + 1); }
    void ShowPrevTutorial() { ShowPage(counter - 1); }

private:
    void ShowPage(int page);
};

/// A dialog that explains the game in three pages, hidden until its object is activated.
ui::Node BuildHelpPages(ui::Node screen);
