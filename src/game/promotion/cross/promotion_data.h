#pragma once

#include <array>
#include <string>

#include "game/core/lib/game_data.h"

/// The hub's own set of six other games, shown whenever the downloaded pictures are not all there. Slots count from 1;
/// the arrays from 0.
struct AlsoPlayDataClass {
    static constexpr int kSlots = 6;

    std::array<std::string, kSlots> alsoPlayImage;     ///< Sprites.
    std::array<std::string, kSlots> alsoPlayUrl;       ///< Store links, or paths on our content server.
    std::array<std::string, kSlots> alsoPlayCampaign;  ///< Reported when a tile is tapped.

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
