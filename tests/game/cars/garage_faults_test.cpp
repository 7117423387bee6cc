#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/dialog.h"
#include "engine/ui/inspect.h"
#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/remote/remote_state.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_state.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/cars/legacy/showroom_pieces.h"
#include "game/cars/links/customisation_link.h"
#include "game/cars/links/rewards_link.h"
#include "game/chapters/chapters_state.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/versions.h"
#include "game/core/score_manager.h"
#include "game/customisation/car_customisation.h"
#include "game/level/session/game_manager.h"
#include "game/store/store_names.h"
#include "support/services_test.h"

using namespace VNLGameConstants;

namespace {

/// The garage of a returning player, reached from the end of a lesson.
class GarageTest : public ServicesTest {
protected:
    void SetUp() override {
        prefs::SetInt("ftueIntroOver", 1);
        Launch();
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
    }

    /// Leaves what a finished lesson leaves behind, then opens the garage over it.
    static void OpenFromLessonEnd(int number, int next) {
        curMode = ChapterMode::SCOLVAR;
        auto& level = Object::Create("Level").SetActive(false).Add<GameManager>();
        level.thisLevelNumber = number;
        level.nextLevelNumber = next;
        GameManager::gameManager = level;
        GarageFromLevelEnd = true;
        Open();
    }

    static void Open() {
        scenes::Load(sceneNameGarage);
        ASSERT_TRUE(RunUntil([] { return BaseGarage::_inst && BaseGarage::_inst->CarOnShow(); }, 10));
        RunFor(1);
    }

    static BaseGarage& Garage() { return *BaseGarage::_inst; }

