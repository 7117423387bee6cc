#include "game/events/screens/event_kind.h"

#include <algorithm>
#include <typeinfo>

#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/level/session/game_manager.h"

namespace {

/// Speed control and stunts: no hit is worth three stars, one or two hits two.
int StarsForHits(int hits) {
    return hits <= 0 ? 3 : hits <= 2 ? 2 : 1;
}

int HitsTaken() {
    const GameManager* level = GameManager::Current();
    return level ? level->maxDamage - level->currentDamage : 0;
}

}  // namespace

EventKind KindOf(const BaseEvent* event) {
    if (!event) return EventKind::Other;
    const std::type_info& type = typeid(*event);
    if (type == typeid(SpeedControlEvent)) return EventKind::SpeedControl;
    if (type == typeid(ValetParkingEvent)) return EventKind::ValetParking;
    if (type == typeid(StuntEvent)) return EventKind::Stunt;
    return EventKind::Other;
}

std::string KindWord(EventKind kind) {
    switch (kind) {
        case EventKind::SpeedControl: return VNLGameConstants::speedControlName;
        case EventKind::ValetParking: return VNLGameConstants::valetParkingName;
        case EventKind::Stunt: return VNLGameConstants::stuntsEventName;
        case EventKind::Other: break;
    }
    return "";
}

EventFigures FiguresOf(const BaseEvent& event) {
    EventFigures figures;
    switch (KindOf(&event)) {
        case EventKind::SpeedControl: {
            figures.damages = std::clamp(HitsTaken(), 0, 12);
            figures.penalty = figures.damages * static_cast<const SpeedControlEvent&>(event).data.damagePenaltyAmount;
            figures.stars = StarsForHits(figures.damages);
            break;
        }
        case EventKind::ValetParking: {
            figures.rulesBroken = std::max(0, VNLGameConstants::noOfRulesNotFollowed.Get() - rulesBrokenAtEventStart);
            figures.penalty = figures.rulesBroken * static_cast<const ValetParkingEvent&>(event).data.roadSignPenalty;
            figures.stars = figures.rulesBroken == 0 ? 3 : figures.rulesBroken == 1 ? 2 : 1;
            break;
        }
        case EventKind::Stunt: {
            figures.damages = HitsTaken();
            figures.penalty = figures.damages * static_cast<const StuntEvent&>(event).data.damage_penalty;
            figures.stars = StarsForHits(figures.damages);
            break;
        }
        case EventKind::Other: break;
    }
    figures.total = event.eventData.rewardValue - figures.penalty;
    return figures;
}
