#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/analytics/firebase_event_source.h"

struct _DynamicCarProperties;

/// The offer of a car's police livery, with the ways to pay for it.
/// TODO(customisation): its purchase options; until then it never opens, and nothing offers the livery.
class PoliceDecalPopup : public Component {
public:
    /// `purchased` runs once the livery is the car's.
    void OpenPopup(const _DynamicCarProperties& /*car*/, FirebaseEventSource /*source*/,
                   std::function<void()> purchased) {
        successCallback = std::move(purchased);
    }
    void Close() {}

private:
    std::function<void()> successCallback;
};
