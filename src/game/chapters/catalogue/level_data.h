#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/chapters/catalogue/roadsigns.h"

NAMED_ENUM(LevelDataDayNightEnum, RandomDayDusk, Day, Night, Dusk, Random, DayNightCycle)

/// The catalogue's entry for the level being played.
struct LevelData {
    struct LevelDataStoreHelperClass {
        std::string levelCar{};
        std::string name{};
        LevelDataDayNightEnum timePeriod = LevelDataDayNightEnum::RandomDayDusk;
        std::vector<Roadsigns> roadSignsToDisplay{};  ///< On the loading screen.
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

/// The data asset that gives each lesson the picture of the sign it teaches.
struct LevelIntroData {
    static constexpr char ResourcePath[] = "LevelIntroData";

    struct LevelIntroDataClass {
        std::string image;
        float yDiff = 0;  ///< The picture's vertical position.
    };

    std::vector<LevelIntroDataClass> scolvarIntroData;  ///< Lesson n is element n - 1.

    /// Null for a lesson without an entry.
    const LevelIntroDataClass* Find(int lesson) const {
        return lesson >= 1 && lesson <= std::ssize(scolvarIntroData) ? &scolvarIntroData[lesson - 1] : nullptr;
    }
};
