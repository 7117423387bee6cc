#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Json;
struct _DynamicCarProperties;

/// The three-card car offer that may follow every fifth counted level end: three locked cars priced around the
/// player's coins, one sold at the price of the step below its own, one a step cheaper at a discount too, and one
/// still cheaper at its full price. This is its logic: the level counter, the offered cars grouped into price steps
/// (kept in the preference store, so that a car shown once waits its turn), the yes/no tree that says whether a car
/// may be offered, and the choice of the three cards.
namespace VNL::CarUpsellDecisionTree {

namespace CarUpsellConstants {

inline constexpr char CurrentCountToShowPopupKey[] = "CountToShowPopup";
/// The counter value at which the offer may show.
inline constexpr int CountToShowPopup = 5;
inline constexpr char fileNameToStore[] = "CarUpsellData";
/// The catalogue cars that may be offered, in the order in which a price step holds them. Matched ignoring case.
extern const std::array<const char*, 109> carNameListToShow;

enum class CarUpsellType { None, NoDiscounted, Discount, HigherDiscount, Max };
enum class UpsellCarsSelectResultEnum { None, NotEnoughCoins, CarsSelected, CarsNotFound, Max };

}  // namespace CarUpsellConstants

/// One car of the upsell list.
struct CarData {
    std::string CarName;
    int CarPrice = 0;  ///< Coins.
    bool CarUnlocked = false;
    bool CarAssetbundle = false;  ///< Comes in a downloadable bundle.
    bool CarAssetbundleDownloaded = false;
    bool CarShown = false;  ///< Was a card of an offer since its flag was last cleared.
    int Speed = 0;
    int Health = 0;

    CarData() = default;
    explicit CarData(const _DynamicCarProperties& car);
    void SetAssetbundleDownloadedStatus(bool downloaded) { CarAssetbundleDownloaded = downloaded; }
    void SetCarShonStatus(bool shown) { CarShown = shown; }
    void LoadValues(const Json& json);
    Json ToJson() const;
};
using CarRef = std::shared_ptr<CarData>;

/// One price step: the cars of one coin price.
struct CategoryData {
    int CarPrice = 0;
    int DiscountCarPrice = 0;  ///< The price of the next cheaper step; the cheapest step's own.
    std::vector<CarRef> carList;

    void AddTheCarData(CarRef car) { carList.push_back(std::move(car)); }
    void SetPriceValue(int price) { CarPrice = DiscountCarPrice = price; }
    void SetDiscountPriceValue(int price) { DiscountCarPrice = price; }
    bool IsThisTheSamePrice(int price) const { return CarPrice == price; }
    /// Throws for a step without a car list or a value of the wrong kind.
    void LoadValues(const Json& json);
    Json ToJson() const;
};

/// The whole upsell list, its steps by ascending price.
struct CategoryListData {
    std::vector<CategoryData> categoryData;

    /// The first step of exactly this price, or -1.
    int CategoryWithThisPrice(int price) const;
    /// The last step the price covers, or -1 when it covers none.
    int MaxCategoryIndexWithThisPrice(int price) const;
    void SetTheCarDataInTheCategory(CarRef car, int category);
    void AddTheCarDataInTheNewCategory(CarRef car, int price);
    /// By ascending price. Stable, so that steps of one price keep the order in which they were made.
    void SortWithPrice();
    /// -1, 0 or 1 by ascending price, and 0 when either is priced 0. That is no ordering a sort may use (a free step
    /// would equal every other while they differ among themselves), so `SortWithPrice` orders by price alone.
    static int Compare(const CategoryData& first, const CategoryData& second);
    /// Reads the steps of the decoded text; a malformed step stops the reading and keeps the steps before it.
    void LoadValues(const Json& json);
    Json ToJson() const;
};

/// One card of an offer.
struct CarUpsellDataToShow {
    CarRef carData;         ///< The car of the list itself.
    int categoryCount = 0;  ///< Its step.
    int originalPrice = 0;
    int discountedPrice = 0;
    CarUpsellConstants::CarUpsellType carUpsellType = CarUpsellConstants::CarUpsellType::None;
    int carPurchasePrice = 0;  ///< What buying the card costs.
};

/// The outcome of a choice: the result and the cards, higher-discount, discount, then no-discount.
struct CarsSelectedResult {
    CarUpsellConstants::UpsellCarsSelectResultEnum result = CarUpsellConstants::UpsellCarsSelectResultEnum::None;
    std::vector<CarUpsellDataToShow> carUpsellDataList;

