/*
 * Checks how three cars are picked and offered for coins: a level counter that has to reach five,
 * a catalogue grouped into price steps, a saved list with shown flags, and a search that turns a
 * coin balance into cards. Tests of the list and the search put a small catalogue into the shared
 * CarDynamicData object, call the manager, then read its return value and what it left in prefs.
 * Counter and list stay in prefs between calls, so the counter is set to five before each search
 * that should run. The final test uses the game's own catalogue.
 */
#include "game/upsell/car_upsell_manager.h"
#include "engine/base/json.h"
#include "engine/storage/prefs.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "support/services_test.h"

using namespace VNL::CarUpsellDecisionTree;
using namespace CarUpsellConstants;
namespace Manager = CarUpsellManager;

namespace {

// The defaults describe a locked car that is built in, so a table row spells out only what differs
// from that.
struct Car {
    const char* name;
    int price;
    bool unlocked = false;
    bool bundle = false;
};

class CarUpsellManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LaunchToEmptyScene();
    }

    /// Puts these cars in the catalogue's place, so that every rebuild of the list reads them.
    static Manager::CarList UseCatalogue(std::initializer_list<Car> cars) {
        Manager::CarList records;
        for (const Car& car : cars) {
            auto record = std::make_shared<_DynamicCarProperties>();
            record->_CarName = car.name;
            record->_CoinValue = car.price;
            record->_IsCarUnlocked = car.unlocked;
            record->isAssetBundle = car.bundle;
            // Speed and health are the same for every car because the saved-form test compares
            // them as text, 200 and 3.
            record->_Speed = 200;
            record->_Health = 3;
            records.push_back(record);
        }
        CarDynamicData::carDynamicData->SortedDynamicCars = records;
        return records;
    }

    /// A ladder of four steps, each of built-in locked cars of the list.
    static void UseLadder() {
        // Prices 100, 200, 300 and 400 become steps 0 to 3. The two upper steps hold two cars each
        // and the lower two hold one, so a repeated offer can be seen both with and without a
        // spare car.
        UseCatalogue({{"Zotye_E200", 100},
                      {"Beetle", 200},
                      {"GW_CZY_004", 300},
                      {"AQS_DGR_003", 300},
                      {"TS_SUV_008", 400},
                      {"TS_SUV_007", 400}});
    }

    // A search that runs puts the counter back to zero, so this is needed again before every
    // further one.
    static void CountFive() { prefs::SetInt(CurrentCountToShowPopupKey, CountToShowPopup); }

    struct Card {
        std::string car;
        int step, purchasePrice;
        CarUpsellType type;
        bool operator==(const Card&) const = default;
    };
    static std::vector<Card> Cards(const CarsSelectedResult& result) {
        std::vector<Card> cards;
        for (const CarUpsellDataToShow& card : result.carUpsellDataList)
            cards.push_back({card.carData->CarName, card.categoryCount, card.carPurchasePrice, card.carUpsellType});
        return cards;
    }

    // Reads the saved text instead of a list in memory, so a flag counts only once it has been
    // stored. Names come by ascending step, then in the step's own order; text that cannot be
    // parsed gives an empty result.
    static std::vector<std::string> ShownCars() {
        std::vector<std::string> shown;
        const std::optional<Json> saved = Json::Parse(prefs::GetString(fileNameToStore));
        if (!saved) return shown;
        for (const Json& step : (*saved)["categoryData"].Items()) {
            for (const Json& car : step["carList"].Items()) {
                if (car["CarShown"].Bool()) shown.push_back(car["CarName"].String());
            }
        }
        return shown;
    }
};

