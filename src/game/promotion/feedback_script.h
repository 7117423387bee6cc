#pragma once

#include "engine/scene/component.h"

namespace ui {
class TextField;
}

/// The form on which a player writes to us about the game.
// TODO(promotion): the form itself (its panel, choices and the post to the feedback service) is not built yet; until
// it is, no screen holds one and `feedbackScript` stays empty.
class FeedbackScript : public Component {
public:
    static inline Ref<FeedbackScript> feedbackScript;

    Ref<ui::TextField> feedbackText;

    void OnCreate() override { feedbackScript = this; }
};
