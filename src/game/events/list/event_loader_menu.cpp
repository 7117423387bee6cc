/*
 * Starts events from the in-game list and reports the taps. The drive button enters at
 * LoadEvent(), which sets the kind's flag, draws an id, loads it and reports; each kind supplies
 * those steps. Level buttons enter at LoadEventLevel with a given id, so they neither draw nor
 * report. Draws work on the registry's played lists and write the kind's stored count, while the
 * records come from the shared data collections.
 */
#include "game/events/list/event_loader_menu.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/analytics/play_sources.h"
#include "game/analytics/vnl_firebase_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/mode_words.h"
#include "game/events/list/event_loading.h"
#include "game/openworld/event_result_parameters.h"

namespace {

/// Set once the list has been used (or closed by the HUD): the first tap is reported as such.
constexpr Stored<int> kListUsed{"ftue_openworld_evlist", 0};

std::string CityName() {
    return LevelDataManager::MapName(LevelDataManager::lastPlayedMap);
}

/// The reports of a list tap: the first-time one while the list was never used, then the tap itself.
void Report(const std::string& button, bool firstTime, EventPairs tapExtras, std::string tapSource) {
    const std::string mode = VNLGameConstants::GetTheCurrentModeStringForFirebaseEvents();
    // The first-time report goes out before the ordinary one, and both are sent for that tap.
    if (firstTime) {
        VNLFirebaseHelper::LogFirebaseEvent("display_ftue_event_icon", {{"content_name", mode},
                                                                        {"action", "tap"},
                                                                        {"button_name", button},
                                                                        {"city_name", CityName()},
                                                                        {"source", VNLGameConstants::levelFromSource}});
    }
    EventPairs tap{{"content_name", mode}, {"action", "tap"}, {"button_name", button}};
    // The kind's extra pairs go between the button's name and the two source pairs. They can be
    // moved from because they were taken by value.
    for (EventPair& pair : tapExtras) tap.push_back(std::move(pair));
    tap.push_back({"source_type", VNLGameConstants::openworldEventsLevelSource});
    tap.push_back({"source", std::move(tapSource)});
    VNLFirebaseHelper::LogFirebaseEvent("display_event_icon", tap);
}

}  // namespace

// The first-use state has to be read before kListUsed is set, or no tap would count as the first.
// Exists() asks whether anything was stored, not which value. If the draw throws, nothing is
// reported or stored.
void EventLoaderMenu::LoadEvent() {
    MarkFromList();
    LoadEvent(GetEventID());
    const bool firstTime = !kListUsed.Exists();
    ReportTap(firstTime);
    kListUsed.Set(1);
}

// Positions count from 1, hence the step back by one: with ids {4, 7, 9} a draw of 2 stores 2 and
// returns 7. setCount may store 0 and empty the played list when the position reaches the kind's
// eventCount; the id comes from the local position, so it is unaffected.
int EventLoaderMenu::PickByPosition(EventPlays::Kind kind, void (*setCount)(int)) {
    const std::vector<int>& ids = EventIds();
    const int position = event_loading::DrawPosition(ids, event_loading::PlayedList(kind));
    if (position == 0) throw std::out_of_range("the event list offers no events of this kind");
    setCount(position);
    return ids.at(static_cast<size_t>(position - 1));
}

// Speed control.

SpeedControlEvent* SpeedControlEventLoaderMenu::Load(int eventId) {
    // A reference to the collection's record: the penalty is written into it before the start,
    // because the event shares this record.
    SpeedControlEventData& record = SpeedLimitdata->GetData(eventId);
    record.damagePenaltyAmount = EventResultParameters::SpeedControlPenaltyAmount.Get();
    return event_loading::Start<SpeedControlEvent>(record, true);
}

void SpeedControlEventLoaderMenu::LoadEvent(int eventId) {
    // Load answers null when the city has no event registry; then there is no event to log.
    if (const SpeedControlEvent* event = Load(eventId))
        LogInfo(Format("Speed limit event started {0}", event->data.rewardValue));
}

void SpeedControlEventLoaderMenu::LoadEventLevel(int eventId) {
    Load(eventId);
}

void SpeedControlEventLoaderMenu::ReportTap(bool firstTime) {
    Report("speed_control_drive_button", firstTime, {}, VNLGameConstants::levelFromSource);
}

// Stunts.

int StuntEventLoaderMenu::GetEventID() {
    const int id = PickByPosition();
    LogError(Format("@Get eventiD{0}", id));
    return id;
}

// Stunt records go in as they are, with no stored amounts written first.
void StuntEventLoaderMenu::LoadEventLevel(int eventId) {
    event_loading::Start<StuntEvent>(stuntEventsData->GetData(eventId), true);
}

void StuntEventLoaderMenu::ReportTap(bool firstTime) {
    Report(std::string(VNLGameConstants::stuntsEventName) + "_button", firstTime, {},
           VNLGameConstants::levelFromSource);
}

// Valet parking.

void ValetparkingEventLoaderMenu::OnCreate() {
    // Goes first, for it sets the eventCount that the log prints. It counts through the EventIds
    // override below, so the number is that of the city driven at that moment.
    MenuOfKind::OnCreate();
    LogInfo(Format("OWEVENTS: VALETPARKING: Loading {0}", eventCount));
}

// Chosen at each call, so a draw follows the current city; any map other than Washington gets
// `_eventIds`.
const std::vector<int>& ValetparkingEventLoaderMenu::EventIds() const {
    return LevelDataManager::lastPlayedMap == LevelDataManager::MAPS::WASHINGTON ? _eventIds_Washington : _eventIds;
}

int ValetparkingEventLoaderMenu::GetEventID() {
    const int id = event_loading::DrawFromRange(EventIds(), event_loading::PlayedList(EventPlays::Kind::ValetParking));
    // DrawFromRange answers 0 for an empty list, so 0 cannot serve as a real id here.
    if (id == 0) throw std::out_of_range("the event list offers no valet parking here");
    // Stores the id itself, where the other two kinds store a position.
    SetCount(id);
    return id;
}

void ValetparkingEventLoaderMenu::LoadEvent(int eventId) {
    LogInfo(Format("OWEVENTS: VALETPARKING: Loading {0}", eventId));
    Load(eventId);
}

void ValetparkingEventLoaderMenu::LoadEventLevel(int eventId) {
    LogInfo("load called for cheat");
    Load(eventId);
}

void ValetparkingEventLoaderMenu::Load(int eventId) {
    // Both limits are written into the shared record before Start builds the event on it.
    ValetParkingEventdata& record = ValetParkingdata->GetData(eventId);
    record.roadSignPenalty = EventResultParameters::ValetParkingPenaltyAmount.Get();
    record.maxDamage = EventResultParameters::ValetParkingMaxDamage.Get();
    event_loading::Start<ValetParkingEvent>(record, true);
}

void ValetparkingEventLoaderMenu::ReportTap(bool firstTime) {
    // Without a record for the current car the three item pairs are left out; the city is still
    // sent. After the first use the tap's source is "ingame".
    const CarRecord car = CarDynamicData::Find(VNLGameConstants::CurrentCar.Get());
    EventPairs carPairs;
    if (car) {
        carPairs = {{"item_name", car->_CarName},
                    {"item_category", std::string(EnumName(car->_CarCategory))},
                    {"item_no", std::to_string(car->_CarNumbInGarage)}};
    }
    carPairs.push_back({"city_name", CityName()});
    Report("valet_parking_drive_button", firstTime, std::move(carPairs),
           firstTime ? VNLGameConstants::levelFromSource : std::string("ingame"));
}
