#pragma once

#include "game/openworld/base_event.h"

/// The registry of challenge events.
/// TODO(events): no scene holds it yet, so no event is ever active.
class EventHandler : public Component {
public:
    static inline Ref<EventHandler> instance;
    /// Raised with the active event, or null, when it changes.
    static inline Signal<BaseEvent*> OnChangeInEvent;
    Ref<BaseEvent> activeEvent;

    /// The active event, running or not; null without one or without a registry.
    static BaseEvent* Registered() { return instance ? instance->activeEvent.Get() : nullptr; }

    static bool IsEventActive() {
        const BaseEvent* event = Registered();
        return event && event->state != BaseEvent::EventState::REJECT && event->state != BaseEvent::EventState::ABORT;
    }

    /// The running event if it is of that kind.
    template <class Kind>
    static Kind* Running() {
        return IsEventActive() ? dynamic_cast<Kind*>(Registered()) : nullptr;
    }
};
