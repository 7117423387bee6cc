// The HUD's buttons for the feedback form, the offer wall and the developer's own tests.

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text_field.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/texts.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/ui_manager.h"
#include "game/promotion/feedback_script.h"
#include "game/vehicle/cameras/older/car_cameras.h"

namespace {

constexpr char kOfferWallScene[] = "Offers";
constexpr const char* kCityDrivingRecords[] = {"city_driving_star_3", "city_driving_star_2", "city_driving_star_1",
                                               "city_driving_bonus"};

void ClearFeedbackForm() {
    const auto& form = FeedbackScript::feedbackScript;
    if (form && form->feedbackText) form->feedbackText->SetValue("");
}

}  // namespace

void UIManager::ShowOfferWall() {
    // The game has no offer wall: no scene "Offers" is registered and no control calls this, so it opens nothing.
    if (scenes::CanLoad(kOfferWallScene)) scenes::Load(kOfferWallScene, scenes::Mode::Additive);
}

// The HUD places no feedback form and sells no invincibility; no control calls these four.
void UIManager::ShowFeedbackPanel() {
    if (!VNLGameConstants::IsInternetAvailable()) VNLGameConstants::ShowNoInternetPopup();
}

void UIManager::BuyInvincibility() {
    if (!VNLGameConstants::IsInternetAvailable()) VNLGameConstants::ShowNoInternetPopup();
}

void UIManager::HideFeedbackPanel() {
    LogInfo("HideFeedbackPanel");
    ClearFeedbackForm();
}

void UIManager::HideFeedbackPanelLater() {
    LogInfo("HideFeedbackPanelLater");
    ClearFeedbackForm();
}

// Tools for trying every car in a level and for forgetting the city-driving records by hand; no control calls them.
void UIManager::PlayTest() {
    const auto& catalogue = CarDynamicData::carDynamicData;
    GameManager* level = hud::Level();
    if (!catalogue || !level) return;
    const std::vector<CarRecord> cars = catalogue->GetClientCars();
    if (playTestCar >= std::ssize(cars)) {
        Cancel(&UIManager::PlayTest);
        return;
    }
    GameManager::OnCarSpawned.Add(*this, &UIManager::FollowWithOlderCamera);
    level->InstantiateCar(*cars.at(playTestCar++));
}

void UIManager::FollowWithOlderCamera(Object& car, bool) {
    GameManager::OnCarSpawned.Remove(*this, &UIManager::FollowWithOlderCamera);
    if (CarCameras::instance) CarCameras::instance->target = car;
}

void UIManager::DeleteAllForTesting() {
    for (const char* key : kCityDrivingRecords) prefs::Delete(key);
}
