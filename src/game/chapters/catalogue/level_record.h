#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "game/chapters/catalogue/level_data.h"
#include "game/core/constants/enums.h"
#include "game/traffic/lanes/traffic.h"

/// How a level ends.
NAMED_ENUM(FinishKind,
           StopBox,      // A box in the lane, to stop on.
           KerbBay,      // A bay along the kerb, to pull into.
           AssistedBay,  // The same, but the car glides the last metres by itself.
           ParallelBay,  // A gap between two parked cars.
           ForwardBay,   // A bay of a car park, nose first.
           ReverseBay    // The same, backed into.
)

/// One level as it is written in assets/levels. The format is described in the README there.
struct LevelRecord {
    std::vector<std::string> route;  ///< Junctions; see `ResolveRoute`.
    float start = 0;                 ///< Metres along the first road.
    float end = 0;                   ///< Metres along the last road.
    FinishKind finish = FinishKind::KerbBay;
    std::vector<std::string> features;  ///< Rules and hazards along the way; a lesson teaches the first.
    int obstacles = 0;
    LevelDataDayNightEnum time = LevelDataDayNightEnum::RandomDayDusk;
    Traffic::TrafficType traffic = Traffic::TrafficType::ALL;
    /// Several cars wait along the route, and each checkpoint hands the wheel to the next one.
    bool relay = false;
    /// The car first parks in a bay along the kerb on its way, then goes on to the finish.
    bool parkOnTheWay = false;
    /// The instructor waits in a kerb bay near the start, where the car picks them up before it goes on.
    bool pickUp = false;
    /// The instructor, seated from the start, gets out at the first kerb bay on the way, and the lesson goes on alone.
    bool letOut = false;
    /// The instructor gets out at the finish before the result shows.
    bool dropOff = false;

    /// Throws `std::runtime_error` for a name that it does not know.
    static LevelRecord FromJson(const Json& json);
};

/// A chapter that has levels of its own.
struct LevelChapter {
    ChapterMode mode;
    const char* file;       ///< The asset with its records.
    const char* dataAsset;  ///< The path of its `ChapterData`.

    /// Level n is element n - 1. They are read once.
    const std::vector<LevelRecord>& Records() const;
};

inline constexpr LevelChapter kLevelChapters[] = {
    {ChapterMode::SCOLVAR, "levels/lessons.json", ChapterData::kLessonsPath},
    {ChapterMode::CHALLENGES, "levels/challenges.json", ChapterData::kChallengesPath},
    {ChapterMode::NIGHT, "levels/nights.json", ChapterData::kNightPath},
};
