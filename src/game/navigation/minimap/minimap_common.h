#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/text/localisation.h"
#include "game/core/constants/mode_words.h"
#include "game/core/open_world.h"
#include "game/navigation/minimap/minimap_links.h"

/// What the minimap's screens share: the words of their reports, and a way to show an object that may be gone.
namespace minimap::common {

inline bool RideActive() {
    return OpenWorld::passengerRideActive();
}

using Parameters = std::vector<std::pair<std::string, std::string>>;

inline void Report(std::string name, Parameters parameters) {
    minimap::reported.Raise({std::move(name), std::move(parameters)});
}

inline void Built(std::string name, Parameters parameters, bool sent = true, std::vector<std::string> whole = {}) {
    minimap::reported.Raise({std::move(name), std::move(parameters), true, sent, std::move(whole)});
}

inline std::string Mode() {
    return VNLGameConstants::GetTheCurrentModeStringForFirebaseEvents();
}

inline std::string Source() {
    return RideActive() ? "mission" : "ingame";
}

/// A place's analytics word: its English label in lower case, blanks as "_".
inline std::string PlaceWord(const std::string& key) {
    std::string word = ToLower(TrEnglish(key));
    std::ranges::replace(word, ' ', '_');
    return word;
}

/// The parameters of a car in the reports: its name, its number counted from `first` and its category, lower case
/// where the report wants it so.
inline void AddCar(Parameters& parameters, const minimap::CarWords& car, bool fromOne) {
    parameters.emplace_back("item_name", car.name);
    parameters.emplace_back("item_no", std::to_string(car.number + (fromOne ? 1 : 0)));
    parameters.emplace_back("item_category", fromOne ? ToLower(car.category) : car.category);
}

inline const std::string& CityWord(bool washington) {
    static const std::string la = "LA", dc = "WASHINGTON";
    return washington ? dc : la;
}

}  // namespace minimap::common
