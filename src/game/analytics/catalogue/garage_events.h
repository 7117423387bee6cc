#pragma once

#include <string>

#include "game/analytics/catalogue/event_words.h"
#include "game/core/constants/customise_options.h"

namespace VNLFirebaseEventsManager {

/// `car_number` counts from 0. The two key and value pairs are parameters that the caller names, such as "coins" with
/// the price; the second is left out unless both its parts are given.
void CarUnlock(const std::string& car_name, int car_number, const std::string& source,
               const std::string& unlock_by_para_key, int unlock_by_para_value, const std::string& used_key,
               const std::string& used_value, const std::string& vehicle_category);
/// A car bought as its store pack; `car_number` counts from 0. Also tells the attribution service of the buy and the
/// unlock.
void CarBuy(const std::string& car_name, int car_number, const std::string& car_category,
            const std::string& product_id);
void CarUnlockedByVideo(const std::string& car_name, int car_number, const std::string& source, int video_count,
                        const std::string& vehicle_category, bool track_adjust);

void SelectCustomisation(const std::string& item_name, const std::string& item_category, int itemNo,
                         CustomiseOptions itemType, int type_no, bool isLocked,
                         CarPaintFinish::Type type_name = CarPaintFinish::Type::GLOSSY);
void ResetCustomisation(const std::string& item_name, const std::string& type, int type_no);
void ResetAllCustomisation(const std::string& item_name);
void DisplayCustomisationPopup(const std::string& itemName, int itemNo, const std::string& itemCategory,
                               const std::string& itemType, const std::string& currency, int price,
                               const std::string& action, const std::string& source = "catalog");
inline void DisplayCustomisationPopup(const std::string& itemName, int itemNo, const std::string& itemCategory,
                                      event_words::CustomisationPopup popup, const std::string& currency, int price,
                                      const std::string& action, const std::string& source = "catalog") {
    DisplayCustomisationPopup(itemName, itemNo, itemCategory, EnumName(popup), currency, price, action, source);
}

}  // namespace VNLFirebaseEventsManager
