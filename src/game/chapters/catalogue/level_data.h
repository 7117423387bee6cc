#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/traffic/roadsigns.h"

NAMED_ENUM(LevelDataDayNightEnum, RandomDayDusk, Day, Night, Dusk, Random, DayNightCycle)
NAMED_ENUM(LevelDataWeatherEnum, None, Fog, Rain)

/// The catalogue's entry for the level being played.
struct LevelData {
    struct LevelDataStoreHelperClass {
        std::string levelCar{};
        std::string name{};
        LevelDataDayNightEnum timePeriod = LevelDataDayNightEnum::RandomDayDusk;
        std::vector<Roadsigns> roadSignsToDisplay{};  ///< On the loading screen.
        /// The picture that the route's posts show for each of them, as `RoadSignData::image` names one: a rule may
        /// put up a sign of its own kind (a carpool lane's, a no-left-turn's for a no-left-or-U-turn).
        std::vector<std::string> facesOfSigns{};
        /// Those of them that the route's posts show as they are named, for the level's card in the grid.
        std::vector<Roadsigns> signsAsNamed{};

        /// The picture of sign `i` of `roadSignsToDisplay` as the posts show it, or the catalogue's where none is
        /// known.
        std::string FaceOf(size_t i) const {
            return i < facesOfSigns.size() ? facesOfSigns[i] : RoadSignData::PathOf(roadSignsToDisplay.at(i));
        }
    };

    /// A level with its weather, as the authoring tools keep it. The game decides the weather by other means.
    struct WeatherLevelDataStoreHelperClass {
        std::string name{};
        LevelDataDayNightEnum timePeriod = LevelDataDayNightEnum::RandomDayDusk;
        LevelDataWeatherEnum weather = LevelDataWeatherEnum::None;
    };

    /// Points into its chapter's asset, and keeps that alive.
    std::shared_ptr<LevelDataStoreHelperClass> data = std::make_shared<LevelDataStoreHelperClass>();
};

/// The data asset of one chapter.
struct ChapterData {
    static constexpr char kLessonsPath[] = "LevelData/SCOLVAR/scolvar";
    static constexpr char kChallengesPath[] = "LevelData/CHALLENGES/mission";
    static constexpr char kNightPath[] = "LevelData/NIGHT/night";
    static constexpr char kFreeDrivePath[] = "LevelData/FREE/free";

    std::vector<LevelData::LevelDataStoreHelperClass> data;  ///< Level n is element n - 1.
};

/// The chapter asset of the authoring tools before each chapter had its own: only names and times of day. The game
/// reads `ChapterData` instead.
struct LevelDataOLD {
    struct LevelDataStoreHelperClass {
        std::string name{};
        LevelDataDayNightEnum timePeriod = LevelDataDayNightEnum::RandomDayDusk;
    };

    std::vector<LevelDataStoreHelperClass> scolvarData, nightData, challengesData;
    std::vector<LevelData::WeatherLevelDataStoreHelperClass> WeatherData;
};

/// The data asset that gives each lesson the picture of the sign it teaches.
struct LevelIntroData {
    static constexpr char ResourcePath[] = "LevelIntroData";

    struct LevelIntroDataClass {
        std::string image;
        float yDiff = 0;  ///< The picture's vertical position.
    };

    std::vector<std::string> scolvarIntroImages;        ///< The pictures alone, as the authoring tools list them.
    std::vector<LevelIntroDataClass> scolvarIntroData;  ///< Lesson n is element n - 1.

    /// Null for a lesson without an entry.
    const LevelIntroDataClass* Find(int lesson) const {
        return lesson >= 1 && lesson <= std::ssize(scolvarIntroData) ? &scolvarIntroData[lesson - 1] : nullptr;
    }
};
