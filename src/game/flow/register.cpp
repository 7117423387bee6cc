/*
 * Wires this part of the game into the rest in two steps. RegisterFlow hands over scene builders
 * and asset factories by name and joins the signals to other parts; AddFlowServices then puts the
 * long-running services under the given root. The loading screen registered here depends on the
 * lesson pictures registered beside it, which LoadingTips loads by path.
 */
#include "game/flow/register.h"

#include "game/chapters/catalogue/level_data.h"
#include "game/core/constants/scene_names.h"
#include "game/core/game_constants.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/flow/back_button.h"
#include "game/flow/links/ads_link.h"
#include "game/flow/links/content_link.h"
#include "game/flow/links/level_link.h"
#include "game/flow/links/promotion_link.h"
#include "game/flow/links/vehicle_link.h"
#include "game/flow/loading/level_intro.h"
#include "game/flow/loading/loading_tips.h"
#include "game/flow/startup/app_manager.h"
#include "game/flow/startup/intro.h"
#include "game/flow/startup/loading_circle.h"
#include "game/flow/startup/main_controller.h"
#include "game/flow/startup/title_art.h"
#include "game/loading/loading_multiple_scenes.h"
#include "game/theme/theme.h"

namespace {

using VNL::Item::Data::ItemConfigSO;
using Item = ScoreManager::GameItem;

// Coins have two icons, blueprints and keys one each. The keys are the GameItem numbers, cast to
// int.
ItemConfigSO MakeItemConfig() {
    return ItemConfigSO({{static_cast<int>(Item::Coin), {theme::IconSprite("coin"), theme::IconSprite("coins")}},
                         {static_cast<int>(Item::Blueprint), {theme::IconSprite("blueprint")}},
                         {static_cast<int>(Item::Key), {theme::IconSprite("key")}}});
}

/// It shows for one frame; the title art keeps that from being a flicker.
void BuildMainScene(Object& root) {
    root.AddChild("MainController").Add<MainController>();
    BuildTitleArt(theme::Screen(root, "BootScreen"));
}

}  // namespace

void RegisterFlow() {
    JoinFlowToLevel();
    scenes::Register(MainController::kScene, BuildMainScene);
    scenes::Register(VNLGameConstants::sceneNameIntro, BuildIntroScreen);
    scenes::Register(LoadingMultipleScenes::SceneLoaderName, BuildLoadingScreen);
    // This list is empty; with it, GameManager::GetURL answers any key with an empty string.
    assets::Register<GameURLList>(GameURLList::ResourcePath, [] { return GameURLList(); });
    assets::Register<ItemConfigSO>(ItemConfigSO::ResourcePath, MakeItemConfig);
    // The function itself is passed, not its result.
    assets::Register<LevelIntroData>(LevelIntroData::ResourcePath, MakeLevelIntroData);
    JoinFlowToAds();
    JoinFlowToContent();
    JoinFlowToPromotion();
    JoinFlowToVehicle();
}

void AddFlowServices(Object& root) {
    root.AddChild("PopupManager").Add<PopupManager>();
    root.AddChild("AppManager").Add<Game::GameManager>();
    // Needs an object to itself: UpdateHandler destroys its whole object after the unlock check,
    // which would take along any service that shared it.
    root.AddChild("UpdateHandler").Add<UpdateHandler>();
    root.AddChild("BackKey").Add<VNLBackButtonHelper>();
    root.AddChild("GameConstants").Add<GameConstants>();
    BuildSplashScreen(root);
}
