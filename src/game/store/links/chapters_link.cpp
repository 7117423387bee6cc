#include "game/store/links/chapters_link.h"

#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/chapters/store_link.h"
#include "game/core/constants/prompts.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/offers/special_offer_entry.h"
#include "game/store/offers/summer_special.h"
#include "game/theme/theme.h"

namespace {

constexpr float kSummerBannerWidth = 267;

/// A badge of words hanging from the offer button, hidden until its visit. The button ends the top bar at the
/// screen's edge, so the badge keeps to the button's right edge and grows to the left, below the bar: words of any
/// length stay on the screen, on one line, and clear of the buttons beside.
ui::Node WordBadge(ui::Node tap, const char* name, std::string_view words, Color color) {
    return theme::Badge(tap, words, color)
        .Float()
        .At(ui::kBottomRight, {0, 0})
        .Pivot(ui::kTopRight)
        .Named(name)
        .Hidden();
}

/// The hub's way to the offers, beside the store, and its popup that opens by itself.
void AddOfferEntry(Object& screen) {
    const ui::Node entry = ui::Row(ui::Node(screen).Find("top_bar")).Named("offer_entry");
    auto& button = entry->Add<SpecialOfferButton>();
    button.screen = "chapter_select";
    const ui::Node tap = theme::IconButton(entry, "special_offer", "gift", {}, theme::Tone::Primary);
    tap.Pulsing(1.08f);
    button.specialOfferButton = tap;
    // One of these labels shows on each visit, the next one on the next.
    auto& banners = entry->Add<SpecialOfferBannerTrunOnOffAlternate>();
    banners.bannerGOList = {
        theme::Badge(tap, "%", theme::kRed).Float().At(ui::kTopRight, {-2, 6}).Named("offer_banner_percent").Hidden(),
        WordBadge(tap, "offer_banner_hot", Tr("Store.HotDeal.Text"), theme::kRed),
        WordBadge(tap, "offer_banner_best", Tr("Store.BestBuy.Text"), theme::kGreen)};
    // A new player's first visit is the hub's own: the offers wait for the next one.
    if (prefs::Has(VNLGameConstants::KEY_FTUE_INTRO_OVER)) screen.Add<SpecialOfferScene>();

    // The seasonal banner hangs below the top bar, over the middle of the screen.
    BuildSummerSpecial(screen, kSummerBannerWidth).Float().At(ui::kTop, {0, -theme::kTopBarHeight + theme::kTight});
}

}  // namespace

void JoinStoreToChapters() {
    [[maybe_unused]] static const bool joined = [] {
        ChaptersStore::cannotAfford.Add(Forever(), [](const ChaptersStore::Shortfall& wanted) {
            NotEnoughUIHandler::ShowNotEnoughPopup({.priceValue = wanted.price,
                                                    .storePreference = StorePreference::COINS,
                                                    .offerTarget = wanted.isEntryPass
                                                                       ? NotEnoughPopup::OfferTarget::ENTRYPASS
                                                                       : NotEnoughPopup::OfferTarget::CONTENT,
                                                    .sourceForEvent = FirebaseEventSource::chapter_select,
                                                    .chapterMode = wanted.mode});
        });
        ChaptersStore::hubBuilt.Add(Forever(), AddOfferEntry);
        return true;
    }();
}
