/*
 * Hooks two garage callbacks to the rentals handler, which is looked up afresh on each call, so
 * joining may come before the handler exists.
 */
#include "game/property/links/cars_link.h"

#include "game/cars/garage/garage_covers.h"
#include "game/property/car_rentals_garage_handler.h"

void JoinPropertyToCars() {
    GarageCovers::Join(GarageCovers::Row::Rentals, [] {
        const Ref<CarRentalsGarageHandler> rentals = CarRentalsGarageHandler::Instance;
        // Without a handler this yields false.
        return rentals && rentals->CloseOpenPopup();
    });
    GarageCovers::controlsShown.Add(Forever(), [] {
        if (const Ref<CarRentalsGarageHandler> rentals = CarRentalsGarageHandler::Instance)
            rentals->rentalBtnParent->SetActive(true);
    });
}
