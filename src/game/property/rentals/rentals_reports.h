#pragma once

#include <string>

#include "game/analytics/catalogue/unlock_events.h"
#include "game/property/rentals/rental_data.h"

/// The unlock-item report of a rental car: what its rent and its purchase both say of it, before their own parts.
inline UnlockedItem RentalCarItem(const CarRentData& car, std::string type, int count) {
    UnlockedItem item;
    item.item_type = "car_investment";
    item.source = "investement_popup";
    item.item_category = std::string(EnumName(car.category));
    item.item_name = car.carName;
    item.item_no = std::to_string(car.carNumber + 1);
    item.type = std::move(type);
    item.count = std::to_string(count);
    return item;
}
