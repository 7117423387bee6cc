#include "game/property/rentals/register.h"

#include "engine/scene/templates.h"
#include "engine/ui/frame.h"
#include "engine/ui/node.h"
#include "game/cars/garage/garage_covers.h"
#include "game/cars/links/customisation_link.h"
#include "game/cars/links/property_link.h"
#include "game/property/rentals/car_rental_ui_handler.h"
#include "game/property/rentals/car_rentals_garage_handler.h"
#include "game/property/ui/investment_ui_manager.h"
#include "game/property/ui/portfolio_button.h"

namespace {

/// The garage's back key closes the rentals popup, or the rentals screen, before the garage itself.
void JoinTheGarage() {
    CarsCustomisation::garageScreenBuilt.Add(Forever(), BuildGarageRentals);
    GarageCovers::Join(GarageCovers::Row::Rentals, [] {
        CarRentalsGarageHandler* rentals = CarRentalsGarageHandler::Instance();
        return rentals && rentals->CloseOpenPopup();
    });
    CarsRentals::asksBeforeBuying.Join([](const std::string& carName) {
        CarRentalsGarageHandler* rentals = CarRentalsGarageHandler::Instance();
        return rentals && rentals->AskBeforeBuying(carName);
    });
    GarageCovers::controlsShown.Add(Forever(), [] {
        CarRentalsGarageHandler* rentals = CarRentalsGarageHandler::Instance();
        if (rentals && rentals->rentalBtnParent) rentals->rentalBtnParent->SetActive(true);
    });
}

}  // namespace

void RegisterRentals() {
    JoinTheGarage();
    for (const char* path : {CarRentalsButton::kPanelPath, CarRentalsGarageButton::kGaragePanelPath})
        RegisterTemplate(path, [](Object& root) {
            // The template's own object is the frame that fills the parent it is made in.
            root.Add<ui::Frame>();
            ui::Node(root).Fill();
            BuildCarRentalsScreen(root);
        });
    InvestmentUIManager::buildCarRentalPanel = [](Object& container) {
        CarRentalUIHandler& screen = BuildCarRentalsScreen(container);
        // In the investment window the window's own close button stands for the screen's.
        if (Object* close = container.FindDescendant("close")) close->SetActive(false);
        InvestmentUIManager::closeCarRentalPanel = [rentals = Ref<CarRentalUIHandler>(screen)] {
            if (rentals) rentals->Close();
        };
    };
    // The portfolio button's dot also tells of rent waiting to be collected.
    ::PropertyInvestment::UI::PropertyBlip::anyRentToCollect = [] { return CarRentalUIHandler::AnyClaimsAvailable(); };
}
