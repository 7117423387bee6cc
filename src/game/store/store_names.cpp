/*
 * Turns product ids into the names, text keys and pictures that the store shows for them, and a
 * tile name back into an id. Four look-ups share one static table whose rows hold only the end of
 * an id, so the common prefix is cut off on the way in and put back on the way out. The look of a
 * tile comes from a second table inside its own function, which compares exact ids. Its coin line
 * is made from the stored pack amounts by the two number formatters at the end of the chain.
 */
#include "game/store/store_names.h"

#include <cmath>

#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/economy.h"

namespace VNLGameConstants {
namespace {

constexpr std::string_view kPrefix = "com.vornel.qmrt.";

/// One product of the name tables, by the suffix of its id.
struct Named {
    // Compared whole and with its case, so it has to be lower case for the look-ups that
    // lower-case the id first. Like the other views here it refers to a string literal, which
    // lives as long as the program.
    std::string_view suffix;
    // Several names may lead to one id, as starterpack and starter_pack do. The first row that
    // holds a name wins.
    std::vector<std::string_view> tileNames;  ///< Lower case.
    std::string_view name;                    ///< What `GiveMeTheIAPNameFromTheIAPID` answers.
    std::string_view analyticsName;           ///< Empty: the catalogue's name.
    // A key to look up, not the text itself; empty where the product has none, as for the
    // spectrum.
    std::string_view textKey;
};

// Built on the first call and kept until the program ends, so the row pointers that `ById` returns
// stay valid. Changing the rows later would break that.
const std::vector<Named>& Table() {
    static const std::vector<Named> table = [] {
        std::vector<Named> rows = {
            {"pack1", {"budget"}, "budget", "budget", "CoinsReward.Text"},
            {"pack2", {"bargain"}, "bargain", "bargain", "CoinsReward.Text"},
            {"pack3", {"bestbuy"}, "bestBuy", "best_buy", "CoinsReward.Text"},
            {"pack04", {"steal"}, "steal", "steal", "CoinsReward.Text"},
            {"pack5", {"hotdeal"}, "hotDeal", "hot_del", "CoinsReward.Text"},
            {"allinone", {"allinone"}, "allinone", "all_car+no_ads+chapters", "LevelEndScreen.AllInOne.Button"},
            {"megapack", {"musthave"}, "mustHave", "all_car+no_ads", "LevelEndScreen.AllCarsAndNoAds.Button"},
            {"noads", {"essential"}, "essential", "essential", "LevelEndScreen.RemoveAds.Button"},
            {"starterpack", {"starterpack", "starter_pack"}, "", "", "Store.StarterPack.Text"},
            {"blueprint1", {"blueprint_1", "blueprint_pack_1"}, "BLUEPRINT_PACK_1", "", "IAP.BluePrintsReward"},
            {"blueprint2", {"blueprint_2", "blueprint_pack_2"}, "BLUEPRINT_PACK_2", "", "IAP.BluePrintsReward"},
            {"blueprint3", {"blueprint_3", "blueprint_pack_3"}, "BLUEPRINT_PACK_3", "", "IAP.BluePrintsReward"},
            {"keys1", {"key_1", "key_pack_1"}, "KEY_PACK_1", "", "IAP.KeysReward"},
            {"keys2", {"key_2", "key_pack_2"}, "KEY_PACK_2", "", "IAP.KeysReward"},
            {"keys3", {"key_3", "key_pack_3"}, "KEY_PACK_3", "", "IAP.KeysReward"},
            {"spectrum", {"color_spectrum"}, "COLOR_SPECTRUM", "", ""},
            {"vippack", {"vip_pack"}, "VIP_PACK", "", "Store.CarsChaptersCustomisationAndNoAds.Text"},
        };
        static const char* const kOffers[] = {"specialoffer1", "specialoffer2", "specialoffer3", "specialoffer4",
                                              "specialoffer5", "specialoffer6", "specialoffer7", "specialoffe8"};
        static const char* const kOfferNames[] = {"special_offer_1", "special_offer_2", "special_offer_3",
                                                  "special_offer_4", "special_offer_5", "special_offer_6",
                                                  "special_offer_7", "special_offer_8"};
        // The two arrays are paired by index and both need eight entries, the bound of this loop.
        // One string serves as tile name, answered name and text key: i = 0 gives the suffix
        // specialoffer1 and special_offer_1 three times.
        for (int i = 0; i < 8; ++i) rows.push_back({kOffers[i], {kOfferNames[i]}, kOfferNames[i], "", kOfferNames[i]});
        return rows;
    }();
    return table;
}

// Null both for an id without the prefix and for a suffix that no row holds. The result points
// into the static table, so it outlives the argument.
const Named* ById(const std::string& productId) {
    if (!productId.starts_with(kPrefix)) return nullptr;
    // The check above makes sure that the id is at least as long as the prefix, without which
    // `substr` would throw. The prefix alone leaves an empty suffix, which matches no row.
    const std::string_view suffix = std::string_view(productId).substr(kPrefix.size());
    for (const Named& row : Table()) {
        if (row.suffix == suffix) return &row;
    }
    return nullptr;
}

// The inverse of the cut in `ById`.
std::string Whole(std::string_view suffix) {
    return std::string(kPrefix) + std::string(suffix);
}

}  // namespace

// Searches the tile names and not the suffixes, because the two can differ: mustHave becomes
// musthave, found in the row of megapack, and the answer is the prefix followed by megapack.
std::string GiveMeTheIAPIDFromTheName(const std::string& name) {
    const std::string lower = ToLower(name);
    for (const Named& row : Table()) {
        if (std::ranges::find(row.tileNames, lower) != row.tileNames.end()) return Whole(row.suffix);
    }
    return "";
}

// The starter pack has a row with an empty name, so an empty answer does not prove that the id is
// unknown.
std::string GiveMeTheIAPNameFromTheIAPID(const std::string& productId) {
    const Named* row = ById(ToLower(productId));
    return row ? std::string(row->name) : "";
}

std::string GetLocalisationKeyAccordingToIAPID(const std::string& productId) {
    const Named* row = ById(ToLower(productId));
    return row ? std::string(row->textKey) : "";
}

// Unlike its two neighbours it takes the id as it comes, so a different case finds nothing. On an
// empty answer `GiveMeTheIAPNamefromOfferID` goes on to the catalogue's own name.
std::string AnalyticsNameOfIAPID(const std::string& productId) {
    const Named* row = ById(productId);
    return row ? std::string(row->analyticsName) : "";
}

// The value is widened to 64 bits before `abs`, since the magnitude of the smallest int does not
// fit an int. The sign is put back last, so that it does not count as a digit in the grouping.
std::string ConvertNumber(int n) {
    // Grouped by hand: the separators never depend on the player's language.
    const std::string digits = std::to_string(std::abs(static_cast<int64_t>(n)));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come, this one included, are a multiple of
        // three. 1234567 has seven digits, so commas precede index 1 (six left) and index 4 (three
        // left): 1,234,567. The test on i keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return n < 0 ? "-" + grouped : grouped;
}

std::string GiveMeTheLocaliseCoinTextAccordingToPara(int coins) {
    // 1,500,000 gives 1.5 and takes the million text; 999,999 gives 0.999999 and stays with the
    // grouped number, as do zero and negative amounts.
    const float millions = static_cast<float>(coins) / 1'000'000.f;
    if (millions >= 1) return Tr("Store.AmountMillionCoins.Text", Format("{0}", millions));
    return Tr("Store.AmountCoins.Text", ConvertNumber(coins));
}

// Picks a row, then fills the description in one of four ways. The result holds finished strings,
// so a tile made earlier does not follow a later change of a pack's amount.
StoreUIDataClass GiveMeTheStoreUIDataForThisID(const std::string& productId) {
    struct Look {
        std::string_view id;  ///< A suffix, or a whole id.
        std::string_view banner, image, bannerImage;
        // Counted from 1, so that the default 0 can mean no coin pack.
        int coinPack = 0;         ///< Its description is the coin text of that pack.
        std::string_view text{};  ///< Otherwise this, looked up unless it is a reward line.
        // For a text that takes the number of cars as its argument.
        bool withCarCount = false;
    };
    static constexpr Look kLooks[] = {
        {"pack1", "Store.Budget.Text", "Store/coins_1", "Store/Banner/budget", 1},
        {"pack2", "Store.MostPopular.Text", "Store/coins_2", "Store/Banner/bargain", 2},
        {"pack3", "Store.BestBuy.Text", "Store/coins_3", "Store/Banner/banner8", 3},
        {"pack04", "Store.Steal.Text", "Store/coins_4", "Store/Banner/steal", 4},
        {"pack5", "Store.HotDeal.Text", "Store/coins_5", "Store/Banner/banner7", 5},
        {"allinone", "Store.AllInOne.Text", "Store/all_cars_no_ads_and_chapter", "Store/Banner/banner8", 0,
         "Store.CarsAndChaptersAndNoAds.Text", true},
        {"megapack", "Store.MustHave.Text", "Store/all_cars_no_ads", "Store/Banner/musthave", 0,
         "Store.CarsAndNoAds.Text", true},
        {"noads", "Store.Essential.Text", "Store/no_ads", "Store/Banner/essential", 0, "Store.RemoveAds.Text"},
        {"starterpack", "Store.StarterPackBanner.Text", "Store/starter_pack", "Store/Banner/banner7", 0,
         "Store.CarsAndChaptersAndNoAds.Text", true},
        {"vippack", "Store.VIP.Text", "Store/vip_pack", "Store/Banner/banner8", 0,
         "Store.CarsChaptersCustomisationAndNoAds.Text"},
        {"spectrum", "Store.HotDeal.Text", "Store/coins_5", "Store/Banner/banner7", 0,
         "Store.CarsAndChaptersAndNoAds.Text", true},
        {"blueprint1", "Store.Budget.Text", "Store/blueprint_1", "Store/Banner/budget", 0, "IAP.BluePrintsReward"},
        {"blueprint2", "Store.Bargain.Text", "Store/blueprint_2", "Store/Banner/bargain", 0, "IAP.BluePrintsReward"},
        {"blueprint3", "Store.BestBuy.Text", "Store/blueprint_3", "Store/Banner/banner8", 0, "IAP.BluePrintsReward"},
        {"keys1", "Store.Budget.Text", "Store/key_1", "Store/Banner/budget", 0, "IAP.KeysReward"},
        {"keys2", "Store.Bargain.Text", "Store/key_2", "Store/Banner/bargain", 0, "IAP.KeysReward"},
        {"keys3", "Store.BestBuy.Text", "Store/key_3", "Store/Banner/banner8", 0, "IAP.KeysReward"},
        {"IAP_Blueprint_PackSingle", "Store.Budget.Text", "Store/blueprint_1single", "Store/Banner/budget", 0,
         "IAP.BluePrintsReward"},
        {"IAP_Keys_PackSingle", "Store.Budget.Text", "Store/key_1single", "Store/Banner/budget", 0, "IAP.KeysReward"},
    };
    // Never null, so the code after the loop needs no check.
    const Look* look = &kLooks[0];
    for (const Look& row : kLooks) {
        // An id with an underscore that does not start with pack is compared as it stands, like
        // IAP_Keys_PackSingle; the rest, like pack04, get the prefix first. A new suffix with an
        // underscore would therefore not match a prefixed id.
        const bool whole = !row.id.starts_with("pack") && row.id.find('_') != std::string_view::npos;
        if (productId == (whole ? std::string(row.id) : Whole(row.id))) look = &row;
    }
    StoreUIDataClass data{.iapImage = std::string(look->image),
                          .bannerImage = std::string(look->bannerImage),
                          .bannerText = Tr(look->banner),
                          .iapDescriptionText = {}};
    // Addresses and not amounts, so each call reads the amount of the moment. The order follows
    // `coinPack`: pack 3 is read at index 2.
    static const Stored<int>* const kCoins[] = {&CoinPack_1, &CoinPack_2, &CoinPack_3, &CoinPack_4, &CoinPack_5};
    if (look->coinPack > 0) {
        data.iapDescriptionText = GiveMeTheLocaliseCoinTextAccordingToPara(kCoins[look->coinPack - 1]->Get());
    } else if (look->text.starts_with("IAP.")) {
        data.iapDescriptionText = std::string(look->text);  // A reward line, which the tile formats with its amount.
    } else if (look->withCarCount) {
        // Without car data the text is still made, with a count of 0.
        const size_t cars =
            CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->SortedDynamicCars.size() : 0;
        data.iapDescriptionText = Tr(look->text, cars);
    } else {
        data.iapDescriptionText = Tr(look->text);
    }
    return data;
}

}  // namespace VNLGameConstants
