#include "engine//storage/prefs.h"
#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphics.h"
#include "game/cars/car_dynamic_data.h"
#include "game/core/constants/cars.h"
#include "game/core/lib/server_time_manager.h"
#include "game/core/score_manager.h"
#include "game/property/rentals/car_rent_item.h"
#include "game/property/rentals/car_rental_ui_handler.h"
#include "game/property/rentals/rentals_state.h"
#include "game/theme/theme.h"
#include "support/services_test.h"

namespace {

/// The rentals screen in a canvas of its own, past its tutorial unless a test wants it, over the real catalogue.
class CarRentalsTest : public ServicesTest {
protected:
    Ref<CarRentalUIHandler> screen;

    void SetUp() override {
        LaunchToEmptyScene();
        VNLGameConstants::Ftue_carRentals.Set(3);
    }

    void OpenScreen() {
        LoadScene([this](Object& root) {
            const ui::Node canvas = theme::Screen(root, "Rentals");
            screen = BuildCarRentalsScreen(canvas);
        });
        RunFor(0.3f);
    }

    CarRentItem& Tile(const std::string& car) {
        for (const Ref<CarRentItem>& tile : screen->rentalsTilesList)
            if (tile && tile->carRentalData.carName == car) return *tile;
        throw std::out_of_range("no tile of " + car);
    }

    static bool Shown(const Ref<Object>& part) { return part && part->IsActive(); }
    static std::string Countdown(const CarRentItem& tile) { return tile.timerText->text; }

