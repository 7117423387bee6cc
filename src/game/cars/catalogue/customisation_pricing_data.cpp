/*
 * Turns the remote price document into one list of price rows per kind of option, then answers
 * what a tier of a kind costs. The constructor walks `kRowLists`, which ties each kind to its
 * document key and its member, and the two lookups search the same table. A lookup that finds
 * nothing gives zeros or index 0 instead of throwing.
 */
#include "game/cars/catalogue/customisation_pricing_data.h"

#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/intake.h"

namespace {

using Table = CustomisationPricingData;

struct RowList {
    CustomiseOptions kind;
    std::string_view key;
    Table::Rows Table::*rows;
};

constexpr RowList kRowLists[] = {
    {CustomiseOptions::COLORS, "ColorPrc", &Table::colorPricingData},
    {CustomiseOptions::DECALS, "DecalPrc", &Table::decalPricingData},
    {CustomiseOptions::NEONS, "NeonPrc", &Table::neonPricingData},
    {CustomiseOptions::RIMS, "RimPrc", &Table::rimPricingData},
    {CustomiseOptions::SPOILERS, "SlrPrc", &Table::spoilerPricingData},
    {CustomiseOptions::POLICE_DECAL, "PolPrc", &Table::policeDecalPricingData},
};

Table::PricingData ReadRow(const Json& row) {
    if (!row.IsObject()) throw std::runtime_error("a price row is not an object");
    // A row without "Lab" is BASIC1, while one whose label is no tier name becomes NONE and stays
    // in its list, so later indices do not shift.
    const OptionTier tier = ParseEnum<OptionTier>(row["Lab"].String("BASIC1")).value_or(OptionTier::NONE);
    // Prices come from a remote document: clamped where they enter.
    const auto price = [&](std::string_view key) { return static_cast<int>(intake::Amount(row[key].Long())); };
    return {price("V"), price("K"), price("B"), price("C"), tier};
}

}  // namespace

CustomisationPricingData::CustomisationPricingData(const Json& document) {
    LogInfo("CustomisationPricingData called");
    if (!document.IsObject()) throw std::runtime_error("the price document is not an object");
    version = document["Version"].Float(1);
    for (const RowList& list : kRowLists) {
        const Json& rows = document[list.key];
        // A kind may be missing, which leaves its list empty; any other non-array rejects the
        // whole document.
        if (!rows.IsNull() && !rows.IsArray()) throw std::runtime_error("price rows are not an array");
        for (const Json& row : rows.Items()) (this->*list.rows).push_back(ReadRow(row));
    }
    // Tells a table read from a document from a default-constructed one, for which price lookups
    // give zeros.
    SetFlag();
}

Table::PricingData CustomisationPricingData::GetPricingDataFromType(PricingType tier, CustomiseOptions kind) const {
    const RowList* list = std::ranges::find(kRowLists, kind, &RowList::kind);
    // The zero row carries the label BASIC1, not the tier asked for: a missing IAP row comes back
    // as BASIC1.
    if (!isDataSet || list == std::end(kRowLists)) return {};
    const Rows& rows = this->*list->rows;
    const auto row = std::ranges::find(rows, tier, &PricingData::Label);
    return row == rows.end() ? PricingData{} : *row;
}

int CustomisationPricingData::GetPricingDataIndexFromType(PricingType tier, CustomiseOptions kind) const {
    const RowList* list = std::ranges::find(kRowLists, kind, &RowList::kind);
    if (list == std::end(kRowLists)) return 0;
    const Rows& rows = this->*list->rows;
    const auto row = std::ranges::find(rows, tier, &PricingData::Label);
    // 0 is also the index of the first row, so the result alone does not show that the tier was
    // found.
    return row == rows.end() ? 0 : static_cast<int>(row - rows.begin());
}

std::string CustomisationPricingData::PricingData::ToString() const {
    return Format("V:{0},K:{1},C:{2},B:{3},Lab:{4}", VideoAds, Keys, Coins, Blueprints, EnumName(Label));
}
