#pragma once

#include "engine/scene/component.h"

/// The hub of the ride screens.
/// TODO(freedrive/rides): the screens; until then none is ever showing.
class MissionUIManager : public Component {
public:
    static inline Ref<MissionUIManager> Instance;

    static bool IsIntroScreenShowing() { return false; }
    static bool IsRewardScreenShowing() { return false; }
    void LearnRoadSigns() {}
};
