#include "game/core/constants/documents.h"

#include "engine/base/log.h"
#include "engine/storage/assets.h"
#include "services/services.h"

namespace VNLGameConstants {
namespace {

/// A stored text whose default is not a literal: an address on the server in use, or a shipped document.
struct Document {
    std::string_view key;
    std::string (*builtIn)(const std::string& path);
    const char* path;
};

std::string OnServer(const std::string& path) {
    return services::Url(path);
}

std::string Shipped(const std::string& path) {
    return assets::Read(path).value_or("");
}

constexpr Document kSummerSale{"SummerSaleImageUrl", OnServer, "/content/murtavel/halloween_offer.png"};
constexpr Document kMoreGames{"more_games", Shipped, "promotion/more_games.json"};
constexpr Document kInGamePromo{"Ingame_multi_promo", Shipped, "promotion/ingame_multi_promo.json"};
constexpr Document kLessonTargets{"CityDrivingDynamicLevelDataURL", OnServer,
                                  "/dynamic_values/murtavel/android/3_5/Scolvar_Level_Data_MT_Android_3_5_v1.json"};
constexpr Document kChallengeTargets{"MissionDynamicLevelDataURL", OnServer,
                                     "/dynamic_values/murtavel/android/3_5/Mission_Level_Data_MT_Android_3_5_v1.json"};

template <const Document& document>
constexpr Computed<std::string> kStoredOrBuiltIn{
    [] { return prefs::Has(document.key) ? prefs::GetString(document.key) : document.builtIn(document.path); },
    [](const std::string& text) { Stored<std::string>(document.key).Set(text); }};

}  // namespace

constinit const Computed<std::string> SummerSaleImageUrl = kStoredOrBuiltIn<kSummerSale>;
constinit const Computed<std::string> More_games = kStoredOrBuiltIn<kMoreGames>;
constinit const Computed<std::string> Ingame_multi_promo = kStoredOrBuiltIn<kInGamePromo>;
constinit const Computed<std::string> CityDrivingDynamicLevelDataURL = kStoredOrBuiltIn<kLessonTargets>;
constinit const Computed<std::string> MissionDynamicLevelDataURL = kStoredOrBuiltIn<kChallengeTargets>;

void SetVIPCrateData(const std::string& document) {
    LogInfo("Vip crate: data : " + document);
    if (!document.empty()) prefs::SetString("vip_crate_reward_data", document);
}

void SetFreeCrateData(const std::string& document) {
    if (!document.empty()) prefs::SetString("free_crate_reward_data", document);
}

void SetSpinWheelUnlockData(const std::string& document) {
    prefs::SetString("spin_wheel_unlock", document);
}

std::string dynamicDataLink() {
    return OnServer("/games/init?game_id=murtavel_android_1_9");
}

}  // namespace VNLGameConstants