TEST_F(CarUpsellManagerTest, TheLevelCounterStaysWithinZeroAndFive) {
    // Both ends clamp: 0 + 10 stops at 5, and 3 - 7 would be -4 but stops at 0.
    const struct { int start, added, expected; } cases[] = {{0, 10, 5}, {4, 1, 5}, {5, 1, 5}, {3, -7, 0}, {2, 1, 3}};
    for (const auto& c : cases) {
        prefs::SetInt(CurrentCountToShowPopupKey, c.start);
        Manager::IncreaseTheCurrentLevelCount(c.added);
        EXPECT_EQ(Manager::LevelCurrentCount(), c.expected) << c.start << " + " << c.added;
        EXPECT_EQ(Manager::CanFullfillTheShowCount(), c.expected == 5);
    }
    Manager::IncreaseTheCurrentLevelCount();
    Manager::ResetTheCurrentCount();
    EXPECT_EQ(Manager::LevelCurrentCount(), 0);
}

// Steps by ascending price, cars of one price in the order of the list, names matched ignoring case, each step's
// discount price the price of the step below; a car with no coin price joins no step.
TEST_F(CarUpsellManagerTest, TheListGroupsTheListedCarsIntoAscendingPriceSteps) {
    // Six cars go in and four come out: GW_CZY_004 has no price and Not_Listed is not on the list,
    // while owned and bundled cars still join. The two cars at 500 come out in the reverse of
    // their order here, which shows that the list of names decides it and not the catalogue.
    const Manager::CarList cars = UseCatalogue({{"TS_SUV_008", 900, true},
                                                {"aqs_dgr_001", 500},
                                                {"Beetle", 300},
                                                {"Zotye_E200", 500, false, true},
                                                {"GW_CZY_004", 0},
                                                {"Not_Listed", 100}});
    const CategoryListData list = Manager::SetCarCategoryList(cars);
    ASSERT_EQ(list.categoryData.size(), 3u);
    // The cheapest step has none below it, so its discount price is its own 300; the step at 900
    // takes the 500 of the step under it.
    const struct {
        int price, discount;
        std::vector<std::string> cars;
    } expected[] = {{300, 300, {"Beetle"}}, {500, 300, {"Zotye_E200", "aqs_dgr_001"}}, {900, 500, {"TS_SUV_008"}}};
    for (size_t i = 0; i < 3; ++i) {
        const CategoryData& step = list.categoryData[i];
        EXPECT_EQ(step.CarPrice, expected[i].price);
        EXPECT_EQ(step.DiscountCarPrice, expected[i].discount);
        std::vector<std::string> names;
        for (const CarRef& car : step.carList) names.push_back(car->CarName);
        EXPECT_EQ(names, expected[i].cars) << i;
    }
    // 499 falls short of the step at 500 and gives step 0; 299 is below every step and gives -1,
    // which is no valid index.
    EXPECT_EQ(list.MaxCategoryIndexWithThisPrice(499), 0);
    EXPECT_EQ(list.MaxCategoryIndexWithThisPrice(299), -1);
    EXPECT_EQ(list.CategoryWithThisPrice(500), 1);

    // The saved form, key by key.
    const std::string saved = prefs::GetString(fileNameToStore);
    // A comparison of raw text, so the order of the keys matters as well as their values. Beetle
    // comes first because it is the cheapest.
    EXPECT_TRUE(saved.starts_with(
        R"({"categoryData":[{"CarPrice":300,"DiscountCarPrice":300,"carList":[{"CarName":"Beetle","CarPrice":300,)"
        R"("CarUnlocked":false,"CarAssetbundle":false,"CarAssetbundleDownloaded":false,"CarShown":false,"Speed":200,)"
        R"("Health":3}]})"))
        << saved;
}

