/*
 * Supplies the minimap with the player's car, the running challenge event and details of the
 * level, and carries its requests to the banner and the event list. The answers are worked out on
 * each request, so they follow a change of level or car. Without a level, the car answers are null
 * and the damage is 0.
 */
#include "game/level/links/navigation_link.h"

#include "engine/base/clocks.h"
#include "engine/base/enum_names.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/property_link.h"
#include "game/level/session/game_manager.h"
#include "game/navigation/minimap/minimap_links.h"
#include "game/openworld/base_event.h"
#include "game/openworld/event_handler.h"
#include "game/vehicle/my_car_control.h"
#include "game/vehicle/vehicle_control.h"

namespace {

// A name with no car record is passed on as it is, with an empty category and garage number 0, so
// the caller still has a word to show.
minimap::CarWords WordsOf(const std::string& name) {
    const CarRecord car = CarDynamicData::Find(name);
    if (!car) return {name, "", 0};
    return {car->_CarName, EnumName(car->_CarCategory), car->_CarNumbInGarage};
}

MyCarControl* LevelCar() {
    GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

}  // namespace

void JoinLevelToNavigation() {
    // The flag makes later calls return at once; without it the two listeners at the end would be
    // added again and act twice for one signal.
    static bool joined = false;
    if (joined) return;
    joined = true;
    minimap::investmentShowing.Join([] { return LevelProperty::investing() || LevelProperty::sharing(); });
    minimap::challengeEventActive.Join([] { return EventHandler::IsEventActive(); });
    minimap::playerCar.Join([]() -> Object* {
        MyCarControl* car = LevelCar();
        return car ? &car->Self() : nullptr;
    });
    minimap::carGround.Join([]() -> Object* {
        MyCarControl* car = LevelCar();
        return car ? &car->CarGroundTransform() : nullptr;
    });
    // The search goes up through the object's parents, so a part of a vehicle counts as the
    // vehicle.
    minimap::isVehicle.Join([](const Object& object) { return object.GetInParents<VehicleControl>() != nullptr; });
    // There are three outcomes: nothing when no event is active or registered, a name for the
    // three known kinds, and an empty string for an active event of another kind. Callers must
    // tell nothing and empty apart.
    minimap::challengeEventWord.Join([]() -> std::optional<std::string> {
        BaseEvent* event = EventHandler::Registered();
        if (!EventHandler::IsEventActive() || !event) return std::nullopt;
        if (dynamic_cast<SpeedControlEvent*>(event)) return std::string(VNLGameConstants::speedControlName);
        if (dynamic_cast<ValetParkingEvent*>(event)) return std::string(VNLGameConstants::valetParkingName);
        if (dynamic_cast<StuntEvent*>(event)) return std::string(VNLGameConstants::stuntsEventName);
        return std::string();
    });
    minimap::selectedCar.Join([] { return WordsOf(VNLGameConstants::CurrentCar.Get()); });
    minimap::eventCar.Join([] { return WordsOf(VNLGameConstants::currentCarSelectedForEvent); });
    minimap::levelSource.Join([] { return VNLGameConstants::levelFromSource; });
    minimap::damages.Join([] {
        GameManager* level = GameManager::Current();
        return level ? level->currentDamage : 0;
    });
    // The cast drops the fraction, so 12,900 milliseconds since the start count as 12 seconds.
    minimap::levelSeconds.Join([] {
        return static_cast<long long>(
            (clocks::LocalNow().EpochMilliseconds() - VNLGameConstants::levelStartTime.EpochMilliseconds()) / 1000);
    });
    minimap::bannerShown.Add(Forever(), [](bool shown) { VNLAdHelper::ToggleBanner(shown); });
    minimap::openEventList.Add(Forever(), [] {
        if (const auto display = UIManager::ui()) {
            display->EnableEventListPanel();
            display->TapOnEventsListButton();
        }
    });
}
