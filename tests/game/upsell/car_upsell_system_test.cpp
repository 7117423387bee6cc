#include "game/upsell/car_upsell_system.h"
#include "engine/storage/prefs.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/dynamic_car_properties.h"
#include "game/core/constants/cars.h"
#include "support/services_test.h"

using namespace VNLGameConstants;
using Status = CarUpsellSystem::CarUpsellStatus;

namespace {

class CarUpsellSystemTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LaunchToEmptyScene();
        CurrentCar = "not_in_the_order";
        CarUpsellSystem::isCriticalCondition = false;
        for (const char* name : CarUpsellSystem::CarUpsellOrder) Dress(name, {});
    }

    struct Kind {
        bool owned = false, bundle = false, testDrive = false;
    };

    /// Makes the order's car owned or not, built in or still to be downloaded, and a test-drive car with levels left
    /// and no videos owed, or no test-drive car.
    static CarRecord Dress(const std::string& name, Kind kind) {
        const CarRecord car = CarDynamicData::Find(name);
        EXPECT_TRUE(car) << name;
        if (!car) return car;
        prefs::SetBool(KEY_ISCARUNLOCKED + name, kind.owned);
        car->_IsCarUnlocked = kind.owned;
        car->isAssetBundle = kind.bundle;
        car->_IsTestDrive = kind.testDrive;
        prefs::SetInt(name + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, 0);
        prefs::SetInt(name + KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT, 2);
        return car;
    }

    static const char* At(int position) { return CarUpsellSystem::CarUpsellOrder.at(static_cast<size_t>(position)); }
};

// A showing moves on by one car unless the player showed interest; a locked test-drive car with levels left moves the
// state to TEST_DRIVE, and every state step clears the interaction flag.
TEST_F(CarUpsellSystemTest, TheFirstShowingOffersTheOrdersFirstCarAndEachShowingMovesOn) {
    EXPECT_EQ(CarUpsellSystem::CarUpsellOrderCounter(), -1);
    EXPECT_EQ(CarUpsellSystem::CarUpsellState(), Status::RESET);
    const CarRecord first = Dress(At(0), {.testDrive = true});

    CarUpsellSystem::UpdateCarUpsellState();
    EXPECT_EQ(CarUpsellSystem::CarUpsellOrderCounter(), 0);
    EXPECT_EQ(CarUpsellSystem::GetCarToShow(), "Lambo_Hurracan");
    CarUpsellSystem::isInteracted = true;
    CarUpsellSystem::Car_UpsellState_UpsellCounter_UpdateLogic(first.get());
    EXPECT_EQ(CarUpsellSystem::CarUpsellState(), Status::TEST_DRIVE);
    EXPECT_FALSE(CarUpsellSystem::isInteracted);

    CarUpsellSystem::UpdateCarUpsellState();
    EXPECT_EQ(CarUpsellSystem::CarUpsellOrderCounter(), 1);
    EXPECT_EQ(CarUpsellSystem::PrevCarUpsellState(), Status::TEST_DRIVE);
    EXPECT_EQ(CarUpsellSystem::CarUpsellState(), Status::RESET);

    CarUpsellSystem::isInterestShownInCarUpsell = true;
    CarUpsellSystem::UpdateCarUpsellState();
    EXPECT_EQ(CarUpsellSystem::CarUpsellOrderCounter(), 1) << "the car the player liked is kept";

    CarUpsellSystem::CarUpsellOrderCounter(13);
    CarUpsellSystem::isInterestShownInCarUpsell = false;
    CarUpsellSystem::UpdateCarUpsellState();
    EXPECT_EQ(CarUpsellSystem::CarUpsellOrderCounter(), 0) << "the order wraps";
}

TEST_F(CarUpsellSystemTest, EachStateStepFollowsItsTable) {
    const CarRecord plain = Dress(At(3), {});
    const CarRecord testDrive = Dress(At(4), {.testDrive = true});
    const struct {
        Status before;
        const _DynamicCarProperties* car;
        Status after;
    } cases[] = {{Status::TEST_DRIVE, testDrive.get(), Status::RESET},
                 {Status::RESET, testDrive.get(), Status::TEST_DRIVE},
                 {Status::RESET, plain.get(), Status::RESET},
                 {Status::VIDEO, plain.get(), Status::IAP_COINS},
                 {Status::IAP_COINS, plain.get(), Status::MAX},
                 {Status::NONE, testDrive.get(), Status::NONE},
                 {Status::MAX, plain.get(), Status::MAX}};
    for (const auto& c : cases) {
        CarUpsellSystem::CarUpsellState(c.before);
        CarUpsellSystem::Car_UpsellState_UpsellCounter_UpdateLogic(c.car);
        EXPECT_EQ(CarUpsellSystem::CarUpsellState(), c.after) << static_cast<int>(c.before) << " " << c.car->_CarName;
    }
}

// Still to download, the player's own current car, or owned: each is passed over, and the search wraps to the start.
TEST_F(CarUpsellSystemTest, TheSearchPassesOverCarsItCannotOfferAndWrapsToTheStart) {
    Dress(At(11), {.bundle = true});
    Dress(At(12), {.owned = true});
    CurrentCar = At(12);
    Dress(At(13), {.owned = true});
    CarUpsellSystem::CarUpsellOrderCounter(11);
    CarUpsellSystem::isInterestShownInCarUpsell = true;
    EXPECT_EQ(CarUpsellSystem::GetCarToShow(), "Lambo_Hurracan");
    EXPECT_EQ(CarUpsellSystem::CarUpsellOrderCounter(), 0);
    EXPECT_EQ(CarUpsellSystem::CarUpsellState(), Status::RESET);
    EXPECT_FALSE(CarUpsellSystem::isInterestShownInCarUpsell) << "a car passed over clears the interest";
    EXPECT_FALSE(CarUpsellSystem::isCriticalCondition);
}

// With more than twelve built-in cars owned and nothing downloaded, an owned car is shown, and its state step moves
// the order on with NONE.
TEST_F(CarUpsellSystemTest, NearlyEveryCarOwnedShowsAnOwnedCarAndMovesOn) {
    int owned = 0;
    for (const CarRecord& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        if (car && !car->isAssetBundle && owned < 13) {
            prefs::SetBool(KEY_ISCARUNLOCKED + car->_CarName, true);
            ++owned;
        }
    }
    ASSERT_EQ(owned, 13);
    const CarRecord shown = Dress(At(5), {.owned = true});
    CarUpsellSystem::CarUpsellOrderCounter(5);
    EXPECT_EQ(CarUpsellSystem::GetCarToShow(), At(5));
    EXPECT_TRUE(CarUpsellSystem::isCriticalCondition);
    CarUpsellSystem::Car_UpsellState_UpsellCounter_UpdateLogic(shown.get());
    EXPECT_EQ(CarUpsellSystem::CarUpsellOrderCounter(), 6);
    EXPECT_EQ(CarUpsellSystem::CarUpsellState(), Status::NONE);
}

// Nothing of the order can be offered: one turn and the search ends where it began, with a car the screen can show.
TEST_F(CarUpsellSystemTest, ASearchWithNothingToOfferEndsAfterOneTurn) {
    for (int position = 0; position < 14; ++position) Dress(At(position), {.bundle = true});
    CarUpsellSystem::CarUpsellOrderCounter(4);
    EXPECT_EQ(CarUpsellSystem::GetCarToShow(), At(4));
    EXPECT_EQ(CarUpsellSystem::CarUpsellOrderCounter(), 4);
    EXPECT_FALSE(CarUpsellSystem::isCriticalCondition);
}

}  // namespace
