#include "game/chapters/catalogue/load_dynamic_data.h"

#include "engine/net/http.h"
#include "engine/storage/assets.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/lasting.h"

using namespace VNLGameConstants;

namespace {

/// A field of a level's object, and the end of the key of its array.
constexpr std::pair<const char*, const char*> kAmounts[] = {
    {"Star_1", "star_1"}, {"Star_2", "star_2"},   {"Star_3", "star_3"},   {"k_1", "key_1"},      {"k_2", "key_2"},
    {"k_3", "key_3"},     {"b_1", "blueprint_1"}, {"b_2", "blueprint_2"}, {"b_3", "blueprint_3"}};

void LoadTargets(const Json& document, const std::string& prefix, int levelCount, const Stored<float>& appliedVersion) {
    const float version = document["Version"].Float();
    if (version < appliedVersion) return;
    appliedVersion = version;

    std::vector<const Json*> levels;
    for (int level = 1; level <= levelCount; ++level) levels.push_back(&document[std::to_string(level)]);
    for (const auto& [field, suffix] : kAmounts) {
        std::vector<int> amounts;
        for (const Json* level : levels) amounts.push_back((*level)[field].Int());
        prefs::SetIntArray(prefix + suffix, amounts);
    }
    std::vector<float> bonuses;
    for (const Json* level : levels) bonuses.push_back((*level)["Level_Bonus"].Float());
    prefs::SetFloatArray(prefix + "bonus", bonuses);
}

std::string Shipped(const std::string& path) {
    return assets::Read(path + ".json").value_or("");
}

}  // namespace

void LoadDynamicData::OnCreate() {
    KeepFirstInstance(dynamicData, *this);
}

void LoadDynamicData::OnStart() {
    if (isLevelDynamicDataLoaded) return;
    LoadValuesOffline();
    isLevelDynamicDataLoaded = true;
}

void LoadDynamicData::LoadValuesOffline() {
    ReadShippedDocuments();
    populateValues();
}

Routine LoadDynamicData::LoadValuesOnline() {
    while (!isRemoteConfigDataReady) co_await NextFrame();
    ReadShippedDocuments();
    const http::Transfer lessons = http::Get(CityDrivingDynamicLevelDataURL);
    co_await lessons;
    const http::Transfer challenges = http::Get(MissionDynamicLevelDataURL);
    co_await challenges;
    if (lessons.Result().Succeeded()) json_City_Driving_string = lessons.Result().body;
    if (challenges.Result().Succeeded()) json_Mission_string = challenges.Result().body;
    populateValues();
    isLevelDynamicDataLoaded = true;
}

void LoadDynamicData::populateValues() {
    const std::optional<Json> lessons = Json::Parse(json_City_Driving_string);
    const std::optional<Json> challenges = Json::Parse(json_Mission_string);
    const std::optional<Json> night = Json::Parse(json_Night_string);
    if (!lessons || !challenges || !night) return LogError("Level data not loaded properly : a document is unreadable");
    try {
        loadTargetsCityDriving(*lessons);
        loadTargetsMission(*challenges);
        loadTargetsNight(*night);
    } catch (const std::exception& failure) {
        LogError(std::string("Level data not loaded properly : ") + failure.what());
    }
}

void LoadDynamicData::loadTargetsCityDriving(const Json& document) {
    LoadTargets(document, "city_driving_", noOfLevelsInScolvar, dynamicVersionCityDriving);
}

void LoadDynamicData::loadTargetsMission(const Json& document) {
    LoadTargets(document, "mission_", noOfLevelsInChallenges, dynamicVersionMission);
}

void LoadDynamicData::loadTargetsNight(const Json& document) {
    LoadTargets(document, "night_", noOfLevelsInNighDriving, dynamicVersionNight);
}

void LoadDynamicData::ReadShippedDocuments() {
    json_City_Driving_string = Shipped(ScolvarLevelDataLocalFileResourcesPath);
    json_Mission_string = Shipped(MissionLevelDataLocalFileResourcesPath);
    json_Night_string = Shipped(NightLevelDataLocalFileResourcesPath);
}
