#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

class CrateSystemUIHandler;

/// The panel of one crate inside the crate popup: it shows whether the crate can be opened and hands taps on.
class CrateUIHandlerBase : public Component {
public:
    Ref<CrateSystemUIHandler> crateSystemUIHandlerRef;
    bool isOpened = false;  ///< Opened, and not yet refreshed after its claim.
    Signal<> onRewardReadyEvent, onRewardClaimedEvent;

    Ref<Object> openButton;
    Ref<Object> readyGlow;
    Ref<Object> unlockPanel;  ///< Covers the crate while it is locked; hidden after a claim.

    virtual void Init(CrateSystemUIHandler* popup);

protected:
    /// Locked, the video button covers the open button; ready, the open button shows alone.
    void ShowLocked(bool locked, const Ref<Object>& videoButton);
    /// After a claim: says so, and the locked-state panel hides.
    void EndClaim();
};
