#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/property/rentals/car_rentals_garage_handler.h"
#include "services/services.h"
#include "support/services_test.h"

namespace {

/// The garage of a returning player, on the muscle cars: the starting car and another rental car not yet owned among
/// cars that are not for rent.
class GarageRentalsTest : public ServicesTest {
protected:
    void SetUp() override {
        prefs::SetInt("ftueIntroOver", 1);
        Launch();
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
        scenes::Load(VNLGameConstants::sceneNameGarage);
        ASSERT_TRUE(RunUntil([] { return BaseGarage::_inst && BaseGarage::_inst->CarOnShow(); }, 10));
        Garage().SetCarCategory("MUSCLE", 0, true);
        RunFor(1);
        ASSERT_TRUE(Rentals());
    }

    static BaseGarage& Garage() { return *BaseGarage::_inst; }
    static CarRentalsGarageHandler* Rentals() { return CarRentalsGarageHandler::Instance(); }
    static CarRentalsGaragePopup& Popup() { return *Rentals()->carRantalsPrefab; }
    static std::string OnShow() { return Garage().CarOnShow() ? Garage().CarOnShow()->_CarName : ""; }
    static bool ButtonShown() { return Rentals()->rentalButton->IsActiveSelf(); }
    static bool Shown(const Ref<Object>& part) { return part && part->IsActive(); }

    /// Browses the category to the car of that name.
    static void ShowCar(const std::string& name) {
        for (size_t step = 0; step <= Garage().LocalGarageOrder.size() && OnShow() != name; ++step) {
            Garage()._Next();
            RunFor(0.5f);
        }
        ASSERT_EQ(OnShow(), name);
    }
};

/// The rental button shows exactly for the rental cars, with the car's daily rent and what it means for that car: one
/// to buy and rent out, or one already rented out. Its hand never stays over a car that is not a rental car.
TEST_F(GarageRentalsTest, TheRentalButtonShowsARentalCarsDailyRent) {
    const std::shared_ptr<RentalData> rents = RentalData::Load();
    int rentalCarsSeen = 0, othersSeen = 0;
    for (size_t step = 0; step < Garage().LocalGarageOrder.size(); ++step) {
        const std::string car = OnShow();
        SCOPED_TRACE(car);
        const CarRent* rent = rents->Find(car);
        EXPECT_EQ(ButtonShown(), rent != nullptr);
        if (rent) {
            EXPECT_EQ(Rentals()->rentText->text, std::to_string(rent->rent) + " a day");
            const bool owned = CarDynamicData::Find(car)->_IsCarUnlocked;
            EXPECT_EQ(Rentals()->rentCoinImageText->text, owned ? "Rented out" : "Buy it and rent it out");
            ++rentalCarsSeen;
        } else {
            EXPECT_FALSE(Rentals()->infoHand->IsActiveSelf());
            ++othersSeen;
        }
        Garage()._Next();
        RunFor(0.5f);
    }
    EXPECT_GE(rentalCarsSeen, 2);
    EXPECT_GE(othersSeen, 1);
}

/// Opened from the button, the popup of a car not owned shows its price and reports "earn_rent_daily", the first
/// time also as first-time. Bought from it, the car's popup comes back half a second later in its just-bought look
/// and reports "car_unlock_coins", this time without a first-time twin.
TEST_F(GarageRentalsTest, BuyingARentalCarBringsThePopupBackInItsJustBoughtLook) {
    ShowCar("hm_mus_005");
    ScoreManager::UpdateCoinBalance(5000, ConsumableChangeType::None);
    ASSERT_TRUE(Rentals()->infoHand->IsActiveSelf()) << "the hand points at a rental car not yet owned";
    Rentals()->ShowGarageRentalsPopup();
    RunFrames(2);
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(Shown(Popup().lockContent) && Shown(Popup().buyButton));
    EXPECT_FALSE(Shown(Popup().unlockContent) || Shown(Popup().readyContent));
    EXPECT_NE(LastSent("display_car_rental_business").find("button_name='earn_rent_daily'"), std::string::npos);
    EXPECT_EQ(CountSent("display_ftue_car_rental_business"), 1u);
    EXPECT_FALSE(Rentals()->infoHand->IsActiveSelf());
    EXPECT_FALSE(VNLGameConstants::isLockedHandFtue.Get());
    EXPECT_TRUE(VNLGameConstants::isUnlockedHandFtue.Get()) << "the owned cars' hand is a hint of its own";

    // The buy button asks first, with the price on the button that buys; "no" spends nothing.
    const int coins = ScoreManager::GetCoinBalance();
    Popup().AskToBuy();
    EXPECT_TRUE(Shown(Popup().confirmButtons));
    EXPECT_FALSE(Shown(Popup().buyButton));
    EXPECT_EQ(Popup().confirmText->text, "Buy for 1950");
    Popup().CancelBuy();
    EXPECT_FALSE(Shown(Popup().confirmButtons));
    EXPECT_TRUE(Shown(Popup().buyButton));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    EXPECT_FALSE(CarDynamicData::Find("hm_mus_005")->_IsCarUnlocked);

    Popup().AskToBuy();
    Popup().BuyThisCar();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins - 1950);
    RunFor(0.3f);
    EXPECT_FALSE(Popup().IsOpen());
    RunFor(0.5f);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(Shown(Popup().unlockContent) && Shown(Popup().driveButton));
    EXPECT_FALSE(Shown(Popup().lockContent) || Shown(Popup().readyContent) || Shown(Popup().readyHeader));
    EXPECT_NE(LastSent("display_car_rental_business").find("button_name='car_unlock_coins'"), std::string::npos);
    EXPECT_EQ(CountSent("display_ftue_car_rental_business"), 2u) << "the buy tap's own first-time twin, no other";

