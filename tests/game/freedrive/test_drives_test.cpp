#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/text/world_text.h"
#include "engine/ui/graphics.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/upsell.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/freedrive/scenes/city_markers.h"
#include "game/freedrive/testdrive/ow_test_drive_view.h"
#include "game/freedrive/testdrive/test_drive_layout.h"
#include "game/freedrive/testdrive/test_drive_marker.h"
#include "game/freedrive/testdrive/test_drive_state.h"
#include "game/freedrive/testdrive/test_drive_ui_manager.h"
#include "game/level/session/level_test.h"
#include "game/theme/theme.h"
#include "support/services_test.h"
#include "world/roads/road_network.h"
#include "world/signs/sign_post.h"
#include "world/town/city.h"

using namespace VNLGameConstants;

namespace {

/// The test drives of a city without the city: two markers under their parent, the manager beside them, one card.
class TestDrivesTest : public ServicesTest {
protected:
    TestDriveUIManager* manager = nullptr;
    OWTestDriveView* card = nullptr;
    Object* markers = nullptr;

    void SetUp() override {
        LaunchToEmptyScene();
        curMode = ChapterMode::FREE;
    }

    void Open() {
        LoadScene([this](Object& root) {
            markers = &root.AddChild("TestDriveMarkers");
            for (const char* name : {"Marker1", "Marker2"}) {
                Object& marker = markers->AddChild(name);
                marker.Add<MainParkerPoint>();
                marker.Add<TestDriveMarker>();
            }
            manager = &root.AddChild("TestDriveUIManager").Add<TestDriveUIManager>();
            card = &root.AddChild("Card").Add<OWTestDriveView>();
        });
    }

    static std::vector<CarRecord> OrderRecords() {
        std::vector<CarRecord> records;
        for (const std::string& name : GameOverCarUpsellOrder) {
            if (CarRecord car = CarDynamicData::carDynamicData->GetCarProperties(name, true)) records.push_back(car);
        }
        return records;
    }

    /// Leaves `count` cars of the order that owe test-drive videos; the others have watched theirs.
    static void LeaveCarsToTry(int count) {
        for (const CarRecord& car : OrderRecords()) {
            if (car->_IsCarUnlocked || car->isAssetBundle || car->TestDriveVideosLeft() < 1) continue;
            if (count-- <= 0) prefs::SetInt(car->_CarName + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, 0);
        }
    }

