#pragma once

#include "engine/scene/component.h"

/// Fetches the remote configuration once a run and copies every value into the stored settings, so that the rest of
/// the game only reads its settings.
class VNLFirebaseRemoteConfig : public Component {
public:
    enum class FirebaseRemoteConfigState {
        None,
        BeforeInit,
        InitStarted,
        FetchingValue,
        FetchedOnlineValue,
        FetchedOfflineValueOnlineFailed,
        Max
    };

    static inline Ref<VNLFirebaseRemoteConfig> instance;
    static inline FirebaseRemoteConfigState CurrentState = FirebaseRemoteConfigState::None;
    /// Raised during the read, once the documents have been stored. Who may start late tests `CurrentState` first.
    static inline Signal<> OnFirebaseRemoteConfigDataFetched;

    /// The attempt of this run has ended, one way or the other.
    static bool IsSettled();

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine Initialise();

    bool isFetchCompletedSuccessfully = false;
};
