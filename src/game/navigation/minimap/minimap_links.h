#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/signal.h"
#include "game/core/lib/answer.h"

class Object;

/// What the minimap asks of the features above it and tells them, so that it includes none of them.
namespace minimap {

/// The property investment window (or its share panel) is open: the map stays hidden.
inline const Answer<bool> investmentShowing{[] { return false; }};
/// A challenge event runs: the map stays hidden.
inline const Answer<bool> challengeEventActive{[] { return false; }};

/// The level's car, which arrives at the destination, and its ground point, where routes start; none without one.
inline const Answer<Object*> playerCar{[]() -> Object* { return nullptr; }};
inline const Answer<Object*> carGround{[]() -> Object* { return nullptr; }};
/// Whether a collider's object belongs to a vehicle.
inline const Answer<bool, const Object&> isVehicle{[](const Object&) { return false; }};
/// The word of the challenge event that runs ("speed_control", "valet_parking", "extreme_drive" or empty for any
/// other kind); none while none runs.
inline const Answer<std::optional<std::string>> challengeEventWord{
    []() -> std::optional<std::string> { return std::nullopt; }};
/// The full map asks for the banner to go while it is open, and for the event list.
inline Signal<bool> bannerShown;
inline Signal<> openEventList;

/// A car as the reports name it.
struct CarWords {
    std::string name;
    std::string category;  ///< The category's name as the catalogue spells it.
    int number = 0;        ///< Its place in the garage, from 0.
};
/// The car chosen in the garage, and the car that events are driven in.
inline const Answer<CarWords> selectedCar{[] { return CarWords{}; }};
inline const Answer<CarWords> eventCar{[] { return CarWords{}; }};
/// The level's source word, the damages of the drive so far and its whole seconds since it started.
inline const Answer<std::string> levelSource{[] { return std::string(); }};
inline const Answer<int> damages{[] { return 0; }};
inline const Answer<long long> levelSeconds{[] { return 0LL; }};

/// The parameter name that stands for the chapter's own parameters, added where it stands.
inline constexpr const char* kChapterInfo = "@chapter";

/// One report of the minimap: an event name and its parameters in order, every value as text. A direct report is
/// sent whole at once; a built one joins the pending event a parameter at a time and is sent with its last one, unless
/// `sent` is false: then it waits and leaves with the next event.
struct Report {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    bool built = false;
    bool sent = true;
    std::vector<std::string> wholeNumbers;  ///< Parameters sent as whole numbers.
};
/// Raised for each report; the analytics client sends them.
inline Signal<const Report&> reported;
/// A drive on the map's destination starts a level: the level-start counter counts it.
inline Signal<> levelStarted;

}  // namespace minimap
