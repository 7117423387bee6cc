#pragma once

#include <string>

#include "engine/base/strings.h"
#include "game/analytics/catalogue/unlock_events.h"
#include "game/core/constants/run_state.h"
#include "game/property/rentals/rental_data.h"

/// The "content_name" of the rentals' purchase and garage reports: the chapter mode's own name in lower case
/// ("free", "scolvar", ...), not the mode word of the other reports.
inline std::string RentalsModeName() {
    return ToLower(EnumName(VNLGameConstants::curMode));
}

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
