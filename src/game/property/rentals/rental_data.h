#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/constants/vehicle_category.h"

/// One rental car as authored: a car of the catalogue and the coins it pays a day.
struct CarRent {
    std::string carName;
    int rent = 0;  ///< Coins a day.
};

/// The rental cars, in the order the rentals screen shows them and the remote rent list names them. Loaded once and
/// shared, so that the remote rents applied to it hold for the run.
struct RentalData {
    static constexpr char ResourcePath[] = "Car_Rental_Data_qmrtz";

    std::vector<CarRent> rentalData;

    static std::shared_ptr<RentalData> Load();
    /// Entry i of the remote list, when it is a number above 0, becomes the rent of entry i; the others keep theirs.
    void ApplyRemoteRents(const std::vector<std::string>& remote);
    /// Null when the car is not a rental car.
    const CarRent* Find(const std::string& carName) const;
};

/// One tile of the rentals screen: the rental entry with what the catalogue says of its car.
struct CarRentData {
    std::string carName;
    int carPrice = 0;   ///< Coins.
    int carNumber = 0;  ///< In the garage; reports show it plus one.
    bool isUnLocked = false;
    int rentAmount = 0;  ///< Coins a day, after the remote rents.
    VehicleCategory category = VehicleCategory::MUSCLE;
};
