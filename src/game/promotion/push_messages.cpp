/*
 * Turns push messages into a store visit or an opened address. PNSManager enables VNLPNSAndroid if
 * push handling was activated before; that component waits for the Firebase back end, then adds
 * its handlers to the push client and registers. A message's data is then read for a store tab or
 * an address, and the store wins when both are given. PNSManager, VNLPNSAndroid and LevelPNS each
 * go through KeepFirstInstance.
 */
#include "game/promotion/push_messages.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/vnl_firebase_initialize.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/lasting.h"
#include "services/backends/push_messages.h"

namespace {

/// A store tab from its decimal number; none for anything else, "1.5" and "7" included.
std::optional<StorePreference> StoreTab(const std::string& text) {
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "2x" stops at the letter and is refused, and empty text
    // gives an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (number < 0 || number > static_cast<int>(StorePreference::FREE)) return std::nullopt;
    return static_cast<StorePreference>(number);
}

}  // namespace

void PNSManager::OnCreate() {
    if (!KeepFirstInstance(instance, *this)) return;
    if (PNSActivated == 1) EnablePNSScript();
}

void PNSManager::EnablePNSScript() {
    if (pnsScriptAndroid) pnsScriptAndroid->SetEnabled(true);
    PNSActivated = 1;
    prefs::Save();
}

void LevelPNS::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void VNLPNSAndroid::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void VNLPNSAndroid::OnStart() {
    // The action may run after this component is gone, so it holds a Ref and checks it.
    // backEndReady is set even while disabled, which lets OnFocus add the handlers later.
    VNLFirebaseInitialize::RunOrHold([self = Ref<VNLPNSAndroid>(this)] {
        if (!self) return;
        self->backEndReady = true;
        if (self->IsEnabled()) self->SubscribetoEvents();
    });
}

void VNLPNSAndroid::SubscribetoEvents() {
    services::PushMessages& client = services::Push();
    client.tokenReceived.Add(*this, &VNLPNSAndroid::onRegistrationReceived);
    client.messageReceived.Add(*this, &VNLPNSAndroid::onNotificationReceived);
    client.Register();
}

void VNLPNSAndroid::Unsubscribe() {
    services::PushMessages& client = services::Push();
    client.tokenReceived.Remove(*this, &VNLPNSAndroid::onRegistrationReceived);
    client.messageReceived.Remove(*this, &VNLPNSAndroid::onNotificationReceived);
}

void VNLPNSAndroid::OnDisable() {
    Unsubscribe();
}

void VNLPNSAndroid::OnFocus(bool focused) {
    // Acts when focus is lost, not gained. Only the handlers are put back; Register is not called
    // again.
    if (focused || !backEndReady || !IsEnabled()) return;
    // Each handler once, however often the focus goes.
    Unsubscribe();
    services::PushMessages& client = services::Push();
    client.tokenReceived.Add(*this, &VNLPNSAndroid::onRegistrationReceived);
    client.messageReceived.Add(*this, &VNLPNSAndroid::onNotificationReceived);
    LogInfo("On App Focus PNS");
}

void VNLPNSAndroid::onRegistrationReceived(const std::string&) {
    LogInfo("Registration Recieved ");
}

void VNLPNSAndroid::onNotificationReceived(const services::PushMessage& message) {
    LogInfo("JSONDict: " + message.Text());
    if (message.data.empty()) return;
    std::string address;
    // Optional, so an empty "store" value still counts as given and is refused by StoreTab, while
    // an empty address counts as none.
    std::optional<std::string> store;
    for (const auto& [key, value] : message.data) {
        if (key == "open_url") address = value;
        if (key == "store") store = value;
    }
    if (store) {
        // A bad tab ends the handling here, so an address in the same message is not opened
        // either.
        const std::optional<StorePreference> tab = StoreTab(*store);
        if (!tab) {
            LogWarning("PNS NOTIFICATION RECEIVED error: \"" + *store +
                       "\" is not a store tab with stacktrace: VNLPNSAndroid::onNotificationReceived");
            return;
        }
        if (setStoreTab) setStoreTab(*tab);
        return OpenStore();
    }
    // One address a run, and only from a message the player opened; a refused address leaves the
    // flag unset, so a later message can still open one.
    if (address.empty() || VNLGameConstants::isPNSURLOpened || !message.openedFromMessage) return;
    // The platform opens only web and store links, each handed over whole; anything else is refused and logged.
    if (platform::OpenAddress(address)) VNLGameConstants::isPNSURLOpened = true;
}

void VNLPNSAndroid::OpenStore() {
    AnalyticsEvent("open_store").Mode().Level().Add("source", "interim_screen").Send();
    // Set even when the store is open already and no scene is loaded below.
    VNLGameConstants::gameState = GameStates::STORE;
    // A message while the store is open, under either of its names, would lay another store over it.
    if (scenes::IsLoaded(VNLGameConstants::StoreSceneName) ||
        scenes::IsLoaded(VNLGameConstants::StoreSceneName_Android))
        return LogInfo("The store is open already");
    scenes::Load(VNLGameConstants::StoreSceneName, scenes::Mode::Additive);
}

void VNLPNSAndroid::onRegFailed(const std::string& error) {
    LogWarning("Register Failed: " + error);
}
