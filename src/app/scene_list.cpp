/*
 * Lists in one place what the game folders contribute to the run. `RegisterGame` makes their
 * content known by name, and hands over `BuildFirstScene` to fill the root of the first scene. A
 * folder whose services must last for the whole run is called in both functions if it also has
 * content to register. A new folder has to be added here by hand.
 */
#include "app/scene_list.h"

#include "engine/scene/scenes.h"
#include "game/ads/register.h"
#include "game/analytics/register.h"
#include "game/cars/register.h"
#include "game/chapters/register.h"
#include "game/content/register.h"
#include "game/customisation/register.h"
#include "game/debug/register.h"
#include "game/device/register.h"
#include "game/events/register.h"
#include "game/flow/register.h"
#include "game/freedrive/register.h"
#include "game/level/hud/register.h"
#include "game/level/scenes/register.h"
#include "game/level/screens/register.h"
#include "game/level/session/police/register.h"
#include "game/level/session/targets/scene_streaming.h"
#include "game/level/town/register.h"
#include "game/missions/register.h"
#include "game/navigation/register.h"
#include "game/promotion/register.h"
#include "game/property/markers/register.h"
#include "game/property/register.h"
#include "game/property/rentals/register.h"
#include "game/rewards/register.h"
#include "game/store/register.h"
#include "game/theme/register.h"
#include "game/traffic/register.h"
#include "game/upsell/register.h"
#include "game/vehicle/register.h"
#include "game/weather/register.h"

namespace {

/// The first scene holds the splash screen and every service that lasts for the whole run.
void BuildFirstScene(Object& root) {
    AddDeviceServices(root);
    AddFlowServices(root);
    AddRewardsServices(root);
    AddChaptersServices(root);
    // Analytics is the one folder in this list without a register call below.
    AddAnalyticsServices(root);
    AddAdsServices(root);
    AddCarsServices(root);
    AddContentServices(root);
    AddStoreServices(root);
    AddMissionsServices(root);
}

}  // namespace

void RegisterGame() {
    // The name is the constant that `application::Start` loads, so the two cannot drift apart. The
    // builder is passed, not called, so registering creates none of its services.
    scenes::Register(kFirstScene, BuildFirstScene);
    RegisterTheme();
    RegisterDevice();
    RegisterWeather();
    RegisterFlow();
    RegisterChapters();
    RegisterAds();
    RegisterLevelScreens();
    RegisterCars();
    RegisterContent();
    RegisterVehicle();
    RegisterTown();
    RegisterLevelScenes();
    RegisterTraffic();
    RegisterHud();
    RegisterPoliceStop();
    RegisterStreamedScenes();
    RegisterFreeDrive();
    RegisterEvents();
    RegisterNavigation();
    RegisterCustomisation();
    RegisterStore();
    RegisterUpsell();
    RegisterRewards();
    RegisterMissions();
    RegisterProperty();
    RegisterPropertyMarkers();
    RegisterRentals();
    RegisterPromotion();
    RegisterDebug();
}
