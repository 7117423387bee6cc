#include "game/store/links/chapters_link.h"

#include "game/chapters/store_link.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/offers/special_offer_entry.h"
#include "game/theme/theme.h"

namespace {

/// The hub's way to the offers, beside the store, and its popup that opens by itself.
void AddOfferEntry(Object& bar, Object& screen) {
    const ui::Node entry = ui::Row(bar).Named("offer_entry");
    auto& button = entry->Add<SpecialOfferButton>();
    button.screen = "chapter_select";
    const ui::Node tap = theme::IconButton(entry, "special_offer", "gift", {}, theme::Tone::Primary);
    tap.Pulsing(1.08f);
    theme::Badge(tap, "%", theme::kRed).Float().At(ui::kTopRight, {6, 0});
    button.specialOfferButton = tap;
    screen.Add<SpecialOfferScene>();
}

}  // namespace

void JoinStoreToChapters() {
    [[maybe_unused]] static const bool joined = [] {
        ChaptersStore::cannotAfford.Add(Forever(), [](const ChaptersStore::Shortfall& wanted) {
            NotEnoughUIHandler::ShowNotEnoughPopup({.priceValue = wanted.price,
                                                    .storePreference = StorePreference::COINS,
                                                    .offerTarget = NotEnoughPopup::OfferTarget::CONTENT,
                                                    .sourceForEvent = FirebaseEventSource::chapter_select,
                                                    .chapterMode = wanted.mode});
        });
        ChaptersStore::hubBuilt.Add(Forever(), AddOfferEntry);
        return true;
    }();
}
