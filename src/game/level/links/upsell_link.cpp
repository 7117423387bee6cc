/*
 * Lets the offer panels read the last level's numbers, start or restart play, and steer the
 * highlights of the level-end screen. Level numbers come from screen_flow, so they do not depend
 * on that screen being present. Requests to load or highlight do nothing when the object that
 * would carry them out is missing.
 */
#include "game/level/links/upsell_link.h"

#include "game/chapters/catalogue/level_data_manager.h"
#include "game/level/events_link.h"
#include "game/level/screens/level_end/game_over.h"
#include "game/level/screens/level_end/game_over_highlighter.h"
#include "game/level/screens/screen_flow.h"
#include "game/upsell/level_link.h"

namespace {

// Null covers both a missing level-end screen and a screen without a highlighter, so callers need
// a single test.
GameOverHighlighter* Highlighter() {
    return GameOver::_inst && GameOver::_inst->highlighter ? GameOver::_inst->highlighter.Get() : nullptr;
}

}  // namespace

void JoinLevelToUpsell() {
    UpsellLevel::thisLevelNumber.Join([] { return screen_flow::LastLevel().number; });
    UpsellLevel::nextLevelNumber.Join([] { return screen_flow::LastLevel().nextNumber; });
    UpsellLevel::loadLevel.Join([](int level) {
        if (LevelDataManager::instance) LevelDataManager::instance->LoadNextLevel(level);
    });
    UpsellLevel::restartFreeDrive.Join([] {
        if (LevelDataManager::instance) LevelDataManager::instance->RestartFreeDrive();
    });
    UpsellLevel::startFreeDrive.Join([] {
        if (LevelDataManager::instance) LevelDataManager::instance->StartFreeDrive(false, false);
    });
    // The source is handed over first, so it is in place before NextOWEvent runs; it is handed
    // over even when there is no level-end screen.
    UpsellLevel::nextChallenge.Join([](std::string source) {
        LevelEvents::nextChallengeSource(source);
        if (GameOver::_inst) GameOver::_inst->NextOWEvent();
    });
    UpsellLevel::highlightRightUpsell.Join([] {
        if (GameOverHighlighter* highlighter = Highlighter()) highlighter->HighlightRightUpsell();
    });
    UpsellLevel::enableItemInBottomPanel.Join([](int item) {
        if (GameOverHighlighter* highlighter = Highlighter()) highlighter->EnableItemInBottomPanel(item);
    });
    // Without a highlighter the answer is false, the same as for one that has applied nothing.
    UpsellLevel::isHighlightApplied.Join([] {
        const GameOverHighlighter* highlighter = Highlighter();
        return highlighter && highlighter->IsHighlightApplied();
    });
    UpsellLevel::resetHighlights.Join([] {
        if (GameOverHighlighter* highlighter = Highlighter()) highlighter->ResetHighlights();
    });
}
