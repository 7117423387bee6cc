#pragma once

#include "engine/scene/component.h"

/// TODO(content): the notice that free drive needs a connection; no scene holds it yet.
class NoInternetPopup : public Component {
public:
    static inline bool IsActive = false;
};
