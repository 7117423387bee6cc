#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/analytics/firebase_event_source.h"
#include "game/core/lib/answer.h"

struct _DynamicCarProperties;

/// What the level asks of the customisation of the car in the scene, and tells it. The customisation joins these when
/// it registers; until it does the car wears no option and none can be bought.
namespace LevelCustomisation {

/// The options that the car in the scene wears, each below 0 while none is chosen.
struct ChosenOptions {
    int color = -1, decal = -1, rim = -1, spoiler = -1, neon = -1, policeDecal = -1;
};

/// The car in the scene's options; none while no car carries them.
inline const Answer<std::optional<ChosenOptions>> chosenOptions{[] { return std::optional<ChosenOptions>(); }};
/// The car in the scene can take a police livery and does not own one yet.
inline const Answer<bool> mayBuyPoliceLivery{[] { return false; }};

/// The templates of the police livery offer that a police stop shows in turn; each adds a `PoliceDecalOffer`.
inline const Answer<std::vector<Builder>> policeLiveryOffers{[] { return std::vector<Builder>(); }};

/// The car in the scene is to wear that police livery.
inline Signal<int> policeLiveryChosen;

}  // namespace LevelCustomisation

/// The offer of a car's police livery, which the police stop shows from the templates it is given; the customisation
/// makes it.
class PoliceDecalOffer : public Component {
public:
    /// `purchased` runs once the livery is the car's.
    virtual void OpenPopup(const _DynamicCarProperties& car, FirebaseEventSource source,
                           std::function<void()> purchased) = 0;
    virtual void Close() = 0;
};