TEST_F(CarUpsellManagerTest, TheStoredListCarriesItsShownFlagsAndSurvivesDamage) {
    UseLadder();
    CategoryListData list = Manager::GetCarCategoryList();
    // Step 2 is the one at 300, and its second car is AQS_DGR_003.
    list.categoryData[2].carList[1]->SetCarShonStatus(true);
    // Saving a list keeps the flags set in it; the call further down passes car records instead
    // and builds steps with no flag set.
    Manager::SetCarCategoryList(list);
    EXPECT_EQ(ShownCars(), std::vector<std::string>{"AQS_DGR_003"});
    Manager::GetCarCategoryList();
    EXPECT_EQ(ShownCars(), std::vector<std::string>{"AQS_DGR_003"}) << "carried into the rebuild";
    Manager::SetCarCategoryList(CarDynamicData::carDynamicData->SortedDynamicCars);
    EXPECT_TRUE(ShownCars().empty()) << "a build without the stored list clears them";

    // A step without its car list ends the reading; what came before it stays.
    const std::string damaged =
        R"({"categoryData":[{"CarPrice":100,"DiscountCarPrice":100,"carList":[)"
        R"({"CarName":"Zotye_E200","CarShown":true}]},{"CarPrice":"x"},{"CarPrice":300,"carList":[]}]})";
    CategoryListData read;
    read.LoadValues(*Json::Parse(damaged));
    ASSERT_EQ(read.categoryData.size(), 1u);
    EXPECT_TRUE(read.categoryData[0].carList.at(0)->CarShown);
    // Text that is no JSON, a list that breaks off after one step, and JSON of the wrong shape:
    // each time the four steps of the ladder come back from the catalogue.
    for (const std::string& text : {std::string("not json"), damaged, std::string("[1,2]")}) {
        prefs::SetString(fileNameToStore, text);
        EXPECT_EQ(Manager::GetCarCategoryList().categoryData.size(), 4u) << text;
    }
}

TEST_F(CarUpsellManagerTest, TheTreeOffersLockedCarsThatAreHereAndNotShownYet) {
    // The flags stand in the order in which a failure prints them: unlocked, bundled, downloaded,
    // shown. A bundled car counts as here only after its download, so the third flag decides
    // between the fourth and fifth rows.
    const struct {
        CarSelectData car;
        bool offered;
    } cases[] = {
        {{false, false, false, false}, true}, {{true, false, false, false}, false},
        {{false, false, false, true}, false}, {{false, true, false, false}, false},
        {{false, true, true, false}, true},   {{false, true, true, true}, false},
        {{true, true, true, false}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CarSelectDecisionTree().CarSelect()->Evaluate(c.car), c.offered)
            << c.car.CarUnlocked << c.car.CarAssetbundle << c.car.CarAssetbundleDownloaded << c.car.CarShown;
    }
}

// The higher-discount card comes from the step above the balance at the price of the step below it; the others from
// the steps below, and every card costs at most the balance.
TEST_F(CarUpsellManagerTest, FiveLevelEndsOfferThreeCardsFromDescendingSteps) {
    UseLadder();
    // The balance would pay for any step, so only the counter, one short of five, can hold the
    // offer back.
    prefs::SetInt(CurrentCountToShowPopupKey, 4);
    EXPECT_FALSE(Manager::CanShowPopup(10000).IsSelected());
    EXPECT_EQ(Manager::LevelCurrentCount(), 4) << "not yet: the counter stays";

    CountFive();
    // 250 reaches step 1 at 200, so the first card comes from step 2 and costs 200 instead of 300.
    // Step 1 follows at the 100 of step 0, and step 0 closes at its own 100.
    const CarsSelectedResult first = Manager::CanShowPopup(250);
    ASSERT_TRUE(first.IsSelected());
    EXPECT_EQ(Cards(first), (std::vector<Card>{{"GW_CZY_004", 2, 200, CarUpsellType::HigherDiscount},
                                               {"Beetle", 1, 100, CarUpsellType::Discount},
                                               {"Zotye_E200", 0, 100, CarUpsellType::NoDiscounted}}));
    EXPECT_EQ(first.carUpsellDataList[0].originalPrice, 300);
    EXPECT_EQ(first.carUpsellDataList[2].discountedPrice, 100) << "the cheapest step's own price";
    EXPECT_EQ(Manager::LevelCurrentCount(), 0);
    EXPECT_EQ(ShownCars(), (std::vector<std::string>{"Zotye_E200", "Beetle", "GW_CZY_004"}));

    // Next time the step above offers its other car; the steps whose only car was shown offer it again.
    CountFive();
    const CarsSelectedResult second = Manager::CanShowPopup(250);
    ASSERT_TRUE(second.IsSelected());
    EXPECT_EQ(second.carUpsellDataList[0].carData->CarName, "AQS_DGR_003");

    // A balance at the top: the top step itself gives the first card.
    CountFive();
    const CarsSelectedResult rich = Manager::CanShowPopup(5000);
    ASSERT_TRUE(rich.IsSelected());
    EXPECT_EQ(Cards(rich)[0].step, 3);
    EXPECT_EQ(Cards(rich)[0].purchasePrice, 300);
}