    /// Browses to the next locked car that still needs more than one of these videos, and returns its name.
    static std::string ShowVideoCar(int (_DynamicCarProperties::*left)() const) {
        for (size_t step = 0; step <= Garage().LocalGarageOrder.size(); ++step) {
            const BrowsedCar car = Garage().CarOnShow();
            if (car && !IsCarUnlocked(car->_CarName) && (*car.record.*left)() > 1) return car->_CarName;
            Garage()._Next();
            RunFor(0.5f);
        }
        return {};
    }
};

const CarRecord& RecordOf(const std::string& name) {
    for (const CarRecord& car : BaseGarage::_inst->LocalGarageOrder) {
        if (car->_CarName == name) return car;
    }
    static const CarRecord none;
    return none;
}

// The garage stays usable while a video plays: the reward goes to the car it was asked for, not to the one the player
// has browsed to meanwhile.
TEST_F(GarageTest, AVideoCountsForTheCarItWasAskedFor) {
    struct Case {
        const char* what;
        void (BaseGarage::*ask)();
        int (_DynamicCarProperties::*left)() const;
    };
    const Case cases[] = {
        {"unlock", &BaseGarage::WatchVideoToUnlockCar, &_DynamicCarProperties::UnlockVideosLeft},
        {"test drive", &BaseGarage::WatchVideoToTestDriveCar, &_DynamicCarProperties::TestDriveVideosLeft}};
    Open();
    Garage().SetCarCategory(EnumName(VehicleCategory::POPULAR), 0, true);
    RunFor(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string asked = ShowVideoCar(c.left);
        ASSERT_FALSE(asked.empty()) << "no car to watch videos for";
        const int askedLeft = (*RecordOf(asked).*c.left)();

        (Garage().*c.ask)();
        Garage()._Next();
        RunFor(1);
        const BrowsedCar shown = Garage().CarOnShow();
        ASSERT_TRUE(shown);
        ASSERT_NE(shown->_CarName, asked);
        const std::string other = shown->_CarName;
        const int otherLeft = (*shown.record.*c.left)();
        const int otherUnlockLeft = shown->UnlockVideosLeft();

        VNLAdHelper::OnRewardedVideoWatched.Raise(AdType::Rewarded_Video);
        RunFor(1);
        EXPECT_EQ((*RecordOf(asked).*c.left)(), askedLeft - 1);
        EXPECT_EQ((*RecordOf(other).*c.left)(), otherLeft);
        EXPECT_EQ(RecordOf(other)->UnlockVideosLeft(), otherUnlockLeft);
        EXPECT_FALSE(IsCarUnlocked(other));
        EXPECT_EQ(Garage().CarOnShow()->_CarName, other) << "the garage stays on the car browsed to";
        VNLAdHelper::ClearRewardedVideoSubscribers();
    }
}

// Back and drive from the end of a lesson go on to the next lesson, or play the last one again when there is none.
TEST_F(GarageTest, FromTheLastLessonTheGarageReplaysIt) {
    struct Case {
        const char* how;
        int next;
        const char* loads;
    };
    const Case cases[] = {
        {"back", 8, "Level_1_8"}, {"back", 0, "Level_1_7"}, {"drive", 8, "Level_1_8"}, {"drive", 0, "Level_1_7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.how << " with next " << c.next);
        prefs::SetInt("islevelunlocked_Level_1_8", 1);
        OpenFromLessonEnd(7, c.next);
        levelNo = "before";
        std::string(c.how) == "back" ? Garage().BackButtonPressed() : Garage().SelectCar();
        RunFrames(3);
        EXPECT_EQ(levelNo, c.loads);
        EXPECT_FALSE(GarageFromLevelEnd);
        ASSERT_TRUE(RunUntil([] { return !scenes::IsLoaded(sceneNameGarage); }, 10));
    }
}

// The car speaks for itself: its name stays hidden. Below it, every visitor reads how long a test drive lasts, unless
// it lasts one level.
TEST_F(GarageTest, TheNameStaysHiddenAndTheTestDriveBoxTellsHowLongALoanLasts) {
    ASSERT_TRUE(RunUntil([] { return isRemoteConfigDataReady; }));
    testDriveLevelsCount = 3;
    Open();
    const BaseGarageUIManager& hud = *BaseGarageUIManager::instance;
    const BrowsedCar car = Garage().CarOnShow();
    ASSERT_TRUE(IsCarUnlocked(car->_CarName)) << "an owned car, which no test drive is offered for";
    EXPECT_FALSE(hud.CarName->Self().IsActive());
    EXPECT_FALSE(ui::ShowsText(car->title));
    const Object& box = *hud.TestDriveInfoText->Self().Parent();
    EXPECT_TRUE(box.IsActive());
    EXPECT_EQ(hud.TestDriveInfoText->text, "TEST DRIVE THIS CAR FOR 3 LEVELS");

    testDriveLevelsCount = 1;
    BaseGarageUIManager::instance->UpdateVehicleDetails(car.record);
    EXPECT_FALSE(box.IsActive());
    EXPECT_EQ(hud.TestDriveInfoText->text, "TEST DRIVE THIS CAR FOR 1 LEVEL");
}

// A car that costs more coins than the player has stays locked, the wallet keeps what it holds, and the store tells
// how many are missing.
TEST_F(GarageTest, ACarThePlayerCannotAffordStaysLockedAndTheShortfallIsTold) {
    Open();
    const auto unaffordable = [](const BrowsedCar& car) {
        return car && !IsCarUnlocked(car->_CarName) && car->_UnlockByCoin &&
               car->_CoinValue > ScoreManager::GetCoinBalance();
    };
    for (size_t step = 0; step <= Garage().LocalGarageOrder.size() && !unaffordable(Garage().CarOnShow()); ++step) {
        Garage()._Next();
        RunFor(0.5f);
    }
    const BrowsedCar car = Garage().CarOnShow();
    ASSERT_TRUE(unaffordable(car)) << "a locked car sold for more coins than a new player has";
    const int balance = ScoreManager::GetCoinBalance();

    Garage().CoinPurchaseButton();
    RunFrames(2);
    // The not-enough popup tells the shortfall, as the number it is.
    EXPECT_TRUE(ui::ShowsText("Not enough coins"));
    EXPECT_TRUE(ui::ShowsText(Format("YOU NEED {0} MORE COINS", car->_CoinValue - balance)));
    EXPECT_FALSE(IsCarUnlocked(car->_CarName));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), balance);
}