    static int Coins() { return ScoreManager::GetCoinBalance(); }
    static void SetCoins(int coins) { ScoreManager::UpdateCoinBalance(coins - Coins(), ConsumableChangeType::None); }
};

/// Entry i of the remote list replaces the i-th rent only when it is a number above 0; the rest keep theirs.
TEST(RentalDataTest, RemoteRentsReplaceOnlyByPositionAndOnlyWithPositiveNumbers) {
    RentalData data{{{"a", 100}, {"b", 100}, {"c", 100}, {"d", 100}}};
    data.ApplyRemoteRents({"150", "0", "lots", "-5"});
    std::vector<int> rents;
    for (const CarRent& entry : data.rentalData) rents.push_back(entry.rent);
    EXPECT_EQ(rents, (std::vector<int>{150, 100, 100, 100}));
    data.ApplyRemoteRents({"7 ", "2.5"});
    EXPECT_EQ(data.rentalData[0].rent, 150) << "a number with more after it is not a number";
    EXPECT_EQ(data.rentalData[1].rent, 100);
}

/// The authored list: five catalogue cars, the first of them the starting car, which the tutorial's collection
/// needs.
TEST_F(CarRentalsTest, TheRentalCarsAreCatalogueCarsAndTheFirstIsTheStartingCar) {
    const std::shared_ptr<RentalData> data = RentalData::Load();
    ASSERT_EQ(data->rentalData.size(), 5u);
    EXPECT_EQ(data->rentalData.front().carName, VNLGameConstants::DefaultCar);
    for (const CarRent& entry : data->rentalData) {
        const CarRecord car = CarDynamicData::Find(entry.carName);
        ASSERT_TRUE(car) << entry.carName;
        EXPECT_FALSE(car->isAssetBundle) << entry.carName << " must not wait for a download";
        EXPECT_GT(entry.rent, 0);
    }
    OpenScreen();
    EXPECT_EQ(screen->rentalsTilesList.size(), 5u);
}

/// Buying takes the price and turns the tile into an owned one whose rent can be collected at once; collecting pays
/// the rent once, starts a countdown from 23:59:59 and a second tap pays nothing. Too few coins change nothing.
TEST_F(CarRentalsTest, ABoughtCarPaysItsRentAtOnceAndThenCountsDownADay) {
    OpenScreen();
    const std::string car = screen->rentalsTilesList.at(1)->carRentalData.carName;
    const int price = Tile(car).carRentalData.carPrice;
    ASSERT_FALSE(Tile(car).carRentalData.isUnLocked);

    // The tile's buy asks first: nothing is spent until the price is confirmed, and "no" spends nothing.
    SetCoins(price + 10);
    Tile(car).Buy();
    RunFrames(2);
    EXPECT_TRUE(Shown(screen->buyConfirm));
    EXPECT_EQ(screen->buyConfirmText->text, Format("Buy for {0}", price));
    screen->CancelBuy();
    screen->ConfirmBuy();  // after "no", nothing is left to confirm
    RunFrames(2);
    EXPECT_FALSE(Shown(screen->buyConfirm));
    EXPECT_EQ(Coins(), price + 10);
    EXPECT_FALSE(CarDynamicData::IsCarUnlocked(car));

    SetCoins(price - 1);
    Tile(car).Buy();
    screen->ConfirmBuy();
    RunFrames(2);
    EXPECT_EQ(Coins(), price - 1);
    EXPECT_FALSE(CarDynamicData::IsCarUnlocked(car));
    EXPECT_TRUE(Shown(Tile(car).buyPanel));

    SetCoins(price + 10);
    Tile(car).Buy();
    screen->ConfirmBuy();
    RunFrames(2);
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(CarDynamicData::IsCarUnlocked(car));
    EXPECT_TRUE(Shown(Tile(car).collectButton)) << "a new rental car pays at once";
    EXPECT_FALSE(Shown(Tile(car).buyPanel));

    const int rent = Tile(car).carRentalData.rentAmount;
    Tile(car).Collect();
    RunFrames(2);
    EXPECT_EQ(Coins(), 10 + rent);
    EXPECT_FALSE(Shown(Tile(car).collectButton));
    EXPECT_TRUE(Shown(Tile(car).timerPanel));
    RunFor(1);
    EXPECT_EQ(Countdown(Tile(car)), "23:59:59");
    Tile(car).Collect();
    RunFrames(2);
    EXPECT_EQ(Coins(), 10 + rent) << "a rent is never paid twice";
    RunFor(3);
    EXPECT_EQ(Countdown(Tile(car)), "23:59:56");
}

/// A purchase's "car_unlock" names the garage's current category, as its car number is the garage's, whatever the
/// category of the rental car bought.
TEST_F(CarRentalsTest, APurchaseReportsTheCurrentCarCategory) {
    OpenScreen();
    const CarRentData bought = screen->rentalsTilesList.at(1)->carRentalData;
    const std::string current = bought.category == VehicleCategory::VINTAGE ? "MUSCLE" : "VINTAGE";
    VNLGameConstants::CurrentCarCategory = current;
    SetCoins(bought.carPrice);
    screen->BuyTheCar(bought);
    RunFrames(2);
    ASSERT_TRUE(CarDynamicData::IsCarUnlocked(bought.carName));
    EXPECT_NE(LastSent("car_unlock").find("vehicle_category='" + current + "'"), std::string::npos)
        << LastSent("car_unlock");
}

/// Three days away pay one rent, not three, and the next falls due a day after that collection.
TEST_F(CarRentalsTest, RentDoesNotPileUp) {
    OpenScreen();
    CarRentItem& first = *screen->rentalsTilesList.at(0);
    ASSERT_TRUE(first.carRentalData.isUnLocked);
    const int rent = first.carRentalData.rentAmount;
    const int before = Coins();
    first.Collect();
    RunFrames(2);
    ServerTimeManager::OffsetTimeByDay(3);
    RunFor(1.1f);
    CarRentItem& later = *screen->rentalsTilesList.at(0);
    EXPECT_TRUE(Shown(later.collectButton));
    later.Collect();
    EXPECT_EQ(later.RentCollectedDaysTotal(), 2);
    RunFrames(2);
    EXPECT_EQ(Coins(), before + 2 * rent);
    ServerTimeManager::OffsetTimeByDay(1 - 10.f / 86'400);
    RunFor(1.1f);
    EXPECT_FALSE(Shown(screen->rentalsTilesList.at(0)->collectButton));
    RunFor(10);
    EXPECT_TRUE(Shown(screen->rentalsTilesList.at(0)->collectButton));
}

/// A clock turned back past the last collection makes the blips say a rent is due, while the tile keeps counting
/// down and pays only at its end.
TEST_F(CarRentalsTest, AClockEarlierThanTheLastCollectionLightsTheBlipButTheTileStillWaits) {
    OpenScreen();
    EXPECT_TRUE(CarRentalUIHandler::AnyClaimsAvailable()) << "the starting car has never paid";
    CarRentItem& first = *screen->rentalsTilesList.at(0);
    const std::string key = first._key;
    first.Collect();
    RunFrames(2);
    EXPECT_FALSE(CarRentalUIHandler::AnyClaimsAvailable());
    prefs::SetString(key, std::to_string(std::stoll(prefs::GetString(key)) + 2 * 3'600'000));
    EXPECT_TRUE(CarRentalUIHandler::AnyClaimsAvailable());
    RunFor(1.1f);
    EXPECT_FALSE(Shown(screen->rentalsTilesList.at(0)->collectButton));
    const int coins = Coins();
    screen->rentalsTilesList.at(0)->Collect();
    EXPECT_EQ(Coins(), coins);
}

/// A stored collection time that is no time, or that no clock gave, makes the rent due rather than stopping the
/// screen or holding the rent for ever; its collection pays once and stores a sound time.
TEST_F(CarRentalsTest, AnUnreadableCollectionTimeMakesTheRentDueAndIsMendedByTheCollection) {
    OpenScreen();
    const std::string key = screen->rentalsTilesList.at(0)->_key;
    const int64_t later = ServerTimeManager::NOW() + 25 * 3'600'000LL;
    const std::vector<std::string> texts = {
        "soon", "", "12abc", "99999999999999999999", "9223372036854775807", "-1", std::to_string(later)};
    for (const std::string& stored : texts) {
        SCOPED_TRACE(stored);
        prefs::SetString(key, stored);
        EXPECT_TRUE(CarRentalUIHandler::AnyClaimsAvailable());
        OpenScreen();
        CarRentItem& tile = *screen->rentalsTilesList.at(0);
        EXPECT_TRUE(Shown(tile.collectButton));
        const int coins = Coins();
        // The screen may build its tiles again after a collection: the rent is read before.
        const int rent = tile.carRentalData.rentAmount;
        tile.Collect();
        tile.Collect();
        RunFrames(2);
        EXPECT_EQ(Coins(), coins + rent) << "paid once";
        EXPECT_FALSE(CarRentalUIHandler::AnyClaimsAvailable());
        EXPECT_NE(prefs::GetString(key), stored);
    }
}

/// A rental car bought elsewhere while the screen was hidden (the garage keeps its rentals tab made) shows as owned
/// when the screen comes back, so its old buy button cannot take the price a second time.
TEST_F(CarRentalsTest, ShownAgainTheTilesFollowACarBoughtMeanwhile) {
    OpenScreen();
    const std::string car = screen->rentalsTilesList.at(1)->carRentalData.carName;
    ASSERT_TRUE(Shown(Tile(car).buyPanel));
    screen->Self().SetActive(false);
    // As the garage's purchase does.
    VNLGameConstants::UnlockCar(car);
    CarDynamicData::carDynamicData->GetCarProperties(car)->_IsCarUnlocked = true;
    screen->Self().SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Tile(car).carRentalData.isUnLocked);
    EXPECT_FALSE(Shown(Tile(car).buyPanel));
}

/// The total of rents grows by each rent and its counter follows at once.
TEST_F(CarRentalsTest, TheEarningsCounterFollowsEveryRent) {
    OpenScreen();
    const int before = CarRentalUIHandler::TotalRentalEarnings();
    CarRentItem& first = *screen->rentalsTilesList.at(0);
    first.carRentalData.rentAmount = 100;
    first.Collect();
    ServerTimeManager::OffsetTimeByDay(1);
    RunFor(1.1f);
    CarRentItem& again = *screen->rentalsTilesList.at(0);
    again.carRentalData.rentAmount = 250;
    again.Collect();
    EXPECT_EQ(CarRentalUIHandler::TotalRentalEarnings(), before + 350);
    const auto* counter = FindComponents<RentEarningsCounter>().front();
    EXPECT_EQ(counter->text->text, std::to_string(before + 350));
}

/// The tutorial: page 1, its button to page 2 with only the first tile usable, the first collection to page 3 for
/// 5 s, then the list. The display reports are first-time ones until the screen has been closed once.
TEST_F(CarRentalsTest, TheTutorialLeadsToTheFirstCollectionAndClosingEndsTheFirstTimeReports) {
    VNLGameConstants::Ftue_carRentals.Set(0);
    OpenScreen();
    EXPECT_TRUE(Shown(screen->tutorialPage1));
    EXPECT_FALSE(Shown(screen->listView));
    EXPECT_EQ(CountSent("display_investment_popup"), 0u);
    EXPECT_GE(CountSent("display_ftue_investment_popup"), 1u);

    Tap("lets_start");
    EXPECT_EQ(VNLGameConstants::Ftue_carRentals.Get(), 1);
    EXPECT_TRUE(Shown(screen->tutorialPage2));
    ASSERT_GE(screen->rentalsTilesList.size(), 2u);
    const ui::Group* locked = screen->rentalsTilesList.at(1)->Self().Get<ui::Group>();
    ASSERT_TRUE(locked);
    EXPECT_FLOAT_EQ(locked->alpha, 0.25f);
    EXPECT_FALSE(locked->interactable);
    EXPECT_FALSE(ui::FindTappable("buy")) << "only the first tile takes a tap";

    // Page 2 reports "lets_start" each time the screen lays it out: after the tap, and when the screen is made
    // again on that step; showing the same screen again only refreshes its tiles.
    const auto letsStart = [] {
        size_t count = 0;
        for (const auto& event : services::Analytics().Sent("display_ftue_investment_popup"))
            for (const auto& parameter : event.parameters)
                if (parameter.name == "button_name" && parameter.value == services::AnalyticsValue("lets_start"))
                    ++count;
        return count;
    };
    EXPECT_EQ(letsStart(), 1u);
    screen->Self().SetActive(false);
    screen->Self().SetActive(true);
    RunFor(0.3f);
    EXPECT_EQ(letsStart(), 1u) << "shown again";
    OpenScreen();
    EXPECT_TRUE(Shown(screen->tutorialPage2));
    EXPECT_EQ(letsStart(), 2u) << "made again";

    Tap("collect");
    EXPECT_EQ(VNLGameConstants::Ftue_carRentals.Get(), 2);
    EXPECT_TRUE(Shown(screen->tutorialPage3));
    const ui::Entrance* slide = screen->scrollPanel->Get<ui::Entrance>();
    ASSERT_TRUE(slide) << "page 3 slides the list in";
    EXPECT_FLOAT_EQ(slide->delay, 1);
    EXPECT_FLOAT_EQ(slide->duration, 1);
    RunFor(5.2f);
    EXPECT_EQ(VNLGameConstants::Ftue_carRentals.Get(), 3);
    EXPECT_FALSE(screen->scrollPanel->Get<ui::Entrance>()) << "the list shown again must not slide in again";
    EXPECT_FALSE(Shown(screen->tutorialPage3));
    EXPECT_TRUE(ui::FindTappable("buy"));

    screen->Close();
    EXPECT_EQ(VNLGameConstants::Ftue_carRentals_popup.Get(), 1);
    screen->Self().SetActive(false);
    screen->Self().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(CountSent("display_investment_popup"), 1u);
    EXPECT_NE(LastSent("display_investment_popup").find("action='shown'"), std::string::npos);
}

}  // namespace

namespace {

/// The English rent line shows the coin before the rent; another language words the rent alone.
TEST_F(CarRentalsTest, TheRentLineCarriesTheCoinOnlyInEnglish) {
    OpenScreen();
    const CarRentItem& first = *screen->rentalsTilesList.front();
    const std::string rent = std::to_string(first.carRentalData.rentAmount);
    EXPECT_NE(first.richRentText->text.find(CarRentalUIHandler::kCoinToken), std::string::npos);
    EXPECT_NE(first.richRentText->text.find(rent), std::string::npos);
    ASSERT_TRUE(localisation::TrySetLanguage("French"));
    OpenScreen();
    const CarRentItem& french = *screen->rentalsTilesList.front();
    EXPECT_EQ(french.richRentText->text, "Rapporte " + rent + " par jour");
    localisation::TrySetLanguage(localisation::kEnglish);
}

}  // namespace