    std::vector<std::string> PickThree() {
        manager->carNames.clear();
        manager->indexIds.clear();
        for (int i = 0; i < 3; ++i) manager->PickCar();
        return manager->carNames;
    }
};

// The marker check runs 2 s into free drive and takes the markers' parent away unless three cars can be tried; once
// gone, the markers stay away for the visit, however many cars qualify later.
TEST_F(TestDrivesTest, TheMarkersStayOnlyWhileThreeCarsCanBeTried) {
    for (const int left : {3, 2}) {
        LeaveCarsToTry(left);
        ASSERT_EQ(TestDriveUIManager::CountQualifyingCars(), left);
        Open();
        RunFor(1.8f);
        EXPECT_TRUE(markers->IsActive()) << "too early to check";
        RunFor(0.4f);
        EXPECT_EQ(markers->IsActive(), left >= 3) << left << " cars to try";
    }
    LeaveCarsToTry(40);
    TestDriveUIManager::OnTestDriveWatched.Raise();
    RunFor(3);
    EXPECT_FALSE(markers->IsActive()) << "the check never brings them back";
}

// Cards take the next cars of the shared order that can be tried, moving its counter past the last one taken; with a
// single such car every card shows it, with none no card takes one; owners of the big packs get the next entries
// whatever their state.
TEST_F(TestDrivesTest, CardsWalkTheSharedOrder) {
    Open();
    const int length = static_cast<int>(GameOverCarUpsellOrder.size());
    GameOverScreenCarUpsellOrderCounterRight = length + 2;  // Wraps to 2.
    const std::vector<std::string> picked = PickThree();
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_GE(manager->indexIds.front(), 2);
    for (size_t i = 0; i < picked.size(); ++i) {
        EXPECT_TRUE(
            TestDriveUIManager::IsEligible(CarDynamicData::carDynamicData->GetCarProperties(picked[i], true).get()))
            << picked[i];
        if (i > 0) {
            EXPECT_GT(manager->indexIds[i], manager->indexIds[i - 1]);
        }
    }
    EXPECT_EQ(GameOverScreenCarUpsellOrderCounterRight.Get(), manager->indexIds.back() + 1);

    // The current car is never offered.
    CurrentCar = CarDynamicData::carDynamicData->GetCarProperties(picked.back(), true)->_CarName;
    GameOverScreenCarUpsellOrderCounterRight = manager->indexIds.back();
    EXPECT_NE(PickThree().front(), CurrentCar.Get());

    // One car left to try.
    const std::vector<CarRecord> records = OrderRecords();
    const CarRecord only = records.at(records.size() / 2);
    ASSERT_TRUE(TestDriveUIManager::IsEligible(only.get()));
    for (const CarRecord& car : records) car->_IsTestDrive = car == only;
    const std::vector<std::string> cards = PickThree();
    EXPECT_EQ(cards, std::vector<std::string>(3, cards.front()));
    EXPECT_EQ(ToLower(cards.front()), ToLower(only->_CarName));

    // None left: the cards take none, rather than offer a car that cannot be tried.
    only->_IsTestDrive = false;
    EXPECT_TRUE(PickThree().empty());

    // The pack owner's cards take consecutive entries, the current car among them.
    AllInOnePurchased = true;
    CurrentCar = GameOverCarUpsellOrder.at(5);
    GameOverScreenCarUpsellOrderCounterRight = 4;
    PickThree();
    EXPECT_EQ(manager->indexIds, (std::vector<int>{4, 5, 6}));
}

// A drive counts one test-drive video and one toward owning the car; the one that brings the owed unlock videos to 0
// unlocks the car for good, drops its level-end fill counters and tells the garage. A car whose test drives are all
// counted changes nothing.
TEST_F(TestDrivesTest, EachDriveCountsOneVideoOfEachKindAndTheLastUnlocksTheCar) {
    Open();
    const CarRecord car = OrderRecords().front();
    const std::string name = car->_CarName;
    prefs::SetInt(name + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, 3);
    prefs::SetInt(name + KEY_NOADSWATCHED, 2);
    card->currentCar = car;
    card->UnlockTestDriveByAds();
    EXPECT_EQ(car->TestDriveVideosLeft(), 2);
    EXPECT_EQ(car->UnlockVideosLeft(), 1);
    EXPECT_FALSE(CarDynamicData::IsCarUnlocked(name));

    std::vector<std::string> bought;
    BaseGarage::CarBought.Add(*manager, [&bought](const std::string& each) { bought.push_back(each); });
    prefs::SetIntArray(name + "_Unlock_AdFill", {1, 0});
    card->UnlockTestDriveByAds();
    EXPECT_TRUE(CarDynamicData::IsCarUnlocked(name));
    EXPECT_TRUE(car->_IsCarUnlocked);
    EXPECT_FALSE(car->_UnlockByAds || car->_UnlockByCoin || car->_UnlockByIAP);
    EXPECT_FALSE(prefs::Has(name + "_Unlock_AdFill"));
    EXPECT_EQ(bought, std::vector<std::string>{name});

    prefs::SetInt(name + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, 0);
    card->UnlockTestDriveByAds();
    EXPECT_EQ(car->TestDriveVideosLeft(), 0);
    EXPECT_EQ(car->UnlockVideosLeft(), 0);
    EXPECT_EQ(bought.size(), 1u);
}

// The install's fill counters of free-drive test drives start from two zeros and count the kind of ad that paid.
TEST_F(TestDrivesTest, TheFillCountersCountTheKindOfAdThatPaid) {
    Open();
    card->currentCar = OrderRecords().front();
    const struct {
        AdType paidBy;
        std::vector<int> stored;
    } cases[] = {{AdType::Interstitial, {0, 1}}, {AdType::Rewarded_Video, {1, 1}}};
    for (const auto& [paidBy, stored] : cases) {
        card->WatchTestDriveVideo();
        EXPECT_EQ(card->placementID, "test_drive_ow_dc_city_ingame");
        VNLAdHelper::OnRewardedVideoWatched_Closed_Adtype.Raise(paidBy);
        EXPECT_EQ(OW_TestDrive_AdFill.Get(), stored);
    }
}

// The list shows 0.6 s after the park, under a title in capitals that follows a change of language; closed before
// then, it stays closed.
TEST_F(TestDrivesTest, TheListShowsAfterItsDelayUnlessClosedFirst) {
    LoadScene([&](Object& root) {
        const ui::Node canvas = theme::Screen(root, "TestDriveList", theme::kScreenOrder);
        const ui::Node panel = theme::Panel(canvas, "carListPanel");
        TestDriveUIManager& made = root.AddChild("TestDriveUIManager").Add<TestDriveUIManager>();
        made.carListPanel = panel;
        made.titleText = &theme::Heading(panel, "").As<ui::Text>();
        panel->SetActive(false);
        manager = &made;
    });
    for (const bool closedEarly : {false, true}) {
        TestDriveUIManager::onTestDriveMarker.Raise(nullptr, 1);
        EXPECT_EQ(manager->markerIconType, 2);
        EXPECT_EQ(manager->GetMarketIconName(), "steering");
        RunFor(0.4f);
        EXPECT_FALSE(manager->IsActive());
        if (closedEarly) manager->Close(true);
        RunFor(0.4f);
        EXPECT_EQ(manager->IsActive(), !closedEarly);
        manager->Close(true);
    }

    TestDriveUIManager::onTestDriveMarker.Raise(nullptr, 0);
    RunFor(1);
    const std::vector<std::string>& keys = manager->titleTextKeysLocked;
    const auto shown = [](const std::string& each) { return text::Upper(Tr(each)); };
    const auto key = std::ranges::find(keys, manager->titleText->Shown(), shown);
    ASSERT_NE(key, keys.end()) << manager->titleText->Shown();
    ASSERT_TRUE(localisation::TrySetLanguage("French"));
    EXPECT_EQ(manager->titleText->Shown(), shown(*key));
    EXPECT_NE(Tr(*key), TrEnglish(*key));
    localisation::TrySetLanguage(localisation::kEnglish);
}

// A marker stands in for the town's parking sign of its lay-by while it is on, which would hide it from the approach;
// the sign of a lay-by without a marker stays, and switching the markers off brings the town's back. The sign's words
// follow a change of language.
TEST_F(TestDrivesTest, AMarkerStandsInForItsLayBysParkingSignAndItsWordsFollowTheLanguage) {
    Object* scene = nullptr;
    LoadScene([&](Object& root) {
        HoldCity(root, LaMarkers().city).AddTo(root);
        BuildCityTestDrives(root, LaMarkers());
        markers = root.FindChild("TestDrives/TestDriveMarkers");
        scene = &root;
    });
    RunFor(0.2f);
    ASSERT_TRUE(markers && markers->IsActive());
    const City& city = HoldCity(*markers, LaMarkers().city);
    const auto parkingSignsBy = [&](const std::string& name) {
        const Lot& lot = *city.Roads().FindLot(name);
        const Vec3 spot =
            lot.centre.position - lot.centre.forward * (std::abs(lot.to - lot.from) / 2 + Lot::kTaper + 1);
        int shown = 0, all = 0;
        for (SignPost* post : scene->GetAllInChildren<SignPost>(true)) {
            if (post->faces != std::vector<std::string>{"Parking"}) continue;
            if (glm::distance(post->Self().Position(), spot) > TestDriveMarker::kTownSignReach) continue;
            ++all;
            shown += post->Self().IsActive() ? 1 : 0;
        }
        return std::pair(shown, all);
    };
    for (const TestDriveMarkerPlan& plan : LaTestDriveMarkers())
        EXPECT_EQ(parkingSignsBy(plan.lot), std::pair(0, 1)) << plan.lot;
    EXPECT_EQ(parkingSignsBy("Summit Lay-by"), std::pair(1, 1));
    markers->SetActive(false);
    for (const TestDriveMarkerPlan& plan : LaTestDriveMarkers())
        EXPECT_EQ(parkingSignsBy(plan.lot), std::pair(1, 1)) << plan.lot;
    markers->SetActive(true);

    const TestDriveMarker& marker = *markers->GetInChildren<TestDriveMarker>();
    ASSERT_FALSE(marker.labelWords.empty());
    ASSERT_TRUE(localisation::TrySetLanguage("French"));
    for (const TestDriveMarker::LabelWords& label : marker.labelWords) {
        EXPECT_EQ(label.words->text, text::Upper(Tr(label.key)));
        EXPECT_NE(Tr(label.key), TrEnglish(label.key)) << label.key;
    }
    localisation::TrySetLanguage(localisation::kEnglish);
}

/// A free-drive session with its car on the road, the test-drive manager and one card.
class TestDriveSwapTest : public LevelTest {
protected:
    TestDriveUIManager* manager = nullptr;
    OWTestDriveView* card = nullptr;
    Object* spawn = nullptr;

