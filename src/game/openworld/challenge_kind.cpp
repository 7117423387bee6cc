/*
 * Sorts an event into its kind by its exact runtime class, and derives the class name and the
 * report word from that one test.
 */
#include "game/openworld/challenge_kind.h"

#include <typeinfo>

#include "game/core/constants/mode_words.h"

ChallengeKind KindOf(const BaseEvent* event) {
    if (!event) return ChallengeKind::Other;
    // Taking `typeid` of a null event would throw, hence the check first.
    const std::type_info& type = typeid(*event);
    if (type == typeid(SpeedControlEvent)) return ChallengeKind::SpeedControl;
    if (type == typeid(ValetParkingEvent)) return ChallengeKind::ValetParking;
    if (type == typeid(StuntEvent)) return ChallengeKind::Stunt;
    return ChallengeKind::Other;
}

std::string TypeName(const BaseEvent& event) {
    // Indexed by the enumerator's value, so the order must match `ChallengeKind`: `Stunt` is 3 and
    // picks "StuntEvent".
    static constexpr const char* kNames[] = {"BaseEvent", "SpeedControlEvent", "ValetParkingEvent", "StuntEvent"};
    return kNames[static_cast<int>(KindOf(&event))];
}

std::string KindWord(ChallengeKind kind) {
    switch (kind) {
        case ChallengeKind::SpeedControl: return VNLGameConstants::speedControlName;
        case ChallengeKind::ValetParking: return VNLGameConstants::valetParkingName;
        case ChallengeKind::Stunt: return VNLGameConstants::stuntsEventName;
        case ChallengeKind::Other: break;
    }
    return "";
}
