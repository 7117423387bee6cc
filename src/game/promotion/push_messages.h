#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/storage/stored.h"
#include "game/analytics/store_preference.h"

namespace services {
struct PushMessage;
}

class VNLPNSAndroid;

namespace VNLGameConstants {
/// A push message's address was opened in this run; one a run is enough.
inline bool isPNSURLOpened = false;
}  // namespace VNLGameConstants

/// Switches push handling on at start-up when it was activated before.
class PNSManager : public Component {
public:
    static inline Ref<PNSManager> instance;
    /// 1 once push handling has been switched on.
    static constexpr Stored<int> PNSActivated{"PNSActivated", 0};

    Ref<VNLPNSAndroid> pnsScriptAndroid;

    void OnCreate() override;
    /// Switches push handling on, and remembers that it is.
    void EnablePNSScript();
};

/// Hears the push-messaging client: a message's "store" opens the store on that tab, and its "open_url" opens that
/// address once a run when the player opened the game from the message.
class VNLPNSAndroid : public Component {
public:
    static inline Ref<VNLPNSAndroid> instance;
    /// Where the store opens; the store's folder fills it in.
    static inline std::function<void(StorePreference)> setStoreTab;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

    void SubscribetoEvents();
    void onRegistrationReceived(const std::string& token);
    void onNotificationReceived(const services::PushMessage& message);
    void OpenStore();
    void onRegFailed(const std::string& error);

private:
    void Unsubscribe();
    bool backEndReady = false;
};

/// Push handling of the levels: one a run, kept across scene loads; it does nothing else.
class LevelPNS : public Component {
public:
    static inline Ref<LevelPNS> instance;

    void OnCreate() override;
};

/// Push handling of the other platform, which the game does not run on.
class VNLPNSIOS : public Component {};
