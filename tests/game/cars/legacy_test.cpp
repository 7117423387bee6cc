/*
 * Puts garage, offer and turntable components on fresh objects in the launched game, runs frames
 * and reads back their fields, their objects' active state and the static state they change. Put
 * is the usual path: fields are filled while the object is inactive, then the object is switched
 * on and given one frame to start. Counters, stored preferences, coins and the kept offer document
 * are shared state, so tests set them first and the order of steps within a test matters. The
 * tests that need a lasting offer manager keep it inactive and call its methods directly.
 */
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/catalogue/vnl_handle_text_file.h"
#include "game/cars/garage/car_type_data.h"
#include "game/cars/garage/garage_state.h"
#include "game/cars/garage/showroom/garage_turntable.h"
#include "game/cars/legacy/car_and_level_unlock_manager.h"
#include "game/cars/legacy/featured_car_manager.h"
#include "game/cars/legacy/featured_car_popup.h"
#include "game/cars/legacy/new_car_unlocked.h"
#include "game/cars/legacy/showroom_pieces.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"
#include "game/core/score_manager.h"
#include "game/vehicle/cars.h"
#include "support/services_test.h"

namespace {

/// Older showroom pieces that no scene holds, each put on an object of an empty scene of the running game.
class LegacyTest : public ServicesTest {
protected:
    // Tests below index the car list directly, so construction waits, within a limit, until the
    // list exists and has cars. A timeout is recorded by EXPECT and the test body still runs,
    // because the ASSERT macros return from the function and cannot be used in a constructor.
    LegacyTest() {
        LaunchToEmptyScene();
        EXPECT_TRUE(RunUntil([] { return CarDynamicData::carDynamicData && CarDynamicData::maxCarCount > 0; }, 10));
    }

    // setUp runs while the object is inactive, so a component's enable and start steps already see
    // the fields it filled. An empty setUp is skipped, since calling an empty std::function
    // throws. The object owns the returned component: the reference is of no use once the
    // component has removed itself, as the offer manager does.
    template <class Piece>
    static Piece& Put(const std::function<void(Object&, Piece&)>& setUp = {}) {
        Object& object = Object::Create("Piece").SetActive(false);
        Piece& piece = object.Add<Piece>();
        if (setUp) setUp(object, piece);
        object.SetActive(true);
        RunFrames(1);
        return piece;
    }

