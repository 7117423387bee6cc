#pragma once

#include <string>

class VNLIAPHelper;
struct SpecialOfferDataModel;

/// The one source of every price a player is asked to pay: the purchase back end, as a phone's store would answer
/// for its products. A card, the confirmation sheet, the ledger and the analytics of a purchase all read it, so that
/// what a card promises is what the sheet asks.
namespace store_prices {

/// The price of a product: the back end's own where it lists the product, else `named`, the price the requester
/// gives for an id the back end sells under one of its prefixes (a car, a customisation option).
std::string Of(const std::string& productId, const std::string& named = {});

/// Writes the back end's prices into the stored price texts and the catalogue's entries, as the answer of a store to
/// a product query; they stand for the next start, offline.
void Receive(VNLIAPHelper& catalogue);

/// Gives each offer of a document the price of its product and of the pack it is compared with.
void Apply(SpecialOfferDataModel& document);

}  // namespace store_prices
