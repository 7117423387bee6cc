/*
 * Opens the store over the current screen and keeps that screen's canvas off meanwhile. The two
 * components share no state: OpenShop loads the scene, and the overlay handler follows the scene
 * signals, whoever caused them.
 */
#include "game/store/store_entry.h"

#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/store/store_state.h"

using namespace VNLGameConstants;

// OpenShop ---------------------------------------------------------------------------------------------------------

void OpenShop::OnCreate() {
    if (auto* button = Self().GetInChildren<ui::Button>(true)) button->clicked.Add(*this, &OpenShop::LoadShopState);
}

void OpenShop::LoadShopState() {
    // Set before the load, because the store's tabs and its first scroll read it when they start.
    storepreference = _storepreference;
    AnalyticsEvent("open_store").Mode().Level().Add("source", EnumName(source)).LeaveOpen();
    storeComingFrom = EnumName(source);
    gameState = GameStates::STORE;
    // A store that is already loaded is not stacked a second time.
    if (!scenes::IsLoaded(StoreSceneName_Android)) scenes::Load(StoreSceneName_Android, scenes::Mode::Additive);
}

// The screens beneath ----------------------------------------------------------------------------------------------

void StoreSceneOverlayHandler::OnStart() {
    scenes::loaded.Add(*this, [this](const std::string& scene, scenes::Mode) { Loaded(scene); });
    scenes::unloaded.Add(*this, &StoreSceneOverlayHandler::Unloaded);
    // If the store was loaded before this component started, its loaded signal has already passed,
    // so the state is checked once directly.
    if (scenes::IsLoaded(storeSceneName) && _canvas) _canvas->SetEnabled(false);
}

void StoreSceneOverlayHandler::OnDestroy() {
    scenes::loaded.Remove(*this);
    scenes::unloaded.Remove(*this);
}

void StoreSceneOverlayHandler::Loaded(const std::string& scene) {
    if (scene == storeSceneName && _canvas) _canvas->SetEnabled(false);
}

void StoreSceneOverlayHandler::Unloaded(const std::string& scene) {
    if (scene == storeSceneName && _canvas) _canvas->SetEnabled(true);
}