    /// The new-car screen with its two popups, its car stand and its coins line.
    static NewCarUnlocked& PutNewCarScreen() {
        // The children are linked before the screen is switched on, so its start step finds the
        // popups, the stand and the coins line in place. Both popups begin hidden.
        return Put<NewCarUnlocked>([](Object& object, NewCarUnlocked& made) {
            made.popup1 = object.AddChild("popup1").SetActive(false);
            made.popup2 = object.AddChild("popup2").SetActive(false);
            made.CarPos_Ros = object.AddChild("stand");
            made.NewCarCoinsText = object.AddChild("coins").Add<ui::Text>();
        });
    }
};

TEST_F(LegacyTest, StarThresholdsAnswerTheNearestBelowAndAbove) {
    CarAndLevelUnlockManager& manager = Put<CarAndLevelUnlockManager>([](Object&, CarAndLevelUnlockManager& made) {
        made.carStars = {0, 3, 8, 12};
    });
    struct Case {
        int stars, lower, higher;
    };
    // The lower answer includes an exact match and the higher one does not: 5 lies between 3 and
    // 8, while 0 gives 0 and 3. At 12, the last threshold, nothing is higher and the answer is
    // 10000.
    for (const Case& test : {Case{5, 3, 8}, Case{12, 12, 10000}, Case{0, 0, 3}, Case{2, 0, 3}}) {
        EXPECT_EQ(manager.GetNextLowerStars(test.stars), test.lower) << test.stars;
        EXPECT_EQ(manager.GetNextHigherStars(test.stars), test.higher) << test.stars;
    }
    EXPECT_EQ(manager.GetLatestUnlockedCar2(), 0);
}

TEST_F(LegacyTest, CameraDataWithoutAnAssetFramesTheGarageAndInitKeepsTheDistances) {
    CarTypeData data;
    EXPECT_EQ(data._camTargetPositon, Vec3(-0.43f, -2.06f, -11.95f));
    EXPECT_EQ(data._garageFOV, 45);
    // These values differ from the ones Init writes, so the checks can tell the three fields it
    // resets (45, -0.5 and 1.3) from the three that keep their 1.
    data._distance = data._characterdistance = data._characteryawangle = 1;
    data._garageFOV = data._pitchAngle = data._height = 2;
    data.Init();
    EXPECT_EQ(data._garageFOV, 45);
    EXPECT_EQ(data._pitchAngle, -0.5f);
    EXPECT_EQ(data._height, 1.3f);
    EXPECT_EQ(data._distance, 1);
    EXPECT_EQ(data._characterdistance, 1);
    EXPECT_EQ(data._characteryawangle, 1);
}

TEST_F(LegacyTest, MarksShowOnceASessionAndLockedCarPicturesOnlyWhileLocked) {
    // The session number and the display count are static and outlive the objects, so both are set
    // to make the first blip below the first of session 7. The second blip finds that session used
    // up, and raising the number to 8 lets one show again.
    VNLGameConstants::SessionCounter = 7;
    GarageBlip::displayCount = 0;
    EXPECT_TRUE(Put<GarageBlip>().Self().IsActive()) << "the first to start in a session";
    EXPECT_FALSE(Put<GarageBlip>().Self().IsActive());
    VNLGameConstants::SessionCounter = 8;
    EXPECT_TRUE(Put<GarageBlip>().Self().IsActive()) << "a new session";

    VNLGameConstants::UnlockCar("hm_mus_001");
    // The picture of the car unlocked above must go, and the picture of the car left locked must
    // stay.
    for (const bool owned : {false, true}) {
        const std::string car = owned ? "hm_mus_001" : "hm_mus_004";
        EXPECT_EQ(
            Put<DestroyCarImage>([&car](Object&, DestroyCarImage& made) { made.carName = car; }).Self().IsActive(),
            !owned)
            << car;
    }
}

TEST_F(LegacyTest, TheStarsLabelShowsItsNumberUntilTheFourthCarIsOwned) {
    // Each call builds a new badge with its text as the first child, which is where the checks
    // look for the number.
    const auto label = [](bool isLambo) -> StarsRequired& {
        return Put<StarsRequired>([isLambo](Object& object, StarsRequired& made) {
            object.AddChild("count").Add<ui::Text>();
            made.starsRequiredForThisCar = 42;
            made.isLamboStars = isLambo;
        });
    };
    EXPECT_EQ(label(true).Self().Child(0).Require<ui::Text>().text, "42");
    prefs::SetInt("car4", 1);
    EXPECT_FALSE(label(true).Self().IsActive());
    // With the fourth car owned, only a badge marked isLamboStars hides; an unmarked one stays.
    EXPECT_TRUE(label(false).Self().IsActive());

    // Its start runs the enable step again: a badge enabled before the fourth car was owned and started after it goes.
    prefs::SetInt("car4", 0);
    // Put cannot be used here: it switches the object on and runs the frame in one go, leaving no
    // moment to change the preference between the enable step and the start step. No star number
    // is set, so the label reads 0.
    Object& late = Object::Create("Late").SetActive(false);
    late.AddChild("count").Add<ui::Text>();
    late.Add<StarsRequired>().isLamboStars = true;
    late.SetActive(true);
    prefs::SetInt("car4", 1);
    RunFrames(1);
    EXPECT_EQ(late.Child(0).Require<ui::Text>().text, "0");
    EXPECT_FALSE(late.IsActive());
}

TEST_F(LegacyTest, TheNewCarBlipNeedsItsSwitchAndTheOfferManagerLeavesAtOnce) {
    GarageButtons& buttons = Put<GarageButtons>();
    EXPECT_FALSE(buttons.SpawnerBlip) << "nothing sets the switch";

    Put<FeaturedCarManager>();
    RunFrames(2);
    EXPECT_FALSE(FindComponent<FeaturedCarManager>());
    // With no manager left in the scene the question can still be asked, and the answer is no for
    // each name on the list.
    for (const std::string& car : FeaturedCarManager::carNameListToShow)
        EXPECT_FALSE(FeaturedCarManager::IsThisFeaturedcar(car)) << car;
}

TEST_F(LegacyTest, OffersComeFromTheKeptDocumentElseFromTheBuiltInListAndABadDocumentChangesNothing) {
    // Held inactive: an active manager removes itself at once.
    FeaturedCarManager& manager = Object::Create("offers").SetActive(false).Add<FeaturedCarManager>();
    // The name Shark marks the built-in list, so the name found after loading tells which source
    // was used.
    manager.featuredCarConfig.featuredCarsData = {{"Shark", 20, 800}};
    const std::string kept = R"({"carData":[{"carName":"hm_sed_001","discountPercentage":30,"discountPrice":700}]})";
    const struct {
        // Empty text, text that is not JSON and a carData of the wrong type all fall back to the
        // built-in list. The good document comes last because the checks after the loop rely on
        // its being both loaded and on disk.
        std::string file;
        std::string wanted;
    } cases[] = {{"", "Shark"}, {"not json", "Shark"}, {R"({"carData":7})", "Shark"}, {kept, "hm_sed_001"}};
    for (const auto& [file, wanted] : cases) {
        ASSERT_TRUE(VNLHandleTextFile::WriteFile("FeaturedCarData.json", file));
        // Emptied before each load, so that an entry from the pass before cannot pass for a fresh
        // one.
        manager.featuredCarsData.clear();
        manager.LoadData();
        ASSERT_EQ(manager.featuredCarsData.size(), 1u) << file;
        EXPECT_EQ(manager.featuredCarsData[0].carName, wanted) << file;
    }

    // This is valid JSON but an array with no carData, so both the loaded list and the file must
    // stay as the last case left them.
    manager.Init("[]");
    EXPECT_EQ(manager.featuredCarsData[0].carName, "hm_sed_001") << "a document that does not read is ignored";
    EXPECT_EQ(VNLHandleTextFile::ReadFile("FeaturedCarData.json"), kept) << "and not kept";

    FeaturedCarManager::FeaturedCarDataString = kept;
    manager.featuredCarsData.clear();
    manager.LoadData();
    EXPECT_TRUE(manager.featuredCarsData.empty()) << "a handed-over document leaves loading alone";
}

TEST_F(LegacyTest, AnOfferShowsTwiceARunCountingEveryAskingAndItsDriveToFreeDriveKeepsTheRentalFlag) {
    // Held inactive: an active manager removes itself at once.
    FeaturedCarManager& manager = Object::Create("offers").SetActive(false).Add<FeaturedCarManager>();
    Object& parent = Object::Create("popups");
    const std::string today = FeaturedCarManager::carNameListToShow.at(0);
    ASSERT_FALSE(VNLGameConstants::IsCarUnlocked(today));
    // Both counters are static and are set back as at the start of a run; with the order counter
    // at 0, the offer in turn is the first name on the list.
    FeaturedCarManager::CarUpsellOrderCounter = 0;
    FeaturedCarManager::FeaturedCarShown = 0;

    // The only offer is for another car, so this asking raises the count from 0 to 1 without a
    // popup. It still uses up one of the two askings.
    manager.featuredCarsData = {{"Shark", 20, 800}};
    manager.ShowPopup(parent);
    EXPECT_EQ(FeaturedCarManager::FeaturedCarShown, 1) << "asked without an offer for today's car: counted, not shown";
    EXPECT_FALSE(manager.currentCarPopup);

    manager.featuredCarsData = {{today, 20, 800}};
    manager.ShowPopup(parent);
    EXPECT_EQ(FeaturedCarManager::FeaturedCarShown, 2);
    ASSERT_TRUE(manager.currentCarPopup) << "the second asking shows the offer";
    // Kept for comparison, to show that a third asking neither builds a new popup nor drops the
    // one on screen.
    const Ref<FeaturedCarPopup> popup = manager.currentCarPopup;
    manager.ShowPopup(parent);
    EXPECT_EQ(FeaturedCarManager::FeaturedCarShown, 2) << "no third showing in a run";
    EXPECT_EQ(manager.currentCarPopup.Get(), popup.Get());

    // The last chapter played decides where Drive goes. Free drive is set here, so the rental flag
    // must survive while the offered car becomes the current one.
    VNLGameConstants::LastPlayedChapter = ChapterMode::FREE;
    VNLGameConstants::GarageRentalDrive = true;
    popup->Drive();
    EXPECT_TRUE(VNLGameConstants::GarageRentalDrive) << "only the level route clears it";
    EXPECT_EQ(VNLGameConstants::CurrentCar.Get(), today);
}

TEST_F(LegacyTest, TheUnlockScreenOffersItsCarAndCyclesTwentyFiveModels) {
    NewCarUnlocked& screen = PutNewCarScreen();
    ASSERT_TRUE(screen.CarToDisplay);
    EXPECT_EQ(screen.CarToDisplay->LocalScale(), Vec3(0.3f));
    const std::vector<CarRecord>& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    // The search runs to the end, so the last match wins. If no car has number 0, the -1 becomes
    // index 0 in the check below.
    int lastOfNumberZero = -1;
    for (size_t i = 0; i < cars.size(); ++i) {
        if (cars[i]->_CarNumbInGarage == 0) lastOfNumberZero = static_cast<int>(i);
    }
    EXPECT_EQ(screen.CarNoToinstantiate, std::max(lastOfNumberZero, 0)) << "the last car of the stored number";
    // A car whose model is in a bundle shows none here.
    const auto shown = [&screen] {
        return screen.CarToDisplay ? screen.CarToDisplay->Require<Cars>().carName : std::string("none");
    };
    screen.ForceDisplayCar();
    RunFrames(1);
    const std::string first = shown();
    EXPECT_EQ(first, cars.at(0)->_CarName);
    // The call above showed the first model and these 24 bring the count to 25, so the next call
    // is the one that must wrap round.
    for (int step = 1; step < 25; ++step) screen.ForceDisplayCar();
    screen.ForceDisplayCar();
    RunFrames(1);
    EXPECT_EQ(shown(), first) << "the 26th shows the first again";
}

TEST_F(LegacyTest, TheNewCarScreenCanStartTheGameOverFromItsFirstScene) {
    NewCarUnlocked& screen = PutNewCarScreen();
    const std::string first = scenes::BuildList().at(0);
    // Not being loaded beforehand is what makes the later check prove that the coroutine loaded
    // the scene.
    ASSERT_FALSE(scenes::IsLoaded(first));
    screen.Start(screen.StartLevelDelayedMain());
    RunFrames(5);
    EXPECT_TRUE(scenes::IsLoaded(first)) << first;
}

// The screen sells its car for coins; a player who owns it already drives it without paying again.
TEST_F(LegacyTest, DriveNowChargesTheCoinPriceOnlyForACarNotYetOwned) {
    NewCarUnlocked& screen = PutNewCarScreen();
    const CarRecord& car = CarDynamicData::carDynamicData->SortedDynamicCars.at(screen.CarNoToinstantiate);
    ASSERT_FALSE(VNLGameConstants::IsCarUnlocked(car->_CarName)) << "the offered car starts locked";
    car->_CoinValue = 1250;
    // The balance covers the price twice, 2500 for a price of 1250, so the free second drive is
    // due to ownership and not to an empty wallet.
    ScoreManager::UpdateCoinBalance(car->_CoinValue * 2, ConsumableChangeType::EarnedCheat);
    const struct {
        const char* what;
        int charged;
    } cases[] = {{"locked: pays its price", car->_CoinValue}, {"owned: pays nothing", 0}};
    // The order matters: the first pass buys the car, and the second finds it owned.
    for (const auto& [what, charged] : cases) {
        const int before = ScoreManager::GetCoinBalance();
        screen.DriveNow();
        EXPECT_EQ(before - ScoreManager::GetCoinBalance(), charged) << what;
        EXPECT_TRUE(VNLGameConstants::IsCarUnlocked(car->_CarName)) << what;
    }
}

// A body on the turntable's object turns with the finger only: the physics may not spin it.
TEST_F(LegacyTest, TheTurntableFreezesTheRotationOfABodyOnItsObject) {
    Object& base = Object::Create("Base");
    Body* body = nullptr;
    Put<GarageTurntable>([&](Object& object, GarageTurntable& piece) {
        piece.garageBaseObject = base;
        // The body sits on the turntable's own object, not on the base, and is added before the
        // object is switched on so that the turntable can find it when it starts.
        body = &object.Add<Body>();
    });
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->freezeRotation);
}

