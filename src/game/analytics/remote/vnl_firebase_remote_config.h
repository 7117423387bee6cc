#pragma once

#include <chrono>
#include <map>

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

    /// The property figures that were once built in, for a platform that reads no remote document; none here.
    static std::string readTempInvestmentsTextData();

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine Initialise();

    double cacheExpiration = 30;  ///< Seconds; taken from the stored setting when a fetch begins.
    std::chrono::duration<double> cacheTime{cacheExpiration};
    bool isFetchCompletedSuccessfully = false;
    /// The back end gets no values of the game's own: a key that the document lacks reads as empty text.
    std::map<std::string, std::string> defaults;
};