// The rentals popup buys the car on show whatever it is: a car the player owns already costs nothing again.
TEST_F(GarageTest, ACarAlreadyOwnedIsNotPaidForAgain) {
    Open();
    Garage().SetCarCategory("POPULAR");
    RunFor(1);
    const auto soldForAll = [](const BrowsedCar& car) { return car && car->_UnlockByCoin && car->_CoinValue > 0; };
    for (size_t step = 0; step <= Garage().LocalGarageOrder.size() && !soldForAll(Garage().CarOnShow()); ++step) {
        Garage()._Next();
        RunFor(0.5f);
    }
    const BrowsedCar car = Garage().CarOnShow();
    ASSERT_TRUE(soldForAll(car)) << "a car sold for coins";
    UnlockCar(car->_CarName);
    ScoreManager::UpdateCoinBalance(car->_CoinValue * 2, ConsumableChangeType::EarnedCheat);
    const int coins = ScoreManager::GetCoinBalance();

    Garage().CoinPurchaseButton();
    RunFrames(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    EXPECT_EQ(ui::Dialog::ShownCount(), 0);
}

// The details follow each car: its place in the list, its health as lit bars and its top speed in miles an hour.
TEST_F(GarageTest, TheDetailsFollowTheCarOnShow) {
    Open();
    Garage().SetCarCategory("POPULAR");
    RunFor(1);
    const BaseGarageUIManager& hud = *BaseGarageUIManager::instance;
    const size_t count = Garage().LocalGarageOrder.size();
    for (int number = 1; number <= 3 && number <= std::ssize(Garage().LocalGarageOrder); ++number) {
        const BrowsedCar car = Garage().CarOnShow();
        ASSERT_TRUE(car);
        EXPECT_EQ(hud.CarNumber->text, Format("{0}/ {1}", number, count));
        EXPECT_EQ(hud.CarSpeed->text, Format("{0}mph", RoundToInt(car->_Speed / 1.3f))) << car->_CarName;
        for (int bar = 0; bar < std::ssize(hud.healthBars); ++bar)
            EXPECT_EQ(hud.healthBars[bar]->color, bar < car->_Health ? hud.barON : hud.barOFF) << car->_CarName << bar;
        Garage()._Next();
        RunFor(0.5f);
    }
}

// A drive out of the garage goes on at the last unlocked level of the mode it goes on in; a mode without levels of its
// own starts from the first, whatever the lessons have reached.
TEST_F(GarageTest, TheDriveRouteNamesTheLastUnlockedLevelOfItsOwnMode) {
    for (int level = 2; level <= 5; ++level) prefs::SetBool(Format("islevelunlocked_Level_1_{0}", level), true);
    for (int level = 2; level <= 3; ++level) prefs::SetBool(Format("islevelunlocked_Mission_1_{0}", level), true);
    const struct {
        ChapterMode mode;
        const char* level;
    } cases[] = {
        {ChapterMode::SCOLVAR, "Level_1_5"}, {ChapterMode::CHALLENGES, "Mission_1_3"},
        {ChapterMode::NIGHT, "Night_1_1"},   {ChapterMode::SEASONS, "Level_1_1"},
        {ChapterMode::OTHER, "Level_1_1"},
    };
    for (const auto& [mode, level] : cases) {
        curMode = mode;
        EXPECT_EQ(BaseGarage::GetLevelName(), level) << EnumName(mode);
    }
}

// A car browsed past is hidden and moved aside at once, and destroyed only once the browsing has paused; stale cars
// of an earlier visit are skipped.
TEST_F(GarageTest, BrowsedCarsGoAtOnceFromSightAndLaterFromTheScene) {
    Open();
    Garage().SetCarCategory("MUSCLE");
    RunFor(2);
    std::vector<Ref<Object>> browsed;
    for (int step = 0; step < 4; ++step) {
        const Ref<Object> car = Garage().CurrentVisibleCar();
        ASSERT_TRUE(car) << "a car that comes with the game is on show";
        const Vec3 aside = car->Position() + car->Right() * 50.0f;
        Garage()._Next();
        RunFrames(1);
        ASSERT_TRUE(car) << "it is not destroyed while the player browses";
        EXPECT_FALSE(car->IsActive());
        EXPECT_LT(glm::distance(car->Position(), aside), 0.01f);
        browsed.push_back(car);
        RunFor(0.3f);
    }
    EXPECT_TRUE(std::ranges::all_of(browsed, [](const Ref<Object>& car) { return static_cast<bool>(car); }));
    RunFor(2);
    EXPECT_TRUE(std::ranges::none_of(browsed, [](const Ref<Object>& car) { return static_cast<bool>(car); }));

    // Left with a car waiting, the garage comes back and goes on as before.
    Garage()._Next();
    RunFrames(1);
    Garage().BackButtonPressed();
    ASSERT_TRUE(RunUntil([] { return !scenes::IsLoaded(sceneNameGarage); }, 20));
    Open();
    const Ref<Object> car = Garage().CurrentVisibleCar();
    ASSERT_TRUE(car);
    Garage()._Next();
    RunFor(2);
    EXPECT_FALSE(car);
}

// Each visit reads the car data again while the stored version lags behind the catalogue's (the shipped remote document
// has none). Online the records are replaced a frame or two after the car is shown, so the car's customisation is bound
// again once the new ones are in force; without a connection nothing is read, and it is bound again all the same.
TEST_F(GarageTest, EveryReloadOfTheCarDataBindsTheCustomisationOfTheCarOnShowAgain) {
    static int rebound = 0;
    CarsCustomisation::catalogueReread.Add(Forever(), [] { ++rebound; });
    ASSERT_LT(dynamicVersionDynamicCars.Get(), CarDynamicData::carDynamicData->GetCarDataVersion());
    for (const bool connected : {false, true}) {
        network::SetConnected(connected);
        rebound = 0;
        Open();
        RunFor(1);
        const char* const visit = connected ? "online" : "offline";
        EXPECT_EQ(rebound, 1) << visit;
        ASSERT_TRUE(CarCustomisation::instance) << visit;
        const CarRecord& bound = CarCustomisation::instance->ThisCar();
        ASSERT_TRUE(bound) << visit;
        EXPECT_EQ(bound, CarDynamicData::Find(bound->_CarName)) << visit << ": bound to the records in force";
        Garage().BackButtonPressed();
        ASSERT_TRUE(RunUntil([] { return !scenes::IsLoaded(sceneNameGarage); }, 20)) << visit;
    }
}

TEST_F(GarageTest, TheSmallPiecesStandInTheScene) {
    Open();
    EXPECT_TRUE(FindComponent<GarageButtons>());
    EXPECT_TRUE(FindComponent<GarageBackButtonFunction>());
    EXPECT_TRUE(FindComponent<CarsPrefabContainer>());
    const RotateCar* spin = FindComponent<RotateCar>();
    ASSERT_TRUE(spin);
    EXPECT_FALSE(spin->startRotation) << "the turntable turns the car";
    ASSERT_TRUE(FindComponent<GarageBlip>()) << "the first visit of a run shows the blip";
    const Object* older = scenes::RootOf(sceneNameGarage)->FindChild("OlderShowroom");
    ASSERT_TRUE(older);
    EXPECT_FALSE(older->IsActive());
    EXPECT_TRUE(older->GetInChildren<CarChanger>(true));
    EXPECT_TRUE(older->GetInChildren<DestroyCarImage>(true));
    EXPECT_TRUE(older->GetInChildren<StarsRequired>(true));

    Garage()._Next();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(ui::FindTappable("add_car")); }, 5));
    RunFrames(2);
    const GarageButtonCarChange* silhouette = FindComponent<GarageButtonCarChange>();
    ASSERT_TRUE(silhouette);
    EXPECT_TRUE(silhouette->carImage->sprite.starts_with("Car/car_")) << silhouette->carImage->sprite;
    for (int number = 1; number <= 6; ++number)
        EXPECT_TRUE(assets::Load<Texture>("Car/car_" + std::to_string(number))) << number;

    Garage().BackButtonPressed();
    ASSERT_TRUE(RunUntil([] { return !scenes::IsLoaded(sceneNameGarage); }, 20));
    Open();
    EXPECT_FALSE(FindComponent<GarageBlip>()) << "later visits of the run leave it out";
}