// A finger turns the car only above the bottom fifth of the screen. Below it, the spin goes on as it was; a finger held
// still above it stops the car; let go, the spin fades.
TEST_F(LegacyTest, TheTurntableTurnsWithADragAboveTheBottomFifthOnly) {
    Object& base = Object::Create("Base");
    GarageTurntable& turntable =
        Put<GarageTurntable>([&](Object&, GarageTurntable& piece) { piece.garageBaseObject = base; });
    const float height = render::ScreenSize().y;
    // share is the height on the screen as a fraction from the bottom, so 0.5 is above the bottom
    // fifth and 0.1 is inside it; dx is the sideways movement since the last report.
    const auto touch = [height](float share, float dx) {
        return ui::Touch{.position = {100, height * share}, .delta = {dx, 0}};
    };

    turntable.Grab(touch(0.5f, 0));
    turntable.Drag(touch(0.5f, 100));
    RunFrames(1);
    EXPECT_FLOAT_EQ(turntable.spin, 0) << "the frame the finger comes down only marks where it is";
    turntable.Drag(touch(0.5f, 100));
    RunFrames(1);
    EXPECT_FLOAT_EQ(turntable.spin, 30) << "a fast drag is held to the most spin";

    // The drag goes the other way, so if it were counted the spin would leave 30. The growing
    // angle below shows that the car is still turning.
    turntable.Drag(touch(0.1f, -100));
    RunFrames(2);
    EXPECT_FLOAT_EQ(turntable.spin, 30) << "a finger in the bottom fifth changes nothing";
    const float turned = turntable.x;
    RunFrames(1);
    EXPECT_GT(turntable.x, turned);

    turntable.Drag(touch(0.5f, 0));
    RunFrames(1);
    EXPECT_FLOAT_EQ(turntable.spin, 0) << "a finger held still stops the car";

    // A drag of 5 gives a spin well below the limit, and three frames after letting go some of it
    // must be left, between 0 and 10. That remainder is what the next touch starts from.
    turntable.Drag(touch(0.5f, 5));
    RunFrames(1);
    turntable.LetGo();
    RunFrames(3);
    EXPECT_GT(turntable.spin, 0);
    EXPECT_LT(turntable.spin, 10);

    // The frame a finger comes down only marks where it is: the car turns on as it did, and stops the frame after.
    const float coasting = turntable.spin;
    turntable.Grab(touch(0.5f, 0));
    RunFrames(1);
    EXPECT_FLOAT_EQ(turntable.spin, coasting) << "the frame of the touch";
    RunFrames(1);
    EXPECT_FLOAT_EQ(turntable.spin, 0) << "the finger held still";
}

}  // namespace
