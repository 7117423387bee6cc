#include "game/vehicle/links/content_link.h"

#include "engine/scene/templates.h"
#include "game/content/links/vehicle_link.h"
#include "game/vehicle/spawning/car_template.h"
#include "world/cars/fleet.h"

void JoinVehicleToContent() {
    // A model that came with a bundle is in the fleet by now.
    BundleModels::carArrived = [](const std::string& id) {
        RegisterTemplate(CarTemplatePath(id), [id](Object& root) { BuildCar(root, *fleet::Find(id)); });
    };
}
