#include "game/cars/garage/garage_scene.h"

#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/car_disposer.h"
#include "game/cars/garage/hud/garage_layout.h"
#include "game/cars/garage/showroom/showroom_layout.h"

void BuildGarageScene(Object& root) {
    Object& controller = root.AddChild("Garage");
    BaseGarage& garage = controller.Add<BaseGarage>();
    controller.Add<CarDisposer>();
    BuildShowroom(root, garage);
    BuildGarageScreen(root, garage);
}