    void StartFreeDrive() {
        curMode = ChapterMode::FREE;
        LoadLevel([this](GameManager& level) {
            level.isFreeMode = true;
            spawn = &sceneRoot->AddChild("CarSpawn", {30, 0.2f, 10}, {0, 45, 0});
            manager = &sceneRoot->AddChild("TestDriveUIManager").Add<TestDriveUIManager>();
            card = &sceneRoot->AddChild("Card").Add<OWTestDriveView>();
        });
        ASSERT_TRUE(RunUntil([] { return CountSent("start_level") == 1; }, 10));
        RunFor(4.5f);  // A later car's placement makes a start report of its own.
    }

    /// A built-in car of the order that owes one test-drive video.
    static CarRecord CarOwingOneVideo() {
        for (const std::string& name : GameOverCarUpsellOrder) {
            const CarRecord car = CarDynamicData::carDynamicData->GetCarProperties(name, true);
            if (!car || car->isAssetBundle || !TestDriveUIManager::IsEligible(car.get())) continue;
            prefs::SetInt(car->_CarName + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, 1);
            return car;
        }
        return nullptr;
    }
};

// The card's car takes the player's place at the marker's spawn point and stays the stored current car through its
// own placement; the next session counts its test-drive level and gives the old car back.
TEST_F(TestDriveSwapTest, TheTestCarStaysTheCurrentCarUntilTheNextSession) {
    const std::string before = CurrentCar.Get();
    CarBeforeTestDrive = before;
    StartFreeDrive();
    const CarRecord car = CarOwingOneVideo();
    ASSERT_TRUE(car);
    const std::string name = car->_CarName;
    const std::string levelsKey = name + KEY_TESTDRIVEUNLOCKEDLEVELPLAYEDCOUNT;
    manager->testCarSpawnPoint = *spawn;
    GameOverScreenCarUpsellOrderCounterRight = 0;
    card->SetView(4, name, false);
    card->OnlyDriveNow();
    ASSERT_TRUE(RunUntil([&] { return Level().myCar && Level().curCar && Level().curCar->carName == name; }, 10));
    EXPECT_LT(glm::distance(Level().myCar->Self().Position(), spawn->Position()), 1.f);
    ASSERT_TRUE(RunUntil([] { return CountSent("start_level") == 2; }, 10)) << "the new car's start report";

    EXPECT_EQ(CurrentCar.Get(), name);
    EXPECT_EQ(car->TestDriveVideosLeft(), 0);
    EXPECT_FALSE(prefs::Has(levelsKey)) << "the swap is no session start";
    EXPECT_EQ(lastTestDroveGameOverCarUpsellOrderCounterRight.Get(), 4);
    EXPECT_EQ(LastSent("display_car_testdrive_upsell_ow").find("button_name='testdrive'") != std::string::npos, true)
        << LastSent("display_car_testdrive_upsell_ow");

    LoadLevel([](GameManager& level) { level.isFreeMode = true; });
    ASSERT_TRUE(RunUntil([] { return CountSent("start_level") == 3; }, 10));
    EXPECT_EQ(prefs::GetInt(levelsKey, -1), 0);
    EXPECT_EQ(CurrentCar.Get(), before);
}

}  // namespace
