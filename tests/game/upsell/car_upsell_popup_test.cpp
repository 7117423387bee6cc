/*
 * Plays the car offer popup over the level end: what its cards show, what a purchase does, and
 * where the player goes afterwards. Each test ends a lesson, opens the popup with cards made by
 * hand, so that prices do not depend on the manager's search, and then presses a button or calls
 * its handler. The effects are read from shared state: coin balance, ownership, current car, level
 * name, saved list and the analytics events sent. Coins have to be set before the popup opens,
 * because it is given the balance at that moment.
 */
#include "game/upsell/car_upsell_popup.h"
#include "engine/net/network.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/links/store_link.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/content/car_paths.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/switches.h"
#include "game/level/screens/end_screens_test.h"

using namespace VNLGameConstants;
using namespace VNL::CarUpsellDecisionTree;
using namespace VNL::CarUpsellDecisionTree::CarUpsellConstants;

namespace {

class CarUpsellPopupTest : public EndScreensTest {
protected:
    /// A won lesson's level end, with no offer of its own and no interstitial.
    static void EndLessonFour() {
        EndLesson(4, 3);
        Open("GameOver", 0.5f);
        // The ad does not have to be there. When it is, it must go first, as the popup under test
        // has a close button of its own.
        if (ui::FindTappable("ad_product")) Tap("close");
        RunFor(1);
    }

    // Builds a card as the search would hand it over, always with step 0. The car data is a new
    // object, so a test can change a card's speed or health without touching the catalogue's
    // record.
    static CarUpsellDataToShow CardOf(const std::string& name, CarUpsellType type, int original, int discounted) {
        const CarRecord record = CarDynamicData::Find(name);
        EXPECT_TRUE(record) << name;
        auto car = std::make_shared<VNL::CarUpsellDecisionTree::CarData>(*record);
        // Only a card without discount charges the original price: 1450 and 1200 with a discount
        // cost 1200, while 2200 without one costs 2200.
        const int price = type == CarUpsellType::NoDiscounted ? original : discounted;
        return {car, 0, original, discounted, type, price};
    }

    /// Three locked cars that come with the game, at prices of a ladder.
    static CarsSelectedResult ThreeCards() {
        // The first card is the cheapest at 1200, so a balance of 1300 pays for it but for neither
        // of the others, at 1450 and 2200.
        CarsSelectedResult result;
        result.carUpsellDataList = {CardOf("ts_mus_005", CarUpsellType::HigherDiscount, 1450, 1200),
                                    CardOf("hm_spt_006", CarUpsellType::Discount, 1700, 1450),
                                    CardOf("Bmw_M6_GT3", CarUpsellType::NoDiscounted, 2200, 2200)};
        result.SetResult(UpsellCarsSelectResultEnum::CarsSelected);
        return result;
    }

    // The returned reference is good only while the popup lives, and closing destroys it.
    static CarUpsellPopupUIHandler& OpenPopup(const CarsSelectedResult& result) {
        Object* popup = Instantiate(CarUpsellPopupUIHandler::TemplatePath());
        EXPECT_TRUE(popup);
        auto& handler = popup->Require<CarUpsellPopupUIHandler>();
        handler.Init(result, ScoreManager::GetCoinBalance());
        RunFor(1);
        return handler;
    }

    // The balance changes by a difference, not to a value: going from 5000 to 1300 passes -3700.
    static void SetCoins(int coins) {
        ScoreManager::UpdateCoinBalance(coins - ScoreManager::GetCoinBalance(), ConsumableChangeType::EarnedCheat);
    }

