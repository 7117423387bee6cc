#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/openworld/base_event.h"

/// The registry of challenge events, one in every free-drive city. It holds the one active event, tells the rest of
/// the game whether an event runs, keeps the ids of each kind played lately, and returns the player from an event to
/// plain free drive.
class EventHandler : public Component {
public:
    /// Set when the registry is made; a destroyed registry reads as absent.
    static inline Ref<EventHandler> instance;
    /// Raised when the active event changes, with the new one (null when none).
    static inline Signal<BaseEvent*> OnChangeInEvent;
    /// What `Abort` does before it tells the listeners (the own car back, the city's free drive restored), and after
    /// it has cleared the event (the minimap back): the challenge events fill them.
    static inline std::function<void()> abortSteps, afterAbort;

    /// The one active event, or none, for the whole game; a registry that is made forgets it.
    static inline Ref<BaseEvent> _activeEvent;

    std::vector<int> SpeedControleventsIds;
    std::vector<int> ValetParkingeventsIds;
    std::vector<int> stuntEventIds;
    /// Of the last registered event of each kind, for the event scene's components.
    SpeedControlEventData speedControlEventData;
    ValetParkingEventdata valetParkingEventData;
    StuntEventData stuntsEventData;  ///< Declared for symmetry; nothing writes it.

    void OnCreate() override;

    /// The active event, running or not; null without one or without a registry.
    static BaseEvent* Registered() { return instance ? _activeEvent.Get() : nullptr; }
    BaseEvent* ActiveEvent() const { return _activeEvent.Get(); }

    /// Whether a challenge event is running: there is a registry and an active event that was neither declined nor
    /// aborted. A won or lost event runs on until the player leaves its result screen.
    static bool IsEventActive() {
        const BaseEvent* event = Registered();
        return event && event->_eventState != BaseEvent::EventState::REJECT &&
               event->_eventState != BaseEvent::EventState::ABORT;
    }

    /// The running event if it is of that kind.
    template <class Kind>
    static Kind* Running() {
        return IsEventActive() ? dynamic_cast<Kind*>(Registered()) : nullptr;
    }

    /// Makes a new event of that kind under the registry, so that it lives as long as free drive. It shares the
    /// record, its collection's own, which outlives it. Register it, give it the intro's callback, then call `Init`.
    template <class Kind>
    Kind& Create(typename Kind::RecordType& record, bool fromList) {
        Kind& event = Self().AddChild(kEventObject).template Add<Kind>(record);
        event.playedFromMenu = fromList;
        return event;
    }

    /// Makes e the active event (an earlier one is dropped without a change of state), keeps its record in the
    /// shortcut of its kind and raises `OnChangeInEvent`.
    void RegisterEvent(BaseEvent& e);
    /// Clears the active event without a change of its state and tells the listeners.
    void ClearEvent();
    /// Whether the played list of e's kind holds e's id; speed control and valet parking only.
    bool CheckifEventRegistered(const BaseEvent& e) const;
    /// Returns the player from the active event to free drive and clears it. The kinds call it from `Aborted`.
    void Abort();

    /// The played list of that kind of event, or null for another class.
    std::vector<int>* PlayedIds(const BaseEvent& e);

    /// A random id of `candidates` that the played list does not hold; when it holds them all, it is emptied and the
    /// pick is among all. The pick joins the list, which is emptied once it holds more than five. None when there
    /// are no candidates.
    static std::optional<int> PickEventId(const std::vector<int>& candidates, std::vector<int>& played);
    /// The same pick, answered as the drawn place in `candidates` (from 0), which tells apart an id listed twice.
    static std::optional<size_t> PickEventPosition(const std::vector<int>& candidates, std::vector<int>& played);

    static constexpr char kEventObject[] = "Event";

    /// The report word of the active event's kind: "speed_control", "valet_parking", "extreme_drive", or empty.
    static std::string GetEventNameForFirebaseEvents();
    /// The active event's id; 0 without one.
    static int GetLevelForFirebaseEvents();

private:
    /// Made by `Create` under this registry.
    bool IsMine(const BaseEvent& e) const;
};
