/*
 * Shows the car's remaining lives on one of four bars: the one whose segment count equals the
 * level's `maxDamage`. Despite its name, `currentDamage` counts the lives left.
 */
#include "game/level/hud/hud_art.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/ui_manager.h"
#include "game/openworld/event_handler.h"

namespace {

const char* SegmentFor(int livesLeft) {
    // Valet parking gives a single life, which is then full health.
    if (livesLeft == 1) return EventHandler::Running<ValetParkingEvent>() ? hud_art::damageGreen : hud_art::damageRed;
    return livesLeft == 2 ? hud_art::damageYellow : hud_art::damageGreen;
}

}  // namespace

void UIManager::UpdateDamage() {
    const GameManager* level = hud::Level();
    for (const HealthBar& bar : HealthBars()) {
        const bool fits = level && std::ssize(*bar.lives) == level->maxDamage;
        bar.panel->SetActive(fits);
        // At 0 lives the fitting bar stays visible and its segments keep their last sprites.
        if (!fits || level->currentDamage <= 0) continue;
        // With `maxDamage` 5 and `currentDamage` 2, segments 0 and 1 turn yellow and 2 to 4 gray.
        for (int i = 0; i < level->maxDamage; ++i) {
            (*bar.lives)[i]->sprite = i < level->currentDamage ? SegmentFor(level->currentDamage) : hud_art::damageGray;
        }
    }
}

void UIManager::ShowHealth(bool show) {
    for (const Ref<Object>& object : objectsToHideOnInstructorPopUp) object->SetActive(show);
}