// A car's view names the crate that gives it: the view of a category's first car names the mode before the crate,
// and a step's view the crate before the mode. The level comes last, as it sends the event.
TEST_F(GarageTest, ACrateCarsViewNamesTheModeAndTheCrateInTheOrderOfItsForm) {
    CarsRewards::carInCrate.Join([](const std::string&) { return true; });
    const auto order = [](std::string_view buttonTap) {
        std::vector<std::string> names;
        for (const services::LoggedEvent& event : services::Analytics().Sent("car_view")) {
            const Json params = event.Params();
            if (params["button_tap"].String() != buttonTap || params["item_name"].String() == "car_silhouette")
                continue;
            names.clear();
            for (const auto& [name, value] : event.parameters) names.push_back(name);
        }
        return names;
    };
    const auto at = [](const std::vector<std::string>& names, std::string_view name) {
        return std::ranges::find(names, name) - names.begin();
    };
    Open();
    Garage().SetCarCategory("POPULAR");
    RunFor(1);
    Garage()._Next();
    RunFor(1);
    CarsRewards::carInCrate.Join({});

    const std::vector<std::string> opened = order("category"), stepped = order("next");
    ASSERT_FALSE(opened.empty());
    ASSERT_FALSE(stepped.empty());
    EXPECT_LT(at(opened, "content_name"), at(opened, "item_type"));
    EXPECT_LT(at(stepped, "item_type"), at(stepped, "content_name"));
    EXPECT_EQ(opened.back(), "level");
    EXPECT_EQ(stepped.back(), "level");
}

}  // namespace