    // Opened again later, an owned car's popup offers to drive on or to earn in the open world.
    Popup().Close();
    Rentals()->ShowGarageRentalsPopup();
    RunFrames(2);
    EXPECT_TRUE(Shown(Popup().readyContent) && Shown(Popup().readyButtons) && Shown(Popup().readyHeader));
    EXPECT_FALSE(Shown(Popup().driveButton) || Shown(Popup().unlockContent));
}

/// Position of the last event of that name among everything sent, or -1.
int LastPosition(std::string_view name) {
    const auto& sent = services::Analytics().Sent();
    for (int i = static_cast<int>(sent.size()) - 1; i >= 0; --i)
        if (sent[i].name == name) return i;
    return -1;
}

/// The buy and visit-open-world taps are reported after the garage's own step, so the tap follows the purchase's
/// "car_unlock" and the selection's "car_select", and names the chapter mode the step left behind, in lower case.
TEST_F(GarageRentalsTest, ThePopupsTapsAreReportedAfterTheGaragesStep) {
    ShowCar("hm_mus_005");
    ScoreManager::UpdateCoinBalance(5000, ConsumableChangeType::None);
    VNLGameConstants::curMode = ChapterMode::NIGHT;
    const struct {
        std::string button, garageEvent, mode;
        void (CarRentalsGaragePopup::*tap)();
    } cases[] = {
        {"catalog_rental_unlock_car", "car_unlock", "night", &CarRentalsGaragePopup::BuyThisCar},
        {"catalog_rental_visit_open_world", "car_select", "free", &CarRentalsGaragePopup::VisitOpenWorld},
    };
    for (const auto& [button, garageEvent, mode, tap] : cases) {
        SCOPED_TRACE(button);
        Rentals()->ShowGarageRentalsPopup();
        RunFrames(2);
        const int before = LastPosition(garageEvent);
        (Popup().*tap)();
        const int step = LastPosition(garageEvent), report = LastPosition("display_car_rental_business");
        EXPECT_GT(step, before) << "the garage's step ran";
        EXPECT_GT(report, step);
        const std::string tapped = LastSent("display_car_rental_business");
        EXPECT_NE(tapped.find("button_name='" + button + "'"), std::string::npos) << tapped;
        EXPECT_NE(tapped.find("content_name='" + mode + "'"), std::string::npos) << tapped;
        EXPECT_EQ(VNLGameConstants::levelFromSource, button);
        RunFor(1);
    }
}

/// With too few coins the not-enough popup opens over the rental popup, which stays in its locked look.
TEST_F(GarageRentalsTest, TooFewCoinsKeepThePopupLocked) {
    ShowCar("hm_mus_005");
    ScoreManager::UpdateCoinBalance(-ScoreManager::GetCoinBalance(), ConsumableChangeType::None);
    Rentals()->ShowGarageRentalsPopup();
    RunFrames(2);
    Popup().BuyThisCar();
    RunFor(1);
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(Shown(Popup().lockContent) && Shown(Popup().buyButton));
    EXPECT_FALSE(CarDynamicData::Find("hm_mus_005")->_IsCarUnlocked);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
}

/// The back key closes the popup before it leaves the garage, and the garage's screen comes back with it.
TEST_F(GarageRentalsTest, TheBackKeyClosesThePopupFirst) {
    Rentals()->ShowGarageRentalsPopup();
    RunFrames(2);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_FALSE(Rentals()->otherCanvases.front()->IsActiveSelf());
    EXPECT_TRUE(Rentals()->CloseOpenPopup());
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_TRUE(Rentals()->otherCanvases.front()->IsActiveSelf());
    EXPECT_FALSE(Rentals()->CloseOpenPopup());
}

}  // namespace
