/*
 * Describes the packs that the level-end offer can show: their texts, lookup by slot name and
 * whether they are owned. Everything hangs on the slot names, which the table, Line and
 * isIAPPurchased must spell alike. OfferSlotEvent prepares the matching analytics event.
 */
#include "game/level/screens/level_end/offer_packs.h"

#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/play_context.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/openworld/event_handler.h"

using namespace VNLGameConstants;

namespace {

// Coin packs point at their amount, so Line reads the value current at that moment. The rest have
// a null pointer and a text key.
const OfferPack kPacks[] = {
    {"budget", IAP_PACK_1, "coins", Coin_Pack_1_IAP, &CoinPack_1},
    {"bargain", IAP_PACK_2, "coins", Coin_Pack_2_IAP, &CoinPack_2},
    {"bestBuy", IAP_PACK_3, "coins", Coin_Pack_3_IAP, &CoinPack_3},
    {"steal", IAP_PACK_4, "coins", Coin_Pack_4_IAP, &CoinPack_4},
    {"hotDeal", IAP_PACK_5, "coins", Coin_Pack_5_IAP, &CoinPack_5},
    {"essential", IAP_No_Ads, "no_ads", NOADS, nullptr, "InterimScreen.GetRidOfAllAds.Text"},
    {"mustHave", IAP_Combo_MegaPack, "car", Combo_Pack_IAP, nullptr, "InterimScreen.CarsAndNoAds.Text"},
    {"allinone", IAP_All_In_One, "crown", AllInOne_Pack_IAP, nullptr, "InterimScreen.AllInOne.Text"},
};

std::string CoinLine(int coins) {
    const float millions = static_cast<float>(coins) / 1'000'000;
    // 1,500,000 coins are worded as 1.5 million, while 250,000 stay below 1 and are written out in
    // full.
    if (millions >= 1) return Tr("InterimScreen.BuyMillionCoinPack.Text", millions);
    return Tr("InterimScreen.BuyCoinPack.Text", Format("{0:N0}", coins));
}

}  // namespace

std::string OfferPack::Line() const {
    if (coins) return text::Upper(CoinLine(*coins));
    // The packs of cars count them in words that keep their own case.
    if (slotName == std::string_view("essential")) return text::Upper(Tr(textKey));
    const auto& catalogue = CarDynamicData::carDynamicData;
    // Without a catalogue the count is 0 and the text is still produced.
    return Tr(textKey, catalogue ? catalogue->SortedDynamicCars.size() : 0);
}

std::span<const OfferPack> OfferPack::All() {
    return kPacks;
}

const OfferPack* OfferPack::Find(std::string_view slotName) {
    const auto* pack = std::ranges::find(kPacks, slotName, &OfferPack::slotName);
    return pack != std::end(kPacks) ? pack : nullptr;
}

// Larger packs cover the smaller ones. Coin packs always give false, so they never count as owned.
bool VNLGameConstants::isIAPPurchased(std::string_view slotName) {
    if (slotName == "allinone") return AllInOnePurchased;
    if (slotName == "mustHave") return AllInOnePurchased || ComboPurchased;
    return slotName == "essential" && (AllInOnePurchased || ComboPurchased || NoAdsPurchased);
}

// The event is returned unsent, for the caller to complete.
AnalyticsEvent OfferSlotEvent() {
    AnalyticsEvent event("display_levelend_leftpanel");
    event.DetailedMode();
    if (!play_context::IsFreeMode()) return event.Level();
    if (EventHandler::IsEventActive()) {
        event.Add("event_level_no", play_context::EventId().value_or(0)).Add("event_name", GetOWActiveEventNameOnly());
    }
    return event.City();
}
