#pragma once

#include "engine/scene/component.h"
#include "game/analytics/firebase_event_source.h"

/// TODO(cars): the popup that features a car.
class FeaturedCarPopup : public Component {};

/// The garage. TODO(cars): its scene.
class BaseGarage : public Component {
public:
    static inline Ref<BaseGarage> _inst;
    static inline FirebaseEventSource NotEnougToBuyCarSource = FirebaseEventSource::catalogue;
    static inline Signal<const std::string&> CarBought;

    void BackButtonPressed() {}
};
