/*
 * Wires the promotion features into the game in one call: popups, the achievements screen and its
 * back key, the device and analytics links, and a listener that answers car unlocks with an
 * achievement. The helper objects are made in a callback, under the root that it is handed.
 */
#include "game/promotion/register.h"
#include "game/promotion/links/analytics_link.h"

#include "engine/base/ref.h"
#include "engine/scene/scenes.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/product_ids.h"
#include "game/device/register.h"
#include "game/promotion/achievements_screen.h"
#include "game/promotion/cross/also_play_cache.h"
#include "game/promotion/cross/yoyo_cache.h"
#include "game/promotion/feature/feature_promotions.h"
#include "game/promotion/game_services_helper.h"
#include "game/promotion/links/device_link.h"
#include "game/promotion/push_messages.h"
#include "game/promotion/rate_us.h"

void RegisterPromotion() {
    RegisterRateUs();
    RegisterFeaturePromotions();
    AddBesideDeviceServices([](Object& root) {
        root.AddChild("DynamicAlsoPlay").Add<DynamicAlsoPlay>();
        root.AddChild("VNLYoYocaching").Add<VNLYoYocaching>();
        root.AddChild("InAppReview").Add<InAppReview>();
        // Nothing ever switches push handling on for the first time, so it starts on.
        Object& push = root.AddChild("PNSManager");
        // The Android script is added first because the manager on the next line is pointed at it;
        // both sit on the same object.
        auto& android = push.Add<VNLPNSAndroid>();
        push.Add<PNSManager>().pnsScriptAndroid = android;
    });
    JoinPromotionToDevice();
    scenes::Register(AchievementsScreen::kScene, BuildAchievementsScreen);
    JoinAchievementsToBackKey();
    JoinPromotionToAnalytics();
    // Every car unlocked counts towards the collector's achievement.
    VNLGameConstants::carUnlocked.Add(
        Forever(), [](const std::string&) { GameServicesHelper::UnlockAchievements(VNLGameConstants::ACH_Collector); });
}
