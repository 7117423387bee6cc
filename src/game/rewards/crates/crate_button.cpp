#include "game/rewards/crates/crate_button.h"

#include "engine/scene/scenes.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/garage/garage_state.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"

using namespace VNLGameConstants;

void CrateButton::OnClick() {
    VNLGameConstants::_storepreference = _storepreference;
    // The screen the loaded scenes name comes first; the button's own source stands in where they name none.
    const std::string screen = VNLFirebaseHelper::CheckOWEventSource();
    AnalyticsEvent("open_store_crate")
        .Mode()
        .ChapterInfo()
        .Add("source", screen.empty() ? std::string(EnumName(source)) : screen)
        .Send();
    storeComingFrom = EnumName(source);
    gameState = GameStates::STORE;
    // The store overlay opens over the screen; a store already open there, by either name, stays as it is.
    if (!scenes::IsLoaded(StoreSceneName) && !scenes::IsLoaded(StoreSceneName_Android)) {
        scenes::Load(StoreSceneName_Android, scenes::Mode::Additive);
    }
}
