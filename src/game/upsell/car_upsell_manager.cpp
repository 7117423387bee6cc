/*
 * Picks the three cars of an offer from price steps that live as JSON text in the preference
 * store. Each read rebuilds the steps from the catalogue when it has cars and carries over only
 * the shown flags, so those flags are the lasting state besides the level counter. `CanShowPopup`
 * ties it together: it checks the counter, loads the list, walks down the steps while the decision
 * tree judges their cars, marks the chosen ones, saves and restarts the counter. Cars are shared
 * pointers, so a flag set through a card or a step changes the list that is saved afterwards.
 */
#include "game/upsell/car_upsell_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/content/asset_bundle_download_manager.h"

namespace VNL::CarUpsellDecisionTree {

using namespace CarUpsellConstants;

namespace CarUpsellConstants {

// clang-format off
const std::array<const char*, 109> carNameListToShow{
    "Zotye_E200", "AQS_DGR_001", "Beetle", "GW_CZY_004", "AQS_DGR_003", "TS_SUV_008", "TS_SUV_007", "Lambo_Hurracan",
    "TS_SPT_008", "GW_CZY_002", "HM_VIN_001", "TS_911_001", "TS_CON_004", "TS_SPT_011", "TS_CUP_003", "TS_SED_005",
    "Fire_Truck", "HM_SPT_037", "TS_CON_012", "Kahn_WB_12_Vengeance", "HM_MUS_008", "GR_SPT_001", "HM_SPT_032",
    "AQS_DGR_004", "TS_CON_019", "VNL_CON_001", "TS_SED_004", "AQS_DGR_002", "TS_CON_008", "cg_spt_001", "TS_CON_009",
    "TS_MUS_005", "TS_TRK_010", "VNL_SPT_002", "TS_CON_007", "TS_CON_011", "TS_CON_006", "HM_SUV_013", "TS_SUV_002",
    "Bmw_M6_GT3", "GW_CZY_005", "TS_SPT_002", "UA_MUS_001", "HM_SPT_038", "Ferrari_Enzo", "TS_SPT_004", "TS_SPT_007",
    "HM_SUV_012", "VNL_SPT_001", "Mercedes_Sls_Amg", "HM_TRK_001", "ua_spt_001", "TS_SUV_009", "TS_SUV_003",
    "TS_SED_002", "HM_SPT_034", "TS_CUP_001", "TS_TRK_005", "cg_suv_001", "ua_spt_002", "HM_SPT_001", "HM_MUS_004",
    "VNL_CON_003", "VNL_SPT_003", "TS_SPT_005", "HM_VIN_002", "VNL_TRK_001", "VNL_CON_002", "TS_CON_014",
    "TS_SPT_010", "TS_TRK_003", "TS_TXI_001", "TS_VIN_001", "HM_SPT_006", "HM_SPT_036", "TS_CON_018", "TS_SUV_004",
    "Mclaren_MP4", "HM_MUS_001", "TS_MUS_012", "TS_CON_017", "ts_spt_015", "HM_TRK_002", "HM_SPT_035", "HM_SPT_041",
    "HM_911_001", "ua_suv_001", "HM_MUS_005", "TS_MUS_003", "TS_911_0024", "cg_911_001", "TS_911_0023", "TS_CON_016",
    "TS_TRK_004", "TS_SPT_006", "TS_CON_010", "TS_CON_015", "TS_CON_013", "ua_trk_001", "GMC_Yukov_PoliceCar",
    "Hummer_H3_PoliceCar", "Mersedes_biome", "TS_TRK_002", "ts_spt_014", "TS_CUP_002", "TS_MUS_010", "Gaz_Tiger",
    "TS_SPT_001", "TS_CON_002"};
// clang-format on

}  // namespace CarUpsellConstants

namespace {

// Ignores case because the offered names mix upper and lower case. Names of different length are
// turned down before any lowering is done.
bool SameName(std::string_view first, std::string_view second) {
    return first.size() == second.size() && ToLower(first) == ToLower(second);
}

/// A number of the stored text, cut to a whole one; anything else is a malformed list.
int Whole(const Json& value, std::string_view key) {
    if (!value.IsNumber()) throw std::runtime_error(Format("\"{0}\" is not a number", key));
    return value.Int();
}

// Throws on a wrong kind, as `Whole` does. For stored text the error ends in
// `CategoryListData::LoadValues`, which stops reading there.
bool Flag(const Json& value, std::string_view key) {
    if (!value.IsBool()) throw std::runtime_error(Format("\"{0}\" is not a flag", key));
    return value.Bool();
}

// Null means the key is absent, which lets callers keep the field's present value. The pointer
// leads into `json` and must not outlive it.
const Json* Member(const Json& json, std::string_view key) {
    return json.Has(key) ? &json[key] : nullptr;
}

}  // namespace

// Records ----------------------------------------------------------------------------------------------------------

CarData::CarData(const _DynamicCarProperties& car)
    : CarName(car._CarName),
      CarPrice(car._CoinValue),
      CarUnlocked(car._IsCarUnlocked),
      CarAssetbundle(car.isAssetBundle),
      Speed(car._Speed),
      Health(car._Health) {}

// Absent keys leave their fields as they are, so text with fewer keys still loads; a key with a
// value of the wrong kind throws.
void CarData::LoadValues(const Json& json) {
    if (!json.IsObject()) throw std::runtime_error("a car is not an object");
    if (const Json* name = Member(json, "CarName")) {
        if (!name->IsString()) throw std::runtime_error("\"CarName\" is not a text");
        CarName = name->String();
    }
    if (const Json* value = Member(json, "CarPrice")) CarPrice = Whole(*value, "CarPrice");
    if (const Json* value = Member(json, "Speed")) Speed = Whole(*value, "Speed");
    if (const Json* value = Member(json, "Health")) Health = Whole(*value, "Health");
    if (const Json* value = Member(json, "CarUnlocked")) CarUnlocked = Flag(*value, "CarUnlocked");
    if (const Json* value = Member(json, "CarShown")) CarShown = Flag(*value, "CarShown");
    // Has to come after `CarName` is read, since the download lookup below goes by that name.
    if (const Json* value = Member(json, "CarAssetbundle")) {
        CarAssetbundle = Flag(*value, "CarAssetbundle");
        // Whether it is downloaded is never taken from the text: the downloads are asked.
        if (CarAssetbundle) CarAssetbundleDownloaded = CarUpsellManager::IsThisAssetBundleCarDownloaded(CarName);
    }
}

// The keys must stay equal to those `LoadValues` reads, or a saved value silently falls back to
// its default. The downloaded status is written too, but loading does not read it back.
Json CarData::ToJson() const {
    return Json::Object({{"CarName", CarName},
                         {"CarPrice", CarPrice},
                         {"CarUnlocked", CarUnlocked},
                         {"CarAssetbundle", CarAssetbundle},
                         {"CarAssetbundleDownloaded", CarAssetbundleDownloaded},
                         {"CarShown", CarShown},
                         {"Speed", Speed},
                         {"Health", Health}});
}

// The two prices may be absent, but the car list may not. One malformed car makes the whole step
// throw.
void CategoryData::LoadValues(const Json& json) {
    if (!json.IsObject()) throw std::runtime_error("a price step is not an object");
    if (const Json* value = Member(json, "CarPrice")) CarPrice = Whole(*value, "CarPrice");
    if (const Json* value = Member(json, "DiscountCarPrice")) DiscountCarPrice = Whole(*value, "DiscountCarPrice");
    const Json* cars = Member(json, "carList");
    if (!cars || !cars->IsArray()) throw std::runtime_error("a price step has no \"carList\"");
    // Cleared only once the new list is known to be an array, so a step without one keeps its cars
    // when this throws.
    carList.clear();
    for (const Json& item : cars->Items()) {
        auto car = std::make_shared<CarData>();
        car->LoadValues(item);
        carList.push_back(std::move(car));
    }
}

Json CategoryData::ToJson() const {
    Json cars = Json::Array();
    for (const CarRef& car : carList) cars.Add(car->ToJson());
    return Json::Object({{"CarPrice", CarPrice}, {"DiscountCarPrice", DiscountCarPrice}, {"carList", cars}});
}

// `SetCarCategoryList` asks this before adding a step, which keeps one step per price.
int CategoryListData::CategoryWithThisPrice(int price) const {
    for (size_t i = 0; i < categoryData.size(); ++i) {
        if (categoryData[i].IsThisTheSamePrice(price)) return static_cast<int>(i);
    }
    return -1;
}

// Relies on ascending prices: the loop does not stop at a match, so the last covered step wins.
// With steps of 100, 200 and 300, a price of 250 gives 1, 300 gives 2 and 50 gives -1.
int CategoryListData::MaxCategoryIndexWithThisPrice(int price) const {
    int found = -1;
    for (size_t i = 0; i < categoryData.size(); ++i) {
        if (categoryData[i].CarPrice <= price) found = static_cast<int>(i);
    }
    return found;
}

// An index outside the list, such as the -1 of a failed search, drops the car without a word.
void CategoryListData::SetTheCarDataInTheCategory(CarRef car, int category) {
    if (category >= 0 && category < static_cast<int>(categoryData.size()))
        categoryData[static_cast<size_t>(category)].AddTheCarData(std::move(car));
}

void CategoryListData::AddTheCarDataInTheNewCategory(CarRef car, int price) {
    CategoryData& step = categoryData.emplace_back();
    // Sets the discount price to the same value, so a new step has no discount until
    // `SetCarCategoryList` takes it from the cheaper neighbour.
    step.SetPriceValue(price);
    step.AddTheCarData(std::move(car));
}

int CategoryListData::Compare(const CategoryData& first, const CategoryData& second) {
    if (first.CarPrice == 0 || second.CarPrice == 0) return 0;
    return first.CarPrice < second.CarPrice ? -1 : first.CarPrice > second.CarPrice ? 1 : 0;
}

void CategoryListData::SortWithPrice() {
    std::ranges::stable_sort(categoryData, {}, &CategoryData::CarPrice);
}

void CategoryListData::LoadValues(const Json& json) {
    // Text without the key leaves the present steps alone, whereas a key holding something other
    // than a list empties them, because the clearing comes before that check.
    if (!json.IsObject() || !json.Has("categoryData")) return;
    categoryData.clear();
    try {
        const Json& steps = json["categoryData"];
        if (!steps.IsArray()) throw std::runtime_error("\"categoryData\" is not a list");
        for (const Json& item : steps.Items()) {
            // Filled as a local and added only when complete, so an error halfway through a step
            // leaves no partly read step in the list.
            CategoryData step;
            step.LoadValues(item);
            categoryData.push_back(std::move(step));
        }
    } catch (const std::exception& error) {
        LogError(Format("CategoryListData LoadValues ERROR: {0}\n{0}", error.what()));
    }
}

Json CategoryListData::ToJson() const {
    Json steps = Json::Array();
    for (const CategoryData& step : categoryData) steps.Add(step.ToJson());
    return Json::Object({{"categoryData", steps}});
}

void CarsSelectedResult::AddCarUpsellData(CarRef car, int category, int price, int discountedPrice, CarUpsellType type,
                                          int purchasePrice) {
    carUpsellDataList.push_back({.carData = std::move(car),
                                 .categoryCount = category,
                                 .originalPrice = price,
                                 .discountedPrice = discountedPrice,
                                 .carUpsellType = type,
                                 .carPurchasePrice = purchasePrice});
}

// The decision tree -------------------------------------------------------------------------------------------------

bool DecisionQuery::Evaluate(const CarSelectData& car) {
    // A query without a test counts as answered no, and a missing branch on the chosen side makes
    // the car not offerable.
    const bool holds = Test && Test(car);
    LogInfo(Format("\t- {0}? {1}", Title, holds ? "yes" : "no"));
    const std::shared_ptr<Decision>& next = holds ? Positive : Negative;
    resultFinal = next && next->Evaluate(car);
    return resultFinal;
}

bool DecisionResult::Evaluate(const CarSelectData&) {
    LogInfo(Format("Decision Result: {0}", Result ? "YES" : "NO"));
    return Result;
}

// Built from the leaves up, because each query takes its finished branches. A locked bundle car
// that is not downloaded goes unlocked: no, bundle: yes, downloaded: no, and ends at `no`. A
// locked built-in car skips the download question and is judged by its shown flag alone.
std::shared_ptr<DecisionQuery> CarSelectDecisionTree::CarSelect() const {
    const auto yes = std::make_shared<DecisionResult>(true);
    const auto no = std::make_shared<DecisionResult>(false);
    const auto query = [](std::string title, bool CarSelectData::*flag, std::shared_ptr<Decision> positive,
                          std::shared_ptr<Decision> negative) {
        auto node = std::make_shared<DecisionQuery>();
        node->Title = std::move(title);
        // Captures the pointer to the member, not a value, so one node can judge any number of
        // cars.
        node->Test = [flag](const CarSelectData& car) { return car.*flag; };
        node->Positive = std::move(positive);
        node->Negative = std::move(negative);
        return node;
    };
    // Both the built-in and the downloaded path end in this one node, and its branches are
    // swapped: a car already shown is refused.
    const auto shown = query("Car already shown", &CarSelectData::CarShown, no, yes);
    const auto downloaded = query("Car asset bundle downloaded ", &CarSelectData::CarAssetbundleDownloaded, shown, no);
    const auto bundle = query("Car asset bundle", &CarSelectData::CarAssetbundle, downloaded, shown);
    return query("Car Unlocked", &CarSelectData::CarUnlocked, no, bundle);
}

// The manager -------------------------------------------------------------------------------------------------------

namespace CarUpsellManager {

namespace {

/// The catalogue's sorted list, or none while there is no catalogue.
const CarList* CatalogueCars() {
    // The returned pointer leads into the catalogue itself and is not owned here.
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    return catalogue ? &catalogue->SortedDynamicCars : nullptr;
}

/// The step's car to offer; when every offerable car was shown, its flags are cleared and it is asked once more.
CarRef SearchStep(CategoryData& step) {
    if (CarRef car = GetCarNameFromTheCategory(step)) return car;
    // With no flag set, clearing could change nothing, so the step has no car to offer, for
    // instance because all its cars are unlocked.
    if (!IsAnyCarIsShown(step)) return nullptr;
    // Starts the step's next round: with two locked built-in cars both shown, both flags are
    // cleared and the first is offered again. The result can still be null if the flagged cars
    // have been unlocked since.
    return GetCarNameFromTheCategory(MarkAllCarsAsNotShown(step));
}

/// The first step from `from` down to 0 that yields a car; -1 when none does.
int SearchDown(CategoryListData& list, int from, CarRef& car) {
    // A negative `from` skips the loop, gives -1 and leaves `car` untouched. Steps passed on the
    // way may have had their flags cleared even if they yield nothing.
    for (int i = from; i >= 0; --i) {
        if ((car = SearchStep(list.categoryData.at(static_cast<size_t>(i))))) return i;
    }
    return -1;
}

}  // namespace

void IncreaseTheCurrentLevelCount(int increaseByCount) {
    // The clamp holds a due offer at 5: from 4 one more level gives 5, and further levels stay
    // there until a reset. A negative step cannot take the count below 0.
    prefs::SetInt(CurrentCountToShowPopupKey, std::clamp(LevelCurrentCount() + increaseByCount, 0, CountToShowPopup));
}

int LevelCurrentCount() {
    return prefs::GetInt(CurrentCountToShowPopupKey, 0);
}

void ResetTheCurrentCount() {
    prefs::SetInt(CurrentCountToShowPopupKey, 0);
}

bool CanFullfillTheShowCount() {
    return LevelCurrentCount() > CountToShowPopup - 1;
}

// Reading also writes: with a filled catalogue the rebuilt list is saved at once. Prices and
// unlock states then come from the catalogue, and the stored list lends only its shown flags. Text
// that does not parse counts as an empty list.
CategoryListData GetCarCategoryList() {
    CategoryListData stored;
    if (const std::optional<Json> json = Json::Parse(prefs::GetString(fileNameToStore)); json && json->IsObject())
        stored.LoadValues(*json);
    if (const CarList* cars = CatalogueCars(); cars && !cars->empty()) return SetCarCategoryList(*cars, &stored);
    return stored;
}

// Walks the fixed names and not the catalogue, so that cars within a step keep the order of
// `carNameListToShow`. Names the catalogue lacks are passed over.
CategoryListData SetCarCategoryList(const CarList& cars, const CategoryListData* stored) {
    CategoryListData list;
    for (const char* name : carNameListToShow) {
        const auto record =
            std::ranges::find_if(cars, [&](const auto& car) { return car && SameName(car->_CarName, name); });
        if (record == cars.end()) continue;
        auto car = std::make_shared<CarData>(**record);
        // A car without a coin price cannot be sold for coins, and a free step would break the price ladder.
        if (car->CarPrice <= 0) continue;
        // Asked for bundle cars only; for the others the status stays false, and the decision tree
        // never looks at it.
        if (car->CarAssetbundle) car->SetAssetbundleDownloadedStatus(IsThisAssetBundleCarDownloaded(car->CarName));
        if (stored) {
            // Looks through every stored step and not just the one of the same price, so a car
            // whose price has changed keeps its shown flag.
            for (const CategoryData& step : stored->categoryData) {
                const auto same = std::ranges::find_if(
                    step.carList, [&](const CarRef& kept) { return kept && SameName(kept->CarName, car->CarName); });
                if (same == step.carList.end()) continue;
                car->SetCarShonStatus((*same)->CarShown);
                break;
            }
        }
        // Taken out before the car is moved into a step below, after which `car` is empty.
        const int price = car->CarPrice;
        const int step = list.CategoryWithThisPrice(price);
        if (step >= 0) {
            list.SetTheCarDataInTheCategory(std::move(car), step);
        } else {
            list.AddTheCarDataInTheNewCategory(std::move(car), price);
        }
    }
    list.SortWithPrice();
    // Needs the sorted order, as each step takes the price of the one before it. The index runs
    // from the last step down to 1, so lists of no or one step are left alone. Prices 100, 250 and
    // 400 get discounts 100, 100 and 250.
    for (size_t i = list.categoryData.size(); i-- > 1;)
        list.categoryData[i].SetDiscountPriceValue(list.categoryData[i - 1].CarPrice);
    SetCarCategoryList(list);
    return list;
}

void SetCarCategoryListFromCatalogue(const CarList& cars) {
    // Passing no stored list leaves each new car's shown flag at its default. The returned list
    // can be dropped because it has been saved already.
    SetCarCategoryList(cars);
}

void SetCarCategoryList(const CategoryListData& list) {
    prefs::SetString(fileNameToStore, list.ToJson().Dump());
}

CarsSelectedResult CanShowPopup(int coinBalace) {
    CarsSelectedResult result;
    // Too few levels counted: nothing is loaded and the counter keeps its value.
    if (!CanFullfillTheShowCount()) return result;
    CategoryListData list = GetCarCategoryList();
    // Also true for a list without any steps, so an empty list ends here and restarts the counter
    // as well.
    if (IsAllCarPurchased(list)) {
        ResetTheCurrentCount();
        return result;
    }

    const int steps = static_cast<int>(list.categoryData.size());
    const int affordable = list.MaxCategoryIndexWithThisPrice(coinBalace);
    // Needs coins for at least the second step, which leaves room below for the cheaper cards.
    if (affordable > 0) {
        // The first card may come from one step above what the coins cover, because it sells at
        // the price of the step below. With steps of 100, 200, 300 and 400 and 250 coins,
        // `affordable` is 1 and `higher` is 2: the cards cost 200, 100 and 100, all within the
        // coins. At the top step there is nothing higher to take.
        const int higher = affordable < steps - 1 ? affordable + 1 : affordable;
        CarRef car;
        int first = SearchDown(list, higher, car);
        if (first >= 0) {
            const CategoryData& step = list.categoryData.at(static_cast<size_t>(first));
            result.AddCarUpsellData(car, first, step.CarPrice, step.DiscountCarPrice, CarUpsellType::HigherDiscount,
                                    step.DiscountCarPrice);
        } else {
            // Gives the next search a starting point; with this card absent the offer can no
            // longer reach three.
            first = higher;
        }
        // Starts below the step just used, so no two cards share a step.
        int second = SearchDown(list, first - 1, car);
        if (second >= 0) {
            const CategoryData& step = list.categoryData.at(static_cast<size_t>(second));
            result.AddCarUpsellData(car, second, step.CarPrice, step.DiscountCarPrice, CarUpsellType::Discount,
                                    step.DiscountCarPrice);
        } else {
            second = first - 1;
        }
        if (const int third = SearchDown(list, second - 1, car); third >= 0) {
            const CategoryData& step = list.categoryData.at(static_cast<size_t>(third));
            // Only this card is bought at the step's full price, although it carries the discount
            // price too.
            result.AddCarUpsellData(car, third, step.CarPrice, step.DiscountCarPrice, CarUpsellType::NoDiscounted,
                                    step.CarPrice);
        }
    }
    // With fewer than three cards the result stays `None` while the list may hold some, so go by
    // `IsSelected` and not by whether there are cards.
    if (result.carUpsellDataList.size() == 3) {
        result.SetResult(UpsellCarsSelectResultEnum::CarsSelected);
        MarkTheseCarsAsShown(list, result);
    }
    // Has to follow the marking, or the new shown flags would be lost. It also runs when no offer
    // came about, which keeps flags that `SearchStep` cleared.
    SetCarCategoryList(list);
    ResetTheCurrentCount();
    return result;
}

// Null entries and empty steps count as purchased, so they cannot keep an offer alive.
bool IsAllCarPurchased(const CategoryListData& list) {
    return std::ranges::all_of(list.categoryData, [](const CategoryData& step) {
        return std::ranges::all_of(step.carList, [](const CarRef& car) { return !car || car->CarUnlocked; });
    });
}

CarRef GetCarNameFromTheCategory(const CategoryData& category) {
    // One tree serves the whole step. Each car's flags are copied as they stand now, so a second
    // call after clearing them gives a new answer.
    const std::shared_ptr<DecisionQuery> tree = CarSelectDecisionTree().CarSelect();
    for (const CarRef& car : category.carList) {
        if (car && tree->Evaluate(CarSelectData(*car))) return car;
    }
    LogInfo("GetCarNameFromTheCategory null ");
    return nullptr;
}

bool IsAnyCarIsShown(const CategoryData& category) {
    // Unlocked cars count too, so a flag left on a car bought since can set off the clearing in
    // `SearchStep`.
    return std::ranges::any_of(category.carList, [](const CarRef& car) { return car && car->CarShown; });
}

// Changes the cars in place and hands back the same step, so the caller can search it again
// directly.
CategoryData& MarkAllCarsAsNotShown(CategoryData& category) {
    for (const CarRef& car : category.carList) {
        if (car) car->SetCarShonStatus(false);
    }
    return category;
}

CategoryListData& MarkTheseCarsAsShown(CategoryListData& list, const CarsSelectedResult& result) {
    for (const CarUpsellDataToShow& card : result.carUpsellDataList) {
        // Skips a card without a car or with a step outside this list, which keeps the index below
        // in range.
        if (!card.carData || card.categoryCount < 0 || card.categoryCount >= static_cast<int>(list.categoryData.size()))
            continue;
        for (const CarRef& car : list.categoryData[static_cast<size_t>(card.categoryCount)].carList) {
            // An exact match is enough here, since a card holds the very car of the list it was
            // chosen from.
            if (car && car->CarName == card.carData->CarName) car->SetCarShonStatus(true);
        }
    }
    return list;
}

bool IsAllCarsShown(const CategoryData&) {
    return false;
}

bool IsThisAssetBundleCarDownloaded(const std::string& carName) {
    // The order matters: the car is looked up only once the manager reports being initialised.
    // Until then the decision tree refuses every bundle car.
    return AssetBundleDownloadManager::IsInitialised() && AssetBundleDownloadManager::IsCarDownloaded(carName);
}

}  // namespace CarUpsellManager

}  // namespace VNL::CarUpsellDecisionTree
