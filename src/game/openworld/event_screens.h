#pragma once

#include <vector>

#include "engine/scene/component.h"

/// The challenge-event screens as a screen drawn over them sees them: the store, opened while an event runs, makes
/// the result screens invisible and inert, and gives them back as it goes.
class ChallengeEventScreens : public Component {
public:
    /// The screens to put out of sight and reach under a cover: the reward screen and the next-challenge panel.
    virtual std::vector<Object*> CoveredScreens() const = 0;
};
