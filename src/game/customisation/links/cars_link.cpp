/*
 * Answers the catalogue's and the garage's questions from the current customisation and passes
 * their events on to it. The listeners are added for good while the screen and the car come and
 * go, so each handler looks up the instance when it runs and does nothing without one.
 */
#include "game/customisation/links/cars_link.h"

#include "engine/base/ref.h"
#include "game/cars/garage/garage_covers.h"
#include "game/cars/links/customisation_link.h"
#include "game/cars/links/store_link.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/car_customisation_ui.h"
#include "game/customisation/car_customisation_utility.h"

void JoinCustomisationToCars() {
    CarsCustomisation::selectedOption.Join(CarCustomisationUtility::GetSelectedCustomisationNumber);
    CarsCustomisation::hasCar.Join([] { return static_cast<bool>(CarCustomisation::instance); });
    CarsCustomisation::carName.Join([] {
        const Ref<CarCustomisation> car = CarCustomisation::instance;
        // An empty name stands for no car.
        return car ? car->CarName() : std::string();
    });
    CarsCustomisation::catalogueReread.Add(Forever(), [] {
        if (CarCustomisation::instance) CarCustomisation::instance->SetThisCarDataIfPossible();
    });
    CarsStore::colorSpectrumPurchased.Add(Forever(), [] {
        if (const Ref<CarCustomisationUI> customisation = CarCustomisationUI::instance)
            customisation->ColorSpectrumPurchased();
    });
    CarsStore::colorSpectrumUnlocked.Add(Forever(), [] {
        if (CarCustomisation::instance) CarCustomisation::instance->colorSpectrumUnlockedEvent.Raise();
    });
    GarageCovers::Join(GarageCovers::Row::Customisation, [] {
        const Ref<CarCustomisationUI> customisation = CarCustomisationUI::instance;
        if (!customisation) return false;
        if (customisation->isShowingButtons()) {
            // While the buttons show, the press is used up either way; the controls return only if
            // `BackButtonPressed` says so.
            if (customisation->BackButtonPressed()) GarageCovers::ShowControls();
            return true;
        }
        // With the buttons hidden, the press counts as used only if this call says so.
        return customisation->PoliceDecalCloseByBackButton();
    });
}
