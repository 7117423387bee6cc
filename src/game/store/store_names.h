#pragma once

#include <string>

/// What the store's screens call its products: tile names, pack names, text keys, the look of a tile and the text
/// of a coin amount.
namespace VNLGameConstants {

/// The look of one store tile. The pictures are resource paths.
struct StoreUIDataClass {
    std::string iapImage, bannerImage;
    std::string bannerText, iapDescriptionText;
};

/// The product id of a tile name, which is lower-cased first ("mustHave" and "musthave" alike); empty for others.
std::string GiveMeTheIAPIDFromTheName(const std::string& name);
/// The tile or pack name of a product id, which is lower-cased first; empty for others.
std::string GiveMeTheIAPNameFromTheIAPID(const std::string& productId);
/// The text key of a product id, which is lower-cased first; empty for others.
std::string GetLocalisationKeyAccordingToIAPID(const std::string& productId);
/// The analytics name of one of the eight store packs; empty for others.
std::string AnalyticsNameOfIAPID(const std::string& productId);
/// The look of a tile by its exact product id; an id it does not know looks like the first coin pack.
StoreUIDataClass GiveMeTheStoreUIDataForThisID(const std::string& productId);
/// "20,000 coins", or "1.5 million coins" from a million on.
std::string GiveMeTheLocaliseCoinTextAccordingToPara(int coins);
/// With thousands separators: 150000 reads 150,000.
std::string ConvertNumber(int n);

}  // namespace VNLGameConstants
