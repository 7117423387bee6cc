#pragma once

#include "engine/scene/component.h"

/// TODO(content): the dialog that shows while a car is downloaded.
class ShowDownloadCarPopup : public Component {
public:
    static inline Ref<ShowDownloadCarPopup> Instance;

    bool IsShowing() const { return false; }
};
