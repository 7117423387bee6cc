#include "game/cars/car_images.h"

#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "world/cars/car_picture.h"
#include "world/cars/fleet.h"

namespace {

void RegisterPicture(const std::string& path, const std::string& carName, int width, int height) {
    assets::Register<Texture>(path, [=] {
        const CarDescription* car = fleet::Find(carName);
        return car ? DrawCarPicture(*car, width, height) : nullptr;
    });
}

}  // namespace

void RegisterCarImages() {
    for (const std::string& id : fleet::Ids()) {
        RegisterPicture(CarImagePath(id), id, 512, 288);
        RegisterPicture(CarThumbnailPath(id), id, 144, 88);
    }
    // The pictures that the add-car invitation picks from, "Car/car_1" on: the first cars that come with the game.
    int number = 0;
    for (const std::string& id : fleet::Ids()) {
        if (number == kShowcasePictures) break;
        if (fleet::Find(id)) RegisterPicture(ShowcasePicturePath(++number), id, 512, 288);
    }
}
