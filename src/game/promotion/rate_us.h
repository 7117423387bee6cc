#pragma once

#include "game/core/lib/ui/popup.h"

namespace RateUs {
/// TODO(promotion): the stored review status.
inline bool IsDone() {
    return false;
}
}  // namespace RateUs

/// TODO(promotion): the store's review flow; until then nobody is asked.
namespace InAppReview {
inline void FetchRateUsData(int /*installDay*/) {}
}  // namespace InAppReview

/// TODO(promotion): the popup and its template. Nobody is asked for a rating until that is registered.
class RateUsPopup : public Popup {
public:
    static constexpr char ResourcePath[] = "UI/Popups/RateUsPopup";

    struct Data : IPopupData {
        explicit Data(int dayNumber) : day(dayNumber) {}
        int day;
    };

    static void TriggerShowEvent() {}
};
