#include "game/promotion/register.h"
#include "game/promotion/links/analytics_link.h"

#include "engine/base/ref.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/product_ids.h"
#include "game/promotion/game_services_helper.h"
#include "game/promotion/links/device_link.h"

void RegisterPromotion() {
    JoinPromotionToDevice();
    JoinPromotionToAnalytics();
    // Every car unlocked counts towards the collector's achievement.
    VNLGameConstants::carUnlocked.Add(
        Forever(), [](const std::string&) { GameServicesHelper::UnlockAchievements(VNLGameConstants::ACH_Collector); });
}
