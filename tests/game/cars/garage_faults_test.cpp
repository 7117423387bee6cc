#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/dialog.h"
#include "engine/ui/inspect.h"
#include "game/ads/ad_state.h"
#include "game/ads/ad_type.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/remote/remote_state.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_state.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/cars/legacy/showroom_pieces.h"
#include "game/cars/links/rewards_link.h"
#include "game/chapters/chapters_state.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/score_manager.h"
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
    // The not-enough popup tells the shortfall.
    EXPECT_TRUE(ui::ShowsText("Not enough coins"));
    EXPECT_TRUE(
        ui::ShowsText(Format("YOU NEED {0} MORE COINS", VNLGameConstants::ConvertNumber(car->_CoinValue - balance))));
    EXPECT_FALSE(IsCarUnlocked(car->_CarName));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), balance);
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
    const GarageButtonCarChange* silhouette = FindComponent<GarageButtonCarChange>();
    ASSERT_TRUE(silhouette);
    EXPECT_TRUE(silhouette->carImage->sprite.starts_with("CarsImage/"));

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
