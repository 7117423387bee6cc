/*
 * Fills in the functions through which the promotions start free drive, open its map options, and
 * ask for an interstitial or the banner. The calls on the catalogue and the ad helper's instance
 * do nothing while that object is missing.
 */
#include "game/chapters/links/promotion_link.h"

#include "game/ads/vnl_ad_helper.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/promotion/chapters_link.h"

void JoinChaptersToPromotion() {
    PromotionAsks::startPastEntryPass = [](PromotionAsks::City city) {
        // The city is noted before the drive is started. A city other than these two leaves the
        // last played map as it was.
        if (city == PromotionAsks::City::LA) LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::LA;
        if (city == PromotionAsks::City::Unchosen) LevelDataManager::lastPlayedMap = LevelDataManager::MAPS::NONE;
        if (LevelDataManager::instance) LevelDataManager::instance->StartFreeDrive(true, true);
    };
    PromotionAsks::startFromPopup = [] {
        if (LevelDataManager::instance) LevelDataManager::instance->ShowFreeDriveMapOptionsonPromo();
    };
    PromotionAsks::checkInterstitial = [](const std::string& placement, const std::string& button) {
        if (VNLAdHelper::instance) VNLAdHelper::instance->CheckForInterstitial(0, placement, button);
    };
    PromotionAsks::showBanner = [] { VNLAdHelper::ToggleBanner(true); };
}
