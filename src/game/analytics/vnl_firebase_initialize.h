#pragma once

#include <atomic>

#include "engine/scene/component.h"

/// Starts the analytics back end and tells everyone who waits for it. It lasts for the run.
class VNLFirebaseInitialize : public Component {
public:
    /// Work that waits for the back end.
    using FirebaseInitialized = std::function<void()>;

    static inline Ref<VNLFirebaseInitialize> instance;
    /// Set once, by the completion of the back end's check, which may come on another thread.
    static inline std::atomic<bool> IsFirebaseInited = false;
    /// Raised once; a listener added later is never called, so test the flag first or use `RunOrHold`.
    static inline Signal<> OnFirebaseInitialized;

    /// Runs `work` now if the back end is ready, else when it gets ready, in the order asked.
    static void RunOrHold(FirebaseInitialized work);

    /// Offered to the remote configuration when the back end cannot start; it needs nothing then.
    void FireRemoteConfigEvent() {}

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine StartBackEnd();
};
