/*
 * Holds small components that work independently of one another. Apart from RotateCar, which turns
 * its spawn point in Update, they set themselves up from stored or shared values when created,
 * enabled or started.
 */
#include "game/cars/legacy/showroom_pieces.h"

#include "engine/base/random.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_images.h"
#include "game/cars/legacy/car_and_level_unlock_manager.h"
#include "game/core/constants/progress.h"
#include "game/core/game_constants.h"
#include "game/core/lib/lasting.h"
#include "game/theme/theme.h"

void GarageButtons::OnEnable() {
    const auto& unlocks = CarAndLevelUnlockManager::instance;
    // Without the unlock manager no mark is created on this path; OnStart allows it regardless.
    Refresh(unlocks && unlocks->GetLatestUnlockedCar2() <= 30);
}

void GarageButtons::Refresh(bool mayCreate) {
    if (!GameConstants::ShowNewxCarBlip) return HideBlips();
    if (mayCreate && !SpawnerBlip)
        SpawnerBlip = theme::Badge(Self(), "!").Named("SpawnerBlip").Float().At(ui::kTopRight);
}

void GarageButtons::HideBlips() {
    if (SpawnerBlip) SpawnerBlip->SetActive(false);
}

void GarageButtonCarChange::OnStart() {
    if (carImage) carImage->sprite = ShowcasePicturePath(Rng().Range(1, kShowcasePictures + 1));
}

void GarageBlip::OnStart() {
    const int session = VNLGameConstants::SessionCounter;
    // The exchange stores this session and returns the one before. In session 5 the first mark
    // finds 4 and shows, and the next finds 5 and hides.
    Self().SetActive(std::exchange(displayCount, session) != session);
}

void RotateCar::DisableScript() {
    ResetRoration();
    SetEnabled(false);
}

void RotateCar::Update() {
    // Scaled by the frame time: 90 degrees a second over 0.02 seconds turns 1.8 degrees.
    if (startRotation) spawnPoint->Rotate({0, YAngle * clocks::DeltaTime(), 0});
}

void CarsPrefabContainer::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void CarChanger::OnStart() {
    // A negative number becomes a huge unsigned one and fails the range check.
    const size_t chosen = prefs::GetInt("Car", 0);
    if (chosen < cars.size()) cars[chosen]->SetActive(true);
}

void DestroyCarImage::OnCreate() {
    const bool locked = !CarDynamicData::IsCarUnlocked(carName);
    Self().SetActive(locked);
    if (freeTag) freeTag->SetActive(locked);
}

void StarsRequired::OnEnable() {
    if (isLamboStars && prefs::GetInt("car4", 0) == 1) Self().SetActive(false);
}

void StarsRequired::OnStart() {
    Self().Child(0).Require<ui::Text>().text = std::to_string(starsRequiredForThisCar);
    OnEnable();
}