    void AddCarUpsellData(CarRef car, int category, int price, int discountedPrice,
                          CarUpsellConstants::CarUpsellType type, int purchasePrice);
    void SetResult(CarUpsellConstants::UpsellCarsSelectResultEnum value) { result = value; }
    bool IsSelected() const { return result == CarUpsellConstants::UpsellCarsSelectResultEnum::CarsSelected; }
};

/// The four things the decision tree asks of a car.
struct CarSelectData {
    bool CarUnlocked = false, CarAssetbundle = false, CarAssetbundleDownloaded = false, CarShown = false;

    CarSelectData() = default;
    CarSelectData(bool unlocked, bool assetbundle, bool downloaded, bool shown)
        : CarUnlocked(unlocked), CarAssetbundle(assetbundle), CarAssetbundleDownloaded(downloaded), CarShown(shown) {}
    explicit CarSelectData(const CarData& car)
        : CarSelectData(car.CarUnlocked, car.CarAssetbundle, car.CarAssetbundleDownloaded, car.CarShown) {}
};

class Decision {
public:
    virtual ~Decision() = default;
    virtual bool Evaluate(const CarSelectData& car) = 0;
};

class DecisionQuery : public Decision {
public:
    std::string Title;
    std::function<bool(const CarSelectData&)> Test;
    std::shared_ptr<Decision> Positive, Negative;
    bool resultFinal = false;  ///< Of the last evaluation.

    bool Evaluate(const CarSelectData& car) override;
};

class DecisionResult : public Decision {
public:
    explicit DecisionResult(bool result) : Result(result) {}
    const bool Result;

    bool Evaluate(const CarSelectData& car) override;
};

/// A car may be offered exactly when it is locked, built in or downloaded, and not shown yet.
struct CarSelectDecisionTree {
    std::shared_ptr<DecisionQuery> CarSelect() const;
};

/// The offer's level counter, its list and its choice, over the preference store and the car catalogue.
namespace CarUpsellManager {

using CarList = std::vector<std::shared_ptr<_DynamicCarProperties>>;

/// Counts level ends, up to `CountToShowPopup`.
void IncreaseTheCurrentLevelCount(int increaseByCount = 1);
int LevelCurrentCount();
void ResetTheCurrentCount();
bool CanFullfillTheShowCount();

/// The stored list, rebuilt from the catalogue with its shown flags carried over.
CategoryListData GetCarCategoryList();
/// Builds the list from the catalogue's cars, carrying the shown flags of `stored` when given, and saves it.
CategoryListData SetCarCategoryList(const CarList& cars, const CategoryListData* stored = nullptr);
/// What the catalogue calls after applying a car document: every shown flag is cleared.
void SetCarCategoryListFromCatalogue(const CarList& cars);
void SetCarCategoryList(const CategoryListData& list);

/// The three cards when the counter has come round and they can be found; the counter starts over either way.
CarsSelectedResult CanShowPopup(int coinBalace);

bool IsAllCarPurchased(const CategoryListData& list);
/// The first car of the step that the decision tree lets offer; null when there is none.
CarRef GetCarNameFromTheCategory(const CategoryData& category);
bool IsAnyCarIsShown(const CategoryData& category);
CategoryData& MarkAllCarsAsNotShown(CategoryData& category);
CategoryListData& MarkTheseCarsAsShown(CategoryListData& list, const CarsSelectedResult& result);
bool IsAllCarsShown(const CategoryData& category);
/// False until the downloads know what they hold.
bool IsThisAssetBundleCarDownloaded(const std::string& carName);

}  // namespace CarUpsellManager

}  // namespace VNL::CarUpsellDecisionTree
