#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "game/core/lib/answer.h"
#include "game/traffic/notification_type.h"

class Body;
class Cars;
class Object;
class VehicleControl;

/// What traffic, walkers and rule zones ask of the level being played and tell it. The level joins these when it
/// registers. Until it does, and while no level is played, the answers are those of no level and what is told goes
/// unheard. Whether a level is played at all is `LevelSession::controllerExists`.
namespace TrafficLevel {

/// The number of the level being played; 0 without one.
inline const Answer<int> number{[] { return 0; }};
/// The level being played is a free drive.
inline const Answer<bool> isFreeDrive{[] { return false; }};
/// The level's car, its model and its body; null without a level.
inline const Answer<VehicleControl*> car{[]() -> VehicleControl* { return nullptr; }};
inline const Answer<Cars*> carModel{[]() -> Cars* { return nullptr; }};
inline const Answer<Body*> carBody{[]() -> Body* { return nullptr; }};
/// The car's health left, and at the start of the level; 0 without a level.
inline const Answer<int> health{[] { return 0; }};
inline const Answer<int> fullHealth{[] { return 0; }};
/// The level's instructor speaks in the first of the two wordings of its notices.
inline const Answer<bool> firstWording{[] { return false; }};

/// A name for a driver of the traffic, with its place in the names' document, kept from other drivers until freed.
struct DriverName {
    Vec2 index{0};  ///< The country, then the name.
    std::string name;
};
/// A name not yet taken; none without a level.
inline const Answer<std::optional<DriverName>> newDriverName{[] { return std::optional<DriverName>(); }};
/// The driver of that name is gone.
inline Signal<Vec2> driverNameFreed;

/// The car's health is now this.
inline Signal<int> healthSet;
/// The last failure was a broken rule, not a crash.
inline Signal<> ruleIgnored;
/// A rule was broken, for the level's stars and the police.
inline Signal<> ruleBroken;
/// Coins earned and fined by the road rules, for the level's totals.
inline Signal<int> coinsEarned, coinsFined;
/// The next notice stays up this many seconds.
inline Signal<int> noticeTimeSet;
/// The level is lost.
inline Signal<> lost;

/// While `parent` lives, no car is parked within `radius` metres of `position`.
inline Signal<Object&, Vec3, float> parkingKeptClear;

}  // namespace TrafficLevel

/// What rule zones show on the level's display. The level joins these with the rest; without a display nothing is
/// shown.
namespace TrafficHud {

/// A display is up.
inline const Answer<bool> shown{[] { return false; }};

/// An instructor notice. `text` is a text key unless `verbatim`; `penalty` takes the coloured panel.
struct Notice {
    std::string text;
    bool important = false;
    bool penalty = false;
    bool verbatim = false;
    InGameNotificationType type = InGameNotificationType::NONE;
};
inline Signal<const Notice&> noticeShown;
/// Coins given or taken, with the text key of the reason.
inline Signal<int, const std::string&> amountShown;
/// The instructor looks happy, or angry.
inline Signal<bool> faceShown;
/// The balance has run out: the display shows it at once.
inline Signal<int> balanceShown;
/// The health changed.
inline Signal<> healthShown;
/// The driver was asked for the lights: the headlights button blinks.
inline Signal<> headlightsButtonBlinked;
/// The driver was reminded of the lights: a night tutorial makes way.
inline Signal<> headlightsReminded;
/// The first turn that asks for the blinkers: the display explains them.
inline Signal<> blinkersExplained;

}  // namespace TrafficHud
