/*
 * Hands the cars' content, scene, popup and key handling to the registries of the engine and the
 * game, mostly as functions to be called back. The callbacks look up the garage at each call
 * rather than holding on to it, because it may not exist at that moment. The catalogue component
 * is separate: it is added to an object that the caller supplies and filled with the built-in cars
 * and prices.
 */
#include "game/cars/register.h"
#include "game/cars/links/analytics_link.h"
#include "game/cars/links/content_link.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/storage/assets.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_images.h"
#include "game/cars/catalogue/built_in_cars.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_scene.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/cars/legacy/featured_car_popup.h"
#include "game/core/back_key.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/scene_names.h"
#include "game/device/languages/language_selection.h"

void RegisterCars() {
    JoinCarsToAnalytics();
    JoinCarsToContent();
    assets::Register<std::string>(VNLGameConstants::CarsDynamicDataLocalFileResourcesPath,
                                  [] { return BuiltInCars().txtCD_android; });
    RegisterCarImages();
    scenes::Register(VNLGameConstants::sceneNameGarage, BuildGarageScene);
    RegisterTemplate(FeaturedCarPopup::PrefabPath, BuildFeaturedCarPopup);
    LanguageSelection::JoinRefresh(LanguageSelection::Screen::Garage, [] {
        if (BaseGarageUIManager* garage = FindComponent<BaseGarageUIManager>()) garage->UpdateUIText();
    });
    BackKeyChain::Join(BackKeyChain::Row::Garage, [] {
        // The answer depends on the active scene alone: within the garage scene it is true even
        // while `_inst` is null and no button press is passed on.
        if (scenes::Active() != VNLGameConstants::sceneNameGarage) return false;
        if (BaseGarage::_inst) BaseGarage::_inst->BackButtonPressed();
        return true;
    });
}

void AddCarsServices(Object& root) {
    CarDynamicData& catalogue = root.AddChild("CarDynamicData").Add<CarDynamicData>();
    catalogue.localCarDataSO = BuiltInCars();
    catalogue.localCustomisationPricingDataSO = BuiltInPrices();
}
