#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/constants/vehicle_category.h"
#include "game/core/lib/answer.h"

/// What reports tell of a car of the catalogue.
struct ReportedCar {
    std::string name;
    VehicleCategory category = VehicleCategory::MUSCLE;
    int number = 0;            ///< Its place in the garage, counted from 0.
    bool isTestDrive = false;  ///< It can be test-driven.
    int testDriveVideos = 0;   ///< The rewarded videos that open its test drive.
};

/// What the car catalogue and the garage tell the reports. They join these when they register; before that
/// there is no car and no garage.
namespace ReportedCars {

/// The catalogue's car of that name; none for an unknown name.
inline const Answer<std::optional<ReportedCar>, std::string_view> find{
    [](std::string_view) { return std::optional<ReportedCar>(); }};

/// The garage is open.
inline const Answer<bool> garageOpen{[] { return false; }};
/// The word of the garage screen that found the player short of money: its featured car, or how the player came to
/// buy there.
inline const Answer<std::string> garageShortSource{[] { return std::string(); }};

}  // namespace ReportedCars
