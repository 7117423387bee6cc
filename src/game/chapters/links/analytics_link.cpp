/*
 * Gives the reports the city last played and the level's time of day, read at the moment of
 * asking.
 */
#include "game/chapters/links/analytics_link.h"

#include "game/analytics/links/chapters_link.h"
#include "game/chapters/catalogue/level_data_manager.h"

void JoinChaptersToAnalytics() {
    ReportedLevel::cityName.Join([] { return LevelDataManager::MapName(LevelDataManager::lastPlayedMap); });
    ReportedLevel::timePeriodName.Join([] {
        const auto& level = LevelDataManager::levelData;
        // Before a level's data is there, the name is empty.
        return level && level->data ? EnumName(level->data->timePeriod) : std::string();
    });
}
