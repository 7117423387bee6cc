#include "game/analytics/vnl_firebase_initialize.h"

#include "game/analytics/vnl_firebase_helper.h"
#include "game/core/lib/lasting.h"
#include "game/core/lib/logger.h"
#include "game/core/score_manager.h"
#include "services/backends/analytics_log.h"
#include "services/services.h"

void VNLFirebaseInitialize::RunOrHold(FirebaseInitialized work) {
    if (IsFirebaseInited) return work();
    OnFirebaseInitialized.Add(Forever(), std::move(work));
}

void VNLFirebaseInitialize::OnCreate() {
    if (KeepFirstInstance(instance, *this)) {
        // The wallet's running totals are kept as user properties.
        ScoreManager::OnTotalChanged.Add(*this, &VNLFirebaseHelper::UserProperty);
    }
    VNL::Trace::Logger::DisableLog();
}

void VNLFirebaseInitialize::OnEnable() {
    if (!IsFirebaseInited && instance == this) Start(StartBackEnd());
}

Routine VNLFirebaseInitialize::StartBackEnd() {
    // The first scene's other services start first: their reports are held in order, and their listeners are in place.
    co_await EndOfFrame();
    co_await NextFrame();
    if (!services::Analytics().IsAvailable()) {
        After(1, &VNLFirebaseInitialize::FireRemoteConfigEvent);
        LogError("Analytics are not available: there is no data folder");
        co_return;
    }
    // Raised in the same step, or a new call could overtake the held ones.
    IsFirebaseInited = true;
    LogInfo("Analytics are ready");
    std::exchange(OnFirebaseInitialized, {}).Raise();
}
