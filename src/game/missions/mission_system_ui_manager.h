#pragma once

#include "engine/scene/component.h"

/// The mission popups.
/// TODO(missions): no screen has them yet.
class MissionSystemUIManager : public Component {
public:
    static inline Ref<MissionSystemUIManager> instance;

    bool IsAnyPopupOpen() const { return false; }
    void CloseAllPopup() {}
};
