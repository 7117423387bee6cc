/*
 * Lets the map screens start free drive through the level catalogue; without a catalogue the
 * request does nothing.
 */
#include "game/chapters/links/content_link.h"

#include "game/chapters/catalogue/level_data_manager.h"
#include "game/content/links/chapters_link.h"

void JoinChaptersToContent() {
    CityDrive::start = [](bool isEntryPass, bool withPromotion) {
        if (LevelDataManager::instance) LevelDataManager::instance->StartFreeDrive(isEntryPass, withPromotion);
    };
}
