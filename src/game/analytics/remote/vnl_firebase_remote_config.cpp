#include "game/analytics/remote/vnl_firebase_remote_config.h"

#include "engine/storage/assets.h"
#include "game/analytics/remote/remote_keys.h"
#include "game/analytics/vnl_firebase_initialize.h"
#include "game/core/constants/switches.h"
#include "game/core/lib/lasting.h"
#include "services/backends/remote_config.h"
#include "services/services.h"

using enum VNLFirebaseRemoteConfig::FirebaseRemoteConfigState;

namespace {

constexpr int kMaxReads = 3;
constexpr char kTempInvestments[] = "iOS/InvestmentDynamicDataTEMP";

bool TryRead() {
    try {
        remote_keys::GetRemoteValues();
        return true;
    } catch (const std::exception& error) {
        LogInfo(std::string("GetRemoteValues Exception ") + error.what());
        return false;
    }
}

}  // namespace

bool VNLFirebaseRemoteConfig::IsSettled() {
    return CurrentState == FetchedOnlineValue || CurrentState == FetchedOfflineValueOnlineFailed;
}

std::string VNLFirebaseRemoteConfig::readTempInvestmentsTextData() {
    return assets::Read(std::string(kTempInvestments) + ".json").value_or("");
}

void VNLFirebaseRemoteConfig::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void VNLFirebaseRemoteConfig::OnEnable() {
    if (instance != this) return;
    CurrentState = BeforeInit;
    VNLFirebaseInitialize::RunOrHold(Action(*this, [this] { Start(Initialise()); }));
}

Routine VNLFirebaseRemoteConfig::Initialise() {
    CurrentState = InitStarted;
    services::RemoteConfig& backEnd = services::Remote();
    try {
        for (int read = 0; read < kMaxReads; ++read) {
            cacheExpiration = VNLGameConstants::RemoteConfigCacheSeconds;
            cacheTime = std::chrono::duration<double>(cacheExpiration);
            co_await backEnd.Fetch(cacheTime.count());
            // The back end's fetch never faults: a transfer or document that fails ends it with the Failure status,
            // so only Success is a fetch completed without fault. Taking a failed fetch as completed would read
            // the old values as online ones and report an offline start as an online read.
            if (backEnd.LastFetchStatus() == services::RemoteConfig::FetchStatus::Success) {
                isFetchCompletedSuccessfully = true;
                backEnd.Activate();
            }
            if (!isFetchCompletedSuccessfully) break;
            // A read that ended early has still written what came before its fault: the values count as read, and
            // the next attempt fetches and reads again while the state says so.
            const bool isComplete = TryRead();
            CurrentState = FetchedOnlineValue;
            if (isComplete) co_return;
        }
        if (CurrentState == FetchedOnlineValue) {
            // Every attempt ended at a bad key; the wallet must not wait for a good one.
            remote_keys::GiveAwayDefaultWallet();
            co_return;
        }
    } catch (const std::exception& error) {
        LogError(std::string("Remote Config Error: ") + error.what());
        // The state stays as it is, as after no answer at all; the new player's wallet must not wait for one.
        remote_keys::GiveAwayDefaultWallet();
        co_return;
    }
    // Without a read the give-away step still runs, so that offline, or with the server absent or answering
    // garbage, a new player gets the same wallet as online. The step is booked, so it never pays twice.
    remote_keys::GiveAwayDefaultWallet();
    CurrentState = FetchedOfflineValueOnlineFailed;
}