    // A bar is lit when its colour equals the card's own barON colour; no separate flag is read.
    static int LitBars(const UpsellHandler& card) {
        return static_cast<int>(std::ranges::count_if(
            card.healthBars, [&](const Ref<ui::Image>& bar) { return bar->color == card.barON; }));
    }
};

TEST_F(CarUpsellPopupTest, EachCardShowsItsCarAndWhatBuyingItCosts) {
    EndLessonFour();
    CarsSelectedResult result = ThreeCards();
    // The speed shown is the stored one divided by 1.3 and rounded, so 130 reads 100mph and 0
    // reads 0mph. The first card keeps its catalogue speed, and its expected text is worked out by
    // the same formula.
    result.carUpsellDataList[1].carData->Speed = 130;
    result.carUpsellDataList[2].carData->Speed = 0;
    result.carUpsellDataList[0].carData->Health = 3;
    const CarUpsellPopupUIHandler& popup = OpenPopup(result);
    ASSERT_EQ(popup.upsellHandlers.size(), 3u);

    const struct {
        std::string name, price, speed;
        bool slashed;
        std::string slashPrice;
    } expected[] = {
        {CarDynamicData::Find("ts_mus_005")->title, "1200",
         Format("{0}mph", RoundToInt(static_cast<float>(CarDynamicData::Find("ts_mus_005")->_Speed) / 1.3f)), true,
         "1450"},
        {CarDynamicData::Find("hm_spt_006")->title, "1450", "100mph", true, "1700"},
        {CarDynamicData::Find("Bmw_M6_GT3")->title, "2200", "0mph", false, ""}};
    for (size_t i = 0; i < 3; ++i) {
        const UpsellHandler& card = *popup.upsellHandlers[i];
        EXPECT_EQ(card.carNameText->text, expected[i].name) << i;
        EXPECT_EQ(card.priceText->text, expected[i].price) << i;
        EXPECT_EQ(card.carSpeedText->text, expected[i].speed) << i;
        EXPECT_EQ(card.slashPriceParentGO->IsActive(), expected[i].slashed) << i;
        // A card without discount hides its old price, so whatever text is left in there means
        // nothing and is not compared.
        if (expected[i].slashed) {
            EXPECT_EQ(card.slashPriceText->text, expected[i].slashPrice) << i;
        }
        EXPECT_EQ(card.carImage->sprite, CarImagePath(card.GetCarUpsellData().carData->CarName)) << i;
    }
    EXPECT_EQ(LitBars(*popup.upsellHandlers[0]), 3);
    EXPECT_GT(popup.upsellHandlers[0]->healthBars.size(), 3u) << "as many bars as the sturdiest car has lives";
    EXPECT_EQ(popup.CurrentBalanceText->text, std::to_string(ScoreManager::GetCoinBalance()));
    // Every name and price in the report is followed by a comma, the last one included. The level
    // is the lesson that has just ended.
    EXPECT_TRUE(Contains(LastSent("display_upsell_popup"),
                         "action='show' type='car' level=4 car_name='ts_mus_005,hm_spt_006,Bmw_M6_GT3,'"));
    EXPECT_TRUE(Contains(LastSent("display_upsell_popup"), "discounted_price='1200,1450,2200,'"));
    ExpectTidy();
}

TEST_F(CarUpsellPopupTest, FewerCardsThanViewsLeaveTheRestAsTheyAreAndAreAllThatIsReported) {
    EndLessonFour();
    CarsSelectedResult result = ThreeCards();
    result.carUpsellDataList.pop_back();
    const CarUpsellPopupUIHandler& popup = OpenPopup(result);
    EXPECT_EQ(CarUpsellPopupUIHandler::carsDataList.size(), 2u);
    // The third view still reads 0, where its own card would have put 2200.
    EXPECT_EQ(popup.upsellHandlers[2]->priceText->text, "0");
    EXPECT_TRUE(Contains(LastSent("display_upsell_popup"), "car_name='ts_mus_005,hm_spt_006,'"));
}

// The card's price is charged once, the car is the player's and is driven in the next level at once; every car of
// the list may be offered again.
TEST_F(CarUpsellPopupTest, BuyingACardChargesItsPriceAndDrivesTheCarInTheNextLevel) {
    EndLessonFour();
    SetCoins(1300);
    // The total is a global that may already hold earlier spending, so the test compares the
    // difference.
    const int spentOnCars = fb_total_coins_spent_on_cars;
    CarUpsellManager::SetCarCategoryList(CarDynamicData::carDynamicData->SortedDynamicCars);
    CategoryListData list = CarUpsellManager::GetCarCategoryList();
    // One car is marked as shown on a freshly built list, so that the search for a set flag at the
    // end proves the purchase cleared it.
    list.categoryData.at(0).carList.at(0)->SetCarShonStatus(true);
    CarUpsellManager::SetCarCategoryList(list);

    OpenPopup(ThreeCards());
    Tap("buy_0");
    RunFor(1);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100);
    EXPECT_EQ(fb_total_coins_spent_on_cars - spentOnCars, 1200);
    EXPECT_TRUE(IsCarUnlocked("ts_mus_005"));
    EXPECT_EQ(CurrentCar.Get(), "ts_mus_005");
    EXPECT_EQ(levelFromSource, "level_end_popup_carupsell");
    EXPECT_EQ(levelNo, "Level_1_5");
    EXPECT_TRUE(Contains(LastSent("car_unlock"), "car_name='ts_mus_005'"));
    EXPECT_TRUE(Contains(LastSent("spend_virtual_currency"), "item_name='cars_ts_mus_005'"));
    EXPECT_TRUE(Contains(LastSent("unlock_item"), "type='car_coins'"));
    // Looks for the flag in the raw text, which works because the list is saved without spaces
    // after the colons.
    EXPECT_EQ(prefs::GetString(fileNameToStore).find("\"CarShown\":true"), std::string::npos);
}

