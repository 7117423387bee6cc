#pragma once

#include "engine/scene/component.h"
#include "game/analytics/firebase_event_source.h"
#include "game/analytics/store_preference.h"
#include "game/core/constants/enums.h"

namespace NotEnoughPopup {

enum class OfferTarget { CONTENT, ITEM, CURRENCY, COPBUSTING, SPINWHEEL, ENTRYPASS, PROPERTY };

/// What the player could not afford.
struct NotEnoughPopupData {
    int priceValue = 0;
    StorePreference storePreference = StorePreference::COINS;
    std::string carName{};
    OfferTarget offerTarget = OfferTarget::CONTENT;
    FirebaseEventSource sourceForEvent = FirebaseEventSource::None;
    ChapterMode chapterMode = ChapterMode::OTHER;
    int itemNumber = -1;
};

}  // namespace NotEnoughPopup

/// Turns a shortage of currency into an offer.
/// TODO(store): the not-enough popup.
class NotEnoughUIHandler : public Component {
public:
    /// For now a plain alert that names the shortfall.
    static void ShowNotEnoughPopup(const NotEnoughPopup::NotEnoughPopupData& wanted);

    /// Both act on the topmost open popup.
    static void UnlockCarbyAds() {}
    static void UnlockChapterByWatchAd() {}
};
