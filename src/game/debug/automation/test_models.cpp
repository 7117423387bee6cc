#include "game/debug/automation/test_models.h"

#include "engine/base/json.h"
#include "engine/scene/templates.h"
#include "game/core/constants/cars.h"
#include "game/vehicle/spawning/car_template.h"
#include "world/cars/fleet.h"

namespace test_models {
namespace {

/// A built-in car of the same category, for a car whose download has not arrived.
const CarDescription& StandIn(const std::string& category) {
    for (const Json& car : fleet::Catalogue()["cars"].Items()) {
        const CarDescription* model = fleet::Find(car["id"].String());
        if (model && car["category"].String() == category) return *model;
    }
    return *fleet::Find(VNLGameConstants::DefaultCar);
}

}  // namespace

void Register() {
    for (const Json& car : fleet::Catalogue()["cars"].Items()) {
        const std::string id = car["id"].String();
        if (fleet::Find(id)) continue;
        const std::string category = car["category"].String();
        // The downloaded model once it has arrived, until then one of its kind.
        RegisterTemplate(kFolders[0] + id, [id, category](Object& root) {
            const CarDescription* own = fleet::Find(id);
            BuildCar(root, own ? *own : StandIn(category));
        });
    }
}

}  // namespace test_models