// A tap that cannot buy changes nothing and keeps the popup; short of coins, the store's popup offers them.
TEST_F(CarUpsellPopupTest, ATapThatBuysNothingChangesNothing) {
    EndLessonFour();
    const std::string before = CurrentCar;
    // 1199 is a single coin short of the price. A price of 0 means the card cannot be bought, not
    // that the car is free, so even 5000 coins change nothing.
    const struct {
        const char* why;
        int coins, price;
        bool asksForCoins;
    } cases[] = {{"coins short", 1199, 1200, true}, {"no price", 5000, 0, false}};
    for (const auto& c : cases) {
        SetCoins(c.coins);
        CarsSelectedResult result = ThreeCards();
        // Only the purchase price is replaced; the discounted price stays at 1200, so the row with
        // 0 also shows which of the two a tap goes by.
        result.carUpsellDataList[0].carPurchasePrice = c.price;
        CarUpsellPopupUIHandler& popup = OpenPopup(result);
        std::optional<CarsStore::Shortfall> asked;
        // Stays empty unless the store reports a shortfall, which tells the two rows apart: the
        // first asks for coins, the second does not.
        CarsStore::cannotAfford.Add(popup, [&](const CarsStore::Shortfall& shortfall) { asked = shortfall; });
        const size_t unlocks = CountSent("car_unlock");
        Tap("buy_0");
        RunFor(1);
        EXPECT_EQ(ScoreManager::GetCoinBalance(), c.coins) << c.why;
        EXPECT_FALSE(IsCarUnlocked("ts_mus_005")) << c.why;
        EXPECT_EQ(CurrentCar.Get(), before) << c.why;
        EXPECT_EQ(levelNo, "Level_1_4") << c.why;
        EXPECT_TRUE(popup.Self().IsActive()) << c.why << ": the popup stays";
        EXPECT_EQ(CountSent("car_unlock"), unlocks) << c.why;
        EXPECT_EQ(asked.has_value(), c.asksForCoins) << c.why;
        if (asked) {
            EXPECT_EQ(asked->price, 1200);
        }
        // The next turn opens a popup of its own, and its tap on buy_0 must find only that one.
        Destroy(popup.Self());
        RunFrames(2);
    }
}

// Offline past the levels that start offline, the bought car waits with the popup; a second tap only drives it.
TEST_F(CarUpsellPopupTest, AnOwnedCarIsNeverChargedForAgain) {
    Grace_plays = 3;
    EndLessonFour();
    SetCoins(5000);
    CarUpsellPopupUIHandler& popup = OpenPopup(ThreeCards());
    // The connection drops only after the popup is open, so the purchase goes through, 5000 - 1200
    // = 3800, and just the start of the level is held back.
    network::SetConnected(false);
    Tap("buy_0");
    RunFor(1);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 3800);
    EXPECT_TRUE(IsCarUnlocked("ts_mus_005"));
    EXPECT_EQ(levelNo, "Level_1_4") << "no level starts offline";
    ASSERT_TRUE(popup.Self().IsActive());
    EXPECT_EQ(popup.CurrentBalanceText->text, "3800") << "the balance shown follows the purchase";

    // Every buy tap rebuilds the upsell list, a tap on a car bought already too.
    prefs::Delete(fileNameToStore);
    network::SetConnected(true);
    popup.BuyButtonPressed(popup.upsellHandlers[0]->GetCarUpsellData());
    RunFor(1);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 3800);
    // Counts both presses together: the first sent the event and the second added none.
    EXPECT_EQ(CountSent("car_unlock"), 1u);
    EXPECT_EQ(levelNo, "Level_1_5");
    EXPECT_TRUE(prefs::Has(fileNameToStore));
}

