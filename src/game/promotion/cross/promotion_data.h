#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/lib/game_data.h"

/// The hub's own set of six other games, shown whenever the downloaded pictures are not all there.
struct AlsoPlayDataClass {
    static constexpr int kSlots = 6;

    // Sprites.
    std::string alsoPlay1Image, alsoPlay2Image, alsoPlay3Image, alsoPlay4Image, alsoPlay5Image, alsoPlay6Image;
    // Store links, or paths on our content server.
    std::string alsoPlay1Url, alsoPlay2Url, alsoPlay3Url, alsoPlay4Url, alsoPlay5Url, alsoPlay6Url;
    // Reported when a tile is tapped.
    std::string alsoPlay1Campaign, alsoPlay2Campaign, alsoPlay3Campaign, alsoPlay4Campaign, alsoPlay5Campaign,
        alsoPlay6Campaign;

    /// The fields of slot 1 to 6.
    std::string& Image(int slot);
    std::string& Url(int slot);
    std::string& Campaign(int slot);
    const std::string& Image(int slot) const { return const_cast<AlsoPlayDataClass*>(this)->Image(slot); }
    const std::string& Url(int slot) const { return const_cast<AlsoPlayDataClass*>(this)->Url(slot); }
    const std::string& Campaign(int slot) const { return const_cast<AlsoPlayDataClass*>(this)->Campaign(slot); }

    /// The set the game ships with, the one the hub uses on every store.
    static const AlsoPlayDataClass& qmrtz_DefaultAlsoPlayDataClass();
};

struct CampaignData : GameData<std::string> {};
struct CampaignImage : GameData<std::string> {};
struct CampaignURL : GameData<std::string> {};

/// One promotion of another game.
struct PromotionData {
    CampaignImage texture;
    CampaignURL URL;
    CampaignData CampaignName;
};

/// Room in a scene for promotions of our own, authored with the scene; nothing is built on it yet.
class InHousePromotionDynamicData : public Component {
public:
    std::vector<PromotionData> InHousePromotionDynamicData;
};

/// Room in a scene for the manager of promotions of our own; it does nothing yet.
class InHousePromotionManager : public Component {};
