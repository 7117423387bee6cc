/*
 * A tap on the button runs straight through to a free drive in LA: it grants the city's car if it
 * is still locked, sets the shared run state to free drive, starts the drive and then reports the
 * tap.
 */
#include "game/cars/garage/hud/la_car_garage_button.h"

#include "engine/base/log.h"
#include "game/analytics/catalogue/home_events.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/content/links/chapters_link.h"
#include "game/content/maps/city_map.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/openworld/entry_pass_timer_handler.h"

using namespace VNLGameConstants;

void LACarGarageButton::OnClick() {
    if (!CarDynamicData::IsCarUnlocked(LaCar)) {
        UnlockCar(LaCar);
        // Only a car unlocked here becomes the current one; if it was already unlocked, the
        // player's present choice stands.
        CurrentCar = std::string(LaCar);
    }
    curMode = ChapterMode::FREE;
    gameState = GameStates::GAME_PLAY;
    LastPlayedChapter = ChapterMode::FREE;
    LogInfo(Format("SET LAST PLD CHPTER {0}", EnumName(ChapterMode::FREE)));
    EntryPassTimerHandler::isVideoWatched = false;
    lastPlayedCity = FreeDriveCity::LA;
    CityDrive::Start(true, true);
    levelFromSourceFromChapterScreen = "select_city_" + FreeDriveCityName(FreeDriveCity::LA);
    VNLFirebaseEventsManager::DisplayOWCityEvent("tap", "LA");
}
