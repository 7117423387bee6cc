#include "game/cars/garage/garage_scene.h"

#include "engine/ui/graphics.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/car_disposer.h"
#include "game/cars/garage/hud/garage_layout.h"
#include "game/cars/garage/showroom/showroom_layout.h"
#include "game/cars/legacy/showroom_pieces.h"
#include "game/core/constants/cars.h"

namespace {

/// Pieces of older showrooms that this one keeps beside its own: a spin for the spawn point, which the turntable
/// leaves off, and the holder of car templates. The car chooser, the locked-car cover and the stars badge have
/// nothing to show here, so they wait on an object that stays inactive.
void BuildOlderPieces(Object& root, BaseGarage& garage) {
    RotateCar& spin = garage.carSpawnPoint->Add<RotateCar>();
    spin.spawnPoint = garage.carSpawnPoint;
    spin.YAngle = 20;
    root.AddChild("CarsPrefabContainer").Add<CarsPrefabContainer>();

    Object& older = root.AddChild("OlderShowroom").SetActive(false);
    older.Add<CarChanger>();
    older.AddChild("LockedCover").Add<DestroyCarImage>().carName = VNLGameConstants::WashingtonCar;
    Object& badge = older.AddChild("StarsRequired");
    badge.AddChild("count").Add<ui::Text>();
    badge.Add<StarsRequired>();
}

}  // namespace

void BuildGarageScene(Object& root) {
    Object& controller = root.AddChild("Garage");
    BaseGarage& garage = controller.Add<BaseGarage>();
    controller.Add<CarDisposer>();
    BuildShowroom(root, garage);
    BuildGarageScreen(root, garage);
    BuildOlderPieces(root, garage);
}
