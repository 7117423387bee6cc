/*
 * Turns an event's run into the figures for its end, choosing the result type by kind. Hits are
 * settled before penalty, stars and total are read from the result.
 */
#include "game/events/screens/event_kind.h"

#include "game/level/session/game_manager.h"

EventFigures FiguresOf(BaseEvent& event) {
    EventFigures figures;
    const GameManager* level = GameManager::Current();
    // The casts below are unchecked and rely on KindOf matching the event's real class.
    switch (KindOf(&event)) {
        case ChallengeKind::SpeedControl: {
            SpeedLimitResult& result = static_cast<SpeedControlEvent&>(event).result;
            // Without a level controller the result keeps the hits it already had.
            if (level) result.GetDamageCount(level->currentDamage, level->maxDamage);
            figures.damages = result.Damages;
            figures.penalty = result.GetDamagePenalty();
            figures.stars = result.CalculateStars();
            figures.total = result.CalculateTotalReward();
            break;
        }
        case ChallengeKind::ValetParking: {
            ValetparkingResult& result = static_cast<ValetParkingEvent&>(event).result;
            figures.rulesBroken = result.GetRulesBroken();
            figures.penalty = result.GetRlueBrokenPenalty();
            figures.stars = result.CalculateStars();
            figures.total = result.CalculateTotalReward();
            break;
        }
        // Health counts down, so maxDamage 5 with currentDamage 2 gives 3 hits.
        case ChallengeKind::Stunt: {
            StuntEventResults& result = static_cast<StuntEvent&>(event).result;
            // Hits taken, not clamped: every one costs its penalty.
            if (level) result.Damages = level->maxDamage - level->currentDamage;
            figures.damages = result.Damages;
            figures.penalty = result.GetDamagePenalty();
            figures.stars = result.CalculateStars();
            figures.total = result.CalculateTotalReward();
            break;
        }
        // Other kinds get the full reward, with no penalty and the default single star.
        case ChallengeKind::Other: figures.total = event._eventData.rewardValue; break;
    }
    return figures;
}
