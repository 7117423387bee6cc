/*
 * Turns the car models of two data files into descriptions, held in one map by id. The files are
 * read at first use; a catalogue car is parsed when first looked up, and traffic cars when first
 * asked for. Traffic cars share the map under ids that begin with "traffic_".
 */
#include "world/cars/fleet.h"

#include <map>

#include "engine/base/strings.h"
#include "engine/storage/assets.h"

namespace {

/// Descriptions never move or die, so pointers to them may be kept.
std::map<std::string, CarDescription>& Known() {
    static std::map<std::string, CarDescription> known;
    return known;
}

const Json& Traffic() {
    static const Json traffic = assets::ReadJson("cars/traffic.json");
    return traffic;
}

}  // namespace

namespace fleet {

const Json& Catalogue() {
    static const Json catalogue = assets::ReadJson("cars/catalogue.json");
    return catalogue;
}

const std::vector<std::string>& Ids() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> all;
        for (const Json& car : Catalogue()["cars"].Items()) all.push_back(car["id"].String());
        return all;
    }();
    return ids;
}

const CarDescription* Find(const std::string& id) {
    if (const auto known = Known().find(id); known != Known().end()) return &known->second;
    for (const Json& car : Catalogue()["cars"].Items()) {
        // A catalogue entry without a model is passed over, so such a car stays unknown until
        // `Add` brings its data.
        if (car["id"].String() == id && car.Has("model")) return &Add(id, car["model"]);
    }
    return nullptr;
}

// Replacing assigns into the existing entry, so pointers handed out earlier stay valid and show
// the new description.
const CarDescription& Add(const std::string& id, const Json& model) {
    return Known().insert_or_assign(id, CarDescription::FromJson(id, model)).first->second;
}

const std::vector<const CarDescription*>& Everyday() {
    // The number is taken before the car joins the list, so ids start at "traffic_0".
    static const std::vector<const CarDescription*> cars = [] {
        std::vector<const CarDescription*> all;
        for (const Json& model : Traffic()["everyday"].Items())
            all.push_back(&Add(Format("traffic_{0}", all.size()), model));
        return all;
    }();
    return cars;
}

// The map is asked first, so the role's data is parsed only once: "bus" becomes "traffic_bus", and
// later calls find it there.
const CarDescription& ForRole(const std::string& role) {
    const std::string id = "traffic_" + role;
    const CarDescription* known = Find(id);
    return known ? *known : Add(id, Traffic()["roles"][role]);
}

const std::vector<Color>& StreetColors() {
    static const std::vector<Color> colors = [] {
        std::vector<Color> all;
        for (const Json& color : Traffic()["colors"].Items()) all.push_back(color.AsColor());
        return all;
    }();
    return colors;
}

}  // namespace fleet
