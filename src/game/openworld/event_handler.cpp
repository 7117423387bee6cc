#include "game/openworld/event_handler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/core/constants/mode_words.h"

namespace {

constexpr size_t kPlayedListLimit = 5;

}  // namespace

void EventHandler::OnCreate() {
    instance = this;
    _activeEvent = {};
}

void EventHandler::RegisterEvent(BaseEvent& e) {
    // An event this registry made goes once another takes its place; nothing plays it any more.
    if (BaseEvent* replaced = _activeEvent.Get(); replaced && replaced != &e && IsMine(*replaced)) {
        Destroy(replaced->Self());
    }
    _activeEvent = e;
    if (const auto* speed = dynamic_cast<const SpeedControlEvent*>(&e)) {
        speedControlEventData = speed->data;
    } else if (const auto* valet = dynamic_cast<const ValetParkingEvent*>(&e)) {
        valetParkingEventData = valet->data;
    }
    OnChangeInEvent(&e);
}

bool EventHandler::IsMine(const BaseEvent& e) const {
    return e.Self().Parent() == &Self() && e.Self().name == kEventObject;
}

void EventHandler::ClearEvent() {
    _activeEvent = {};
    OnChangeInEvent(nullptr);
}

bool EventHandler::CheckifEventRegistered(const BaseEvent& e) const {
    const std::vector<int>* played = nullptr;
    if (dynamic_cast<const SpeedControlEvent*>(&e)) played = &SpeedControleventsIds;
    if (dynamic_cast<const ValetParkingEvent*>(&e)) played = &ValetParkingeventsIds;
    return played && std::ranges::find(*played, e._eventData.eventId) != played->end();
}

std::vector<int>* EventHandler::PlayedIds(const BaseEvent& e) {
    if (dynamic_cast<const SpeedControlEvent*>(&e)) return &SpeedControleventsIds;
    if (dynamic_cast<const ValetParkingEvent*>(&e)) return &ValetParkingeventsIds;
    if (dynamic_cast<const StuntEvent*>(&e)) return &stuntEventIds;
    return nullptr;
}

void EventHandler::Abort() {
    // The steps log "Event aborted" before they start the car again.
    if (abortSteps) abortSteps();
    // A listener that fails ends only its own call, counted as a fault like any other; the abort goes on and says
    // which notice failed.
    const int faultsBefore = FaultCount();
    OnChangeInEvent(_activeEvent.Get());
    if (FaultCount() > faultsBefore) LogError("event not found");
    _activeEvent = {};
    // The minimap refuses to show while an event runs, so this comes once the event is gone.
    if (afterAbort) afterAbort();
}

std::optional<int> EventHandler::PickEventId(const std::vector<int>& candidates, std::vector<int>& played) {
    const std::optional<size_t> position = PickEventPosition(candidates, played);
    if (!position) return std::nullopt;
    return candidates.at(*position);
}

std::optional<size_t> EventHandler::PickEventPosition(const std::vector<int>& candidates, std::vector<int>& played) {
    if (candidates.empty()) return std::nullopt;
    const auto wasPlayed = [&](int id) { return std::ranges::find(played, id) != played.end(); };
    // Every candidate was played lately: start the round again rather than draw for ever.
    if (std::ranges::all_of(candidates, wasPlayed)) played.clear();
    const auto draw = [&] { return static_cast<size_t>(Rng().Range(0, static_cast<int>(candidates.size()))); };
    size_t position = draw();
    while (wasPlayed(candidates.at(position))) {
        LogInfo("Event Already Played increasing counter");
        position = draw();
    }
    played.push_back(candidates.at(position));
    if (played.size() > kPlayedListLimit) played.clear();
    return position;
}

std::string EventHandler::GetEventNameForFirebaseEvents() {
    const BaseEvent* event = Registered();
    if (dynamic_cast<const SpeedControlEvent*>(event)) return VNLGameConstants::speedControlName;
    if (dynamic_cast<const ValetParkingEvent*>(event)) return VNLGameConstants::valetParkingName;
    if (dynamic_cast<const StuntEvent*>(event)) return VNLGameConstants::stuntsEventName;
    return "";
}

int EventHandler::GetLevelForFirebaseEvents() {
    const BaseEvent* event = Registered();
    return event ? event->_eventData.eventId : 0;
}