TEST_F(CarUpsellManagerTest, NoOfferWithoutThreeOfferableCarsButTheCounterStartsOver) {
    // Every row leaves fewer than three cards to offer. In the first, GW_CZY_004 would cost the
    // 200 of the step below it, more than the balance of 150.
    const struct {
        const char* why;
        std::initializer_list<Car> cars;
        int balance;
        const char* shownBefore = nullptr;  ///< A car an earlier offer showed.
    } cases[] = {
        {"too poor for the second step", {{"Zotye_E200", 100}, {"Beetle", 200}, {"GW_CZY_004", 300}}, 150},
        {"every car owned", {{"Zotye_E200", 100, true}, {"Beetle", 200, true}, {"GW_CZY_004", 300, true}}, 1000},
        {"a car owned, one still to download",
         {{"Zotye_E200", 100}, {"Beetle", 200, true}, {"GW_CZY_004", 300, false, true}, {"AQS_DGR_003", 400}},
         1000},
        // The search clears the cheapest step's flags to find its car; two cards are no offer, but the cleared flags
        // are kept.
        {"only two cards", {{"Zotye_E200", 100}, {"Beetle", 200, true}, {"GW_CZY_004", 300}}, 250, "Zotye_E200"},
    };
    for (const auto& c : cases) {
        UseCatalogue(c.cars);
        if (c.shownBefore) {
            CategoryListData list = Manager::GetCarCategoryList();
            for (CategoryData& step : list.categoryData) {
                // Assigns every car's flag, so exactly the named car is marked and anything an
                // earlier row left behind is cleared.
                for (const CarRef& car : step.carList) car->SetCarShonStatus(car->CarName == c.shownBefore);
            }
            Manager::SetCarCategoryList(list);
            ASSERT_EQ(ShownCars(), std::vector<std::string>{c.shownBefore});
        }
        CountFive();
        const CarsSelectedResult result = Manager::CanShowPopup(c.balance);
        EXPECT_EQ(result.result, UpsellCarsSelectResultEnum::None) << c.why;
        // Cards already found may still be in the list when there is no offer, so the result field
        // is what tells, not an empty list.
        EXPECT_LT(result.carUpsellDataList.size(), 3u) << c.why;
        EXPECT_EQ(Manager::LevelCurrentCount(), 0) << c.why;
        EXPECT_TRUE(ShownCars().empty()) << c.why << ": nothing is marked shown";
    }
}

// The game's own catalogue and list: every listed car is there, priced, and a new player's coins after a few
// lessons reach a ladder of cars that need no download.
TEST_F(CarUpsellManagerTest, TheGamesCarsMakeALadderAnEarlyPlayerCanClimb) {
    int found = 0;
    for (const char* name : carNameListToShow) {
        const CarRecord car = CarDynamicData::carDynamicData->GetCarProperties(name, true);
        EXPECT_TRUE(car) << name;
        if (car && car->_CoinValue > 0) ++found;
    }
    // Counts the listed cars that have a coin price, since the others join no step. A change to
    // the list or to a price between zero and more has to change this number too.
    EXPECT_EQ(found, 109);
    CountFive();
    const CarsSelectedResult result = Manager::CanShowPopup(1000);
    ASSERT_TRUE(result.IsSelected());
    for (const CarUpsellDataToShow& card : result.carUpsellDataList) {
        EXPECT_LE(card.carPurchasePrice, 1000);
        EXPECT_FALSE(card.carData->CarAssetbundle) << "nothing is downloaded yet";
    }
}

}  // namespace
