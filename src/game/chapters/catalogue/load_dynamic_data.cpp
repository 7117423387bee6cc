/*
 * Fills the saved arrays of star, key, blueprint and bonus targets from one JSON document per
 * chapter. Text comes from the shipped files, and online the lessons' and challenges' texts may be
 * replaced by downloads. `populateValues` then parses the texts and passes each document to
 * `LoadTargets`, which turns an object per level into an array per field. A version stored for
 * each chapter keeps an older document from overwriting newer targets.
 */
#include "game/chapters/catalogue/load_dynamic_data.h"

#include "engine/net/http.h"
#include "engine/net/intake.h"
#include "engine/storage/assets.h"
#include "game/analytics/remote/remote_state.h"
#include "game/chapters/chapters_state.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/lasting.h"

using namespace VNLGameConstants;

namespace {

constexpr const char* kKind = "levelDocument";

/// Where one chapter's targets are stored: for each field of a level's object, the key of its array.
struct TargetKeys {
    // Element 0 belongs to the first star, as in the two arrays below.
    const char* star[3];
    const char* bonus;
    const char* key[3];
    const char* blueprint[3];
};

// These strings name arrays in the player's saved preferences. Renaming one leaves the values
// already stored under the old key unread.
constexpr TargetKeys kCityDrivingKeys{
    {"city_driving_star_1", "city_driving_star_2", "city_driving_star_3"},
    "city_driving_bonus",
    {"city_driving_key_1", "city_driving_key_2", "city_driving_key_3"},
    {"city_driving_blueprint_1", "city_driving_blueprint_2", "city_driving_blueprint_3"}};
constexpr TargetKeys kMissionKeys{{"mission_star_1", "mission_star_2", "mission_star_3"},
                                  "mission_bonus",
                                  {"mission_key_1", "mission_key_2", "mission_key_3"},
                                  {"mission_blueprint_1", "mission_blueprint_2", "mission_blueprint_3"}};
constexpr TargetKeys kNightKeys{{"night_star_1", "night_star_2", "night_star_3"},
                                "night_bonus",
                                {"night_key_1", "night_key_2", "night_key_3"},
                                {"night_blueprint_1", "night_blueprint_2", "night_blueprint_3"}};

void LoadTargets(const Json& document, const TargetKeys& keys, int levelCount, const Stored<float>& appliedVersion) {
    const float version = document["Version"].Float();
    // An equal version is applied again; only a lower one is refused. After a download of version
    // 3, a shipped document of version 2 changes nothing.
    if (version < appliedVersion) return;
    appliedVersion = version;

    std::vector<const Json*> levels;
    // Levels are keyed "1", "2" and so on, and the list keeps that order, so level n lands in
    // element n - 1 of each stored array. The pointers lead into `document`, which must stay
    // unchanged until the bonuses are read.
    for (int level = 1; level <= levelCount; ++level) levels.push_back(&document[std::to_string(level)]);
    const auto storeAmounts = [&levels](const char* field, const char* key) {
        std::vector<int> amounts;
        for (const Json* level : levels) amounts.push_back((*level)[field].Int());
        prefs::SetIntArray(key, amounts);
    };
    for (int stars = 0; stars < 3; ++stars) {
        // The loop counts from 0 but the fields from 1: with `stars` at 1, "Star_2", "k_2" and
        // "b_2" go to element 1 of the key lists.
        const std::string suffix = std::to_string(stars + 1);
        storeAmounts(("Star_" + suffix).c_str(), keys.star[stars]);
        storeAmounts(("k_" + suffix).c_str(), keys.key[stars]);
        storeAmounts(("b_" + suffix).c_str(), keys.blueprint[stars]);
    }
    std::vector<float> bonuses;
    for (const Json* level : levels) bonuses.push_back((*level)["Level_Bonus"].Float());
    prefs::SetFloatArray(keys.bonus, bonuses);
}

std::string Shipped(const std::string& path) {
    // A file that cannot be read gives an empty text, not an error; `populateValues` finds out
    // whether the text is a document.
    return assets::Read(path + ".json").value_or("");
}

}  // namespace

void LoadDynamicData::OnCreate() {
    KeepFirstInstance(dynamicData, *this);
}

void LoadDynamicData::OnStart() {
    // `LoadValuesOnline` sets the same flag, so a start after it does not go back to the shipped
    // documents.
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
    // The shipped texts go in first as a fallback: a transfer that fails leaves its chapter's text
    // as read here. The night's text is not requested at all, so it is the shipped one.
    ReadShippedDocuments();
    const http::Transfer lessons = http::Send(intake::Get(kKind, CityDrivingDynamicLevelDataURL));
    co_await lessons;
    // The second request is sent only after the first has ended, whether or not that one
    // succeeded.
    const http::Transfer challenges = http::Send(intake::Get(kKind, MissionDynamicLevelDataURL));
    co_await challenges;
    if (lessons.Result().Succeeded()) json_City_Driving_string = lessons.Result().body;
    if (challenges.Result().Succeeded()) json_Mission_string = challenges.Result().body;
    populateValues();
    isLevelDynamicDataLoaded = true;
}

void LoadDynamicData::populateValues() {
    intake::Result lessons = intake::Document(kKind, json_City_Driving_string);
    intake::Result challenges = intake::Document(kKind, json_Mission_string);
    // Lessons and challenges go together: if either is unreadable, the function returns before any
    // parsed document or stored array is touched.
    if (!lessons || !challenges) return LogError("Level data not loaded properly : a document is unreadable");
    dynamic_City_Driving_Data = *std::move(lessons.document);
    dynamic_Mission_Data = *std::move(challenges.document);
    // The others do not wait for the night's document: without it only the night's arrays stay as they were.
    intake::Result night = intake::Document(kKind, json_Night_string);
    const bool nightReadable = static_cast<bool>(night);
    if (nightReadable) dynamic_Night_Data = *std::move(night.document);
    // One block covers all three chapters, in order: a throw while reading the lessons skips the
    // challenges and the night as well, and is logged rather than passed to the caller.
    try {
        loadTargetsCityDriving(dynamic_City_Driving_Data);
        loadTargetsMission(dynamic_Mission_Data);
        if (nightReadable) loadTargetsNight(dynamic_Night_Data);
    } catch (const std::exception& failure) {
        LogError(std::string("Level data not loaded properly : ") + failure.what());
    }
}

// Each chapter has its own keys, level count and stored version, so a new version for one does not
// hold back the others.
void LoadDynamicData::loadTargetsCityDriving(const Json& document) {
    LoadTargets(document, kCityDrivingKeys, noOfLevelsInScolvar, dynamicVersionCityDriving);
}

void LoadDynamicData::loadTargetsMission(const Json& document) {
    LoadTargets(document, kMissionKeys, noOfLevelsInChallenges, dynamicVersionMission);
}

void LoadDynamicData::loadTargetsNight(const Json& document) {
    LoadTargets(document, kNightKeys, noOfLevelsInNighDriving, dynamicVersionNight);
}

// Overwrites all three texts, downloads included, so it has to run before the results of a
// transfer are stored.
void LoadDynamicData::ReadShippedDocuments() {
    json_City_Driving_string = Shipped(ScolvarLevelDataLocalFileResourcesPath);
    json_Mission_string = Shipped(MissionLevelDataLocalFileResourcesPath);
    json_Night_string = Shipped(NightLevelDataLocalFileResourcesPath);
}
