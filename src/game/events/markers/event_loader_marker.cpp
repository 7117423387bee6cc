/*
 * Runs a challenge marker from sight to start. The sight check shows or hides the marker's body
 * and minimap icon, while a parked car leads through CarParked to LoadEvent, which draws an id and
 * hands it to the kind's own LoadEvent(int). That one fills the kind's data record with the
 * marker's number and name, plus the current penalty settings for speed control and valet parking,
 * and starts the event from it.
 */
#include "game/events/markers/event_loader_marker.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/analytics/play_sources.h"
#include "game/events/list/event_loader_menu.h"
#include "game/events/list/event_loading.h"
#include "game/freedrive/parking/marker_sight.h"
#include "game/navigation/minimap/mini_map_layout.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/event_result_parameters.h"
#include "game/openworld/ride_registry.h"
#include "game/property/ui/investment_ui_manager.h"

void EventLoaderMarker::OnCreate() {
    if (const MainParkerPoint* parker = Self().Get<MainParkerPoint>()) ParkerPoints = parker->ParkerPoints;
}

// Loading comes first: if the draw throws, hideMarker and the view stay as they were.
void EventLoaderMarker::CarParked() {
    LoadEvent();
    hideMarker = true;
    HideView();
    // A visit that began at the investment window ends here: later options reports come from the markers again.
    ::PropertyInvestment::UI::InvestmentUIManager::investmentIconClicked = false;
}

void EventLoaderMarker::LoadEvent() {
    EnterFromMarker();
    LoadEvent(GetEventID());
}

float EventLoaderMarker::DistanceFromCar() const {
    return marker_sight::DistanceFromCar(Self());
}

float EventLoaderMarker::directionFromCar() const {
    return marker_sight::DirectionFromCar(Self());
}

// Any result other than Shown or Hidden leaves the view as it is.
void EventLoaderMarker::CheckIfSpotCanBeShown() {
    const marker_sight::Sight sight = marker_sight::Check(Self(), hideMarker, kHiddenUntil);
    if (sight == marker_sight::Sight::Shown) ShowView();
    if (sight == marker_sight::Sight::Hidden) HideView();
}

void EventLoaderMarker::ShowView() {
    // During a ride or an event the marker keeps its place on the map but cannot be parked in.
    const bool busy = MissionManager::IsMissionActive() || EventHandler::IsEventActive();
    if (markerrenderer) markerrenderer->SetActive(!busy);
    // Only the adding of an icon is skipped: one added earlier stays on the map.
    if (busy) return;
    // This can run again while the marker is already showing, so the map_point test prevents a
    // second icon.
    if (MinimapUIHandler::instance && !map_point) {
        map_point = AddMapIcon(Self(), IconKind());
    }
}

void EventLoaderMarker::HideView() {
    // The trigger points sit under the body, so they are exited before it is switched off.
    marker_sight::ExitTriggers(ParkerPoints);
    if (markerrenderer) markerrenderer->SetActive(false);
    if (MinimapUIHandler::instance && map_point) {
        Destroy(*map_point);
        map_point = nullptr;
    }
}

// Positions count from 1, and 0 means nothing could be drawn. With ids {14, 15, 16}, position 2
// stores 2 as the count and returns 15. The setter is passed in because each kind has its own
// static SetCount, which this base class cannot name.
int EventLoaderMarker::PickByPosition(std::vector<int>& played, void (*setCount)(int)) {
    const int position = event_loading::DrawPosition(_eventIds, played);
    // Thrown before setCount runs, so the kind's count is untouched.
    if (position == 0) throw std::out_of_range(Format("the marker {0} offers no events", MarkerName));
    setCount(position);
    return _eventIds.at(static_cast<size_t>(position - 1));
}

// Speed control.

int SpeedControlEvenLoaderMarker::GetEventID() {
    return PickByPosition(event_loading::PlayedList(EventPlays::Kind::SpeedControl), &SetCount);
}

void SpeedControlEvenLoaderMarker::LoadEvent(int eventId) {
    // A reference, not a copy: the fields below must be filled before Start receives the record.
    SpeedControlEventData& record = SpeedLimitdata->GetData(eventId);
    record.markerNumber = markerNo;
    record.MarkerName = MarkerName;
    record.damagePenaltyAmount = EventResultParameters::SpeedControlPenaltyAmount.Get();
    SpeedControlEvent* event = event_loading::Start<SpeedControlEvent>(record, false);
    if (event) LogInfo(Format("Speed limit event started {0}", event->data.rewardValue));
}

// Stunts.

int StuntsEventLoaderMarker::GetEventID() {
    // A lone id is returned without a draw, whatever the played list holds.
    if (_eventIds.size() == 1) {
        SetCount(_eventIds.front());
        return _eventIds.front();
    }
    return PickByPosition(event_loading::PlayedList(EventPlays::Kind::Stunts), &SetCount);
}

void StuntsEventLoaderMarker::LoadEvent(int eventId) {
    StuntEventData& record = stuntsData->GetData(eventId);
    record.markerNumber = markerNumber;
    record.MarkerName = MarkerName;
    StuntEvent* event = event_loading::Start<StuntEvent>(record, false);
    if (event) LogInfo(Format("Stunts event started {0}", event->data.rewardValue));
}

// Valet parking.

int ValetParkingEventLoaderMarker::GetEventID() {
    if (_eventIds.size() == 1) {
        SetCount(_eventIds.front());
        return _eventIds.front();
    }
    // This draw yields an id, not a position, so no lookup follows. A gap would matter: ids {4, 5,
    // 7} could yield 6, which the marker does not offer.
    const int id = event_loading::DrawFromRange(_eventIds, event_loading::PlayedList(EventPlays::Kind::ValetParking));
    if (id == 0) throw std::out_of_range(Format("the marker {0} offers no events", MarkerName));
    SetCount(id);
    return id;
}

void ValetParkingEventLoaderMarker::LoadEvent(int eventId) {
    LogInfo(Format("Valet Parking Event id {0}", eventId));
    ValetParkingEventdata& record = ValetParkingdata->GetData(eventId);
    record.markerNumber = markerNo;
    record.MarkerName = MarkerName;
    record.roadSignPenalty = EventResultParameters::ValetParkingPenaltyAmount.Get();
    record.maxDamage = EventResultParameters::ValetParkingMaxDamage.Get();
    event_loading::Start<ValetParkingEvent>(record, false);
}
