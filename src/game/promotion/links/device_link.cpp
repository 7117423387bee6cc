/*
 * Connects the device side's achievements request to GameServicesHelper::OpenAchievements through
 * a listener added with Forever().
 */
#include "game/promotion/links/device_link.h"

#include "engine/base/ref.h"
#include "game/device/promotion_link.h"
#include "game/promotion/game_services_helper.h"

void JoinPromotionToDevice() {
    DevicePromotion::achievementsAsked.Add(Forever(), [] { GameServicesHelper::OpenAchievements(); });
}