// The next level when it is open, else the level just played again; a chapter's last level has no next to start.
TEST_F(CarUpsellPopupTest, TheBoughtCarDrivesTheNextLevelOnlyWhenThereIsAnOpenOne) {
    const struct {
        const char* why;
        bool nextOpen;
        int nextNumber;
        const char* expected;
    } cases[] = {{"next open", true, 5, "Level_1_5"},
                 {"next locked", false, 5, "Level_1_4"},
                 {"a chapter's last level", true, 0, "Level_1_4"}};
    for (const auto& c : cases) {
        EndLessonFour();
        SetCoins(1300);
        // Written after the lesson has ended and before the tap, so the row's value is the one the
        // purchase finds.
        prefs::SetInt("islevelunlocked_Level_1_5", c.nextOpen ? 1 : 0);
        // A next number of 0 means there is no next level, and it wins over the open flag: the
        // last row keeps Level_1_4 although Level_1_5 is open.
        GameManager::gameManager->nextLevelNumber = c.nextNumber;
        OpenPopup(ThreeCards());
        Tap("buy_0");
        RunFor(1);
        EXPECT_EQ(CurrentCar.Get(), "ts_mus_005") << c.why;
        EXPECT_EQ(levelNo, c.expected) << c.why;
        // Ownership is kept both in prefs and on the catalogue record. Both are taken back, or the
        // next turn would drive a car already owned instead of buying it.
        prefs::SetBool(KEY_ISCARUNLOCKED + std::string("ts_mus_005"), false);
        CarDynamicData::Find("ts_mus_005")->_IsCarUnlocked = false;
    }
}

// In free drive with neither a challenge nor a ride to hand back to, the bought car starts free drive afresh.
TEST_F(CarUpsellPopupTest, InFreeDriveWithNothingToHandBackToTheCarStartsFreeDrive) {
    EndLessonFour();
    SetCoins(1300);
    FreeDriveUnlocked = true;
    LevelDataManager::lastPlayedMap = FreeDriveCity::LA;
    CarUpsellPopupUIHandler& popup = OpenPopup(ThreeCards());
    // The mode changes only once the popup is open, so it is built at a lesson's end and the
    // purchase alone runs in free drive.
    curMode = ChapterMode::FREE;
    popup.BuyButtonPressed(popup.upsellHandlers[0]->GetCarUpsellData());
    EXPECT_EQ(CurrentCar.Get(), "ts_mus_005");
    EXPECT_EQ(levelNo, LevelDataManager::kFreeDrive);
    EXPECT_EQ(lastPlayedLevel.Get(), LevelDataManager::kFreeDrive);
    EXPECT_EQ(gameState, GameStates::GAME_PLAY);
}

// Here the chapter really ends, at lesson 100, and the purchase leads to another scene; the table
// above only sets the next number to 0 after lesson 4.
TEST_F(CarUpsellPopupTest, BuyingAtTheLastLessonsEndLeadsToTheLessonList) {
    EndLesson(100, 3);
    Open("GameOver", 0.5f);
    if (ui::FindTappable("ad_product")) Tap("close");
    SetCoins(1300);
    // The chapter's end stands its own prompts over the popup: the card is pressed from code.
    OpenPopup(ThreeCards()).upsellHandlers[0]->BuyButtonPressed();
    RunFor(1);
    EXPECT_EQ(CurrentCar.Get(), "ts_mus_005");
    EXPECT_TRUE(scenes::IsLoaded("LevelSelect"));
}

TEST_F(CarUpsellPopupTest, ClosingAtALessonsEndLeavesTheLevelEndAsItWas) {
    EndLessonFour();
    const CarUpsellPopupUIHandler& popup = OpenPopup(ThreeCards());
    // Taken before the tap, because this handle turns false once its object is destroyed, while
    // the popup reference could no longer be used.
    const Ref<Object> object = popup.Self();
    Tap("close");
    RunFrames(2);
    EXPECT_FALSE(object);
    EXPECT_TRUE(scenes::IsLoaded("GameOver"));
    // The level end has to be usable again, not merely loaded, so its next button must take a tap.
    EXPECT_TRUE(ui::FindTappable("next"));
    EXPECT_TRUE(Contains(LastSent("display_upsell_popup"), "action='close'"));
}

}  // namespace
