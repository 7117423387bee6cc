/*
 * Registers the templates from which cars and their fittings are built, and equips a driving scene
 * with its respawn objects and skid marks. AddDrivingServices pairs detectors, which notice an
 * overturned or falling car, with one respawner that puts it back; the two sides meet through
 * signals, not pointers.
 */
#include "game/vehicle/register.h"
#include "game/vehicle/links/analytics_link.h"
#include "game/vehicle/links/content_link.h"

#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "game/vehicle/cameras/camera_rigs.h"
#include "game/vehicle/characters/character_templates.h"
#include "game/vehicle/effects/car_effects.h"
#include "game/vehicle/effects/skidmarks.h"
#include "game/vehicle/links/cars_link.h"
#include "game/vehicle/links/weather_link.h"
#include "game/vehicle/respawn/automatic_respawn.h"
#include "game/vehicle/respawn/safe_point_respawn.h"
#include "game/vehicle/spawning/car_template.h"
#include "world/cars/fleet.h"

namespace {

constexpr Vec3 kVoidSize{20000, 200, 20000};
constexpr float kVoidTop = -25;  ///< Metres; below the deepest road.

}  // namespace

void RegisterVehicle() {
    JoinVehicleToCars();
    JoinVehicleToAnalytics();
    JoinVehicleToContent();
    // A downloadable car's model arrives with its bundle, which registers its template then.
    for (const std::string& id : fleet::Ids()) {
        // The id is captured by copy, as the loop's reference may be gone when the template is
        // built; the description is looked up afresh then.
        if (fleet::Find(id))
            RegisterTemplate(CarTemplatePath(id), [id](Object& root) { BuildCar(root, *fleet::Find(id)); });
    }
    RegisterTemplate("rain effect", BuildWindscreenRain);
    RegisterCameraRigs();
    RegisterPassengers();
    JoinVehicleToWeather();
}

void AddDrivingServices(Object& root, bool inCity) {
    Object& respawn = root.AddChild("Respawn");
    respawn.Add<AutoRespawnHandler>();
    if (inCity) {
        respawn.Add<OWSafePointRespawn>();
    } else {
        respawn.Add<SavePointRespawn>();
    }

    // The box is placed by its centre: -25 - 200 / 2 = -125, so it reaches from -225 up to -25.
    Object& below = root.AddChild("RespawnVolume", kUp * (kVoidTop - kVoidSize.y / 2));
    AddTriggerBox(below, kVoidSize);
    below.Add<AutomaticRespawn>();

    root.AddChild("Skidmarks").Add<Skidmarks>();
}
