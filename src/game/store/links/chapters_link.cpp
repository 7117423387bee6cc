#include "game/store/links/chapters_link.h"

#include "game/chapters/store_link.h"
#include "game/store/not_enough_ui_handler.h"

void JoinStoreToChapters() {
    [[maybe_unused]] static const bool joined = [] {
        ChaptersStore::cannotAfford.Add(Forever(), [](const ChaptersStore::Shortfall& wanted) {
            NotEnoughUIHandler::ShowNotEnoughPopup({.priceValue = wanted.price,
                                                    .storePreference = StorePreference::COINS,
                                                    .offerTarget = NotEnoughPopup::OfferTarget::CONTENT,
                                                    .sourceForEvent = FirebaseEventSource::chapter_select,
                                                    .chapterMode = wanted.mode});
        });
        return true;
    }();
}
