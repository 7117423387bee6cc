#pragma once

#include "engine/scene/component.h"

class CrateSystemUIHandler;

/// The result view of the crate popup.
class CrateCollectedViewUIHandler : public Component {
public:
    Ref<CrateSystemUIHandler> crateSystemUIHandlerRef;

    void Init(CrateSystemUIHandler* popup) {
        if (popup) crateSystemUIHandlerRef = popup;
    }
};
