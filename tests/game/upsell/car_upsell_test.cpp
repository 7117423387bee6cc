#include "engine/render/camera.h"
#include "engine/storage/assets.h"
#include "engine/ui/node.h"
#include "game/ads/ad_state.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/links/store_link.h"
#include "game/chapters/chapters_state.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/upsell.h"
#include "game/level/screens/end_screens_test.h"
#include "game/openworld/free_drive_state.h"
#include "game/openworld/ride_registry.h"
#include "game/upsell/car_customisation_upsell_ui_handler.h"
#include "game/upsell/car_upsell_in_game_over.h"
#include "game/upsell/customisation_order.h"
#include "game/upsell/level_link.h"
#include "game/upsell/upsell_stage.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "services/backends/ad_network.h"

using namespace VNLGameConstants;
using Status = GameOverCarUpsellStatusEnum;

namespace {

class CarUpsellTest : public EndScreensTest {
protected:
    void SetUp() override {
        EndScreensTest::SetUp();
        carUpsellOption = CarUpsellOption::All;
        GameOverUpsellCarCustomiseEnable = 0;  // Cars only, but where a test says otherwise.
        eGameOverCarUpsellStatus = Status::None;
        lastTestDroveGameOverCarUpsellStatus = Status::None;
    }

    /// A won lesson's level end, with its interstitial closed.
    static CarUpsellInGameOver& End(int lesson) {
        EndLesson(lesson, 3);
        Open("GameOver", 0.5f);
        if (ui::FindTappable("ad_product")) Tap("close");
        RunFor(1);
        return *CarUpsellInGameOver::_inst;
    }

    static CarRecord Shown() { return CarUpsellInGameOver::_inst->CurrentShownUpsellCarProperties(); }

    static int OrderIndexOf(const std::string& car) {
        const auto& order = GameOverCarUpsellOrder;
        const auto found =
            std::ranges::find_if(order, [&](const std::string& name) { return ToLower(name) == ToLower(car); });
        return static_cast<int>(found - order.begin());
    }
};

// The first level end offers the order's first car that can be test-driven; one the player let pass is not offered
// at the next level end, and a counter past the order's end starts over from its first car.
TEST_F(CarUpsellTest, TheDecisionWalksTheOrderFromOneLevelEndToTheNext) {
    End(3);
    const CarRecord first = Shown();
    ASSERT_TRUE(first);
    EXPECT_EQ(eGameOverCarUpsellStatus, Status::TestDriveShown);
    EXPECT_TRUE(first->_IsTestDrive && !first->isAssetBundle);
    EXPECT_TRUE(ui::FindTappable("test_drive"));
    EXPECT_TRUE(Contains(LastSent("display_levelend_right_panel"), "action='show'"));
    EXPECT_TRUE(Contains(LastSent("display_levelend_right_panel"), "item_name='" + first->_CarName + "'"));
    ExpectTidy();

    End(4);
    ASSERT_TRUE(Shown());
    EXPECT_NE(Shown()->_CarName, first->_CarName) << "passed over once it was let pass";
    EXPECT_GT(OrderIndexOf(Shown()->_CarName), OrderIndexOf(first->_CarName));

    GameOverScreenCarUpsellOrderCounterRight = static_cast<int>(GameOverCarUpsellOrder.size()) + 5;
    eGameOverCarUpsellStatus = Status::None;
    End(5);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->_CarName, first->_CarName);
}

// Taking the model away leaves the panel's car counted as spawned, so that the popups' refreshes after a pack still
// reach the panel's buttons.
TEST_F(CarUpsellTest, RemovingTheModelLeavesTheCarCountedAsSpawned) {
    CarUpsellInGameOver& offer = End(3);
    ASSERT_TRUE(offer.IsShowingCar() && offer.isCarSpawn());
    offer.DestroyShownCar();
    RunFrames(2);
    EXPECT_FALSE(offer.IsShowingCar());
    EXPECT_TRUE(offer.isCarSpawn());
}

// Owners of the pack of every car are offered the cars they own, to drive; the current car is never offered.
TEST_F(CarUpsellTest, APackOwnerIsOfferedAnOwnedCarToDrive) {
    AllInOnePurchased = true;
    CarDynamicData::carDynamicData->UnlockAllCars();
    End(3);
    ASSERT_TRUE(Shown());
    EXPECT_NE(Shown()->_CarName, CurrentCar.Get());
    EXPECT_EQ(eGameOverCarUpsellStatus, Status::DriveButtonShown);
    EXPECT_TRUE(ui::FindTappable("drive"));
    EXPECT_FALSE(ui::FindTappable("test_drive"));
}

// The funnel of one car: its test-drive video starts the next level in it, remembering the owned car; the level end
// after that offers it for sale, at the price shown, beside a second car; buying it turns the buttons into drive.
TEST_F(CarUpsellTest, ATestDriveLeadsToTheCarsBuyingOptionsAndItsPurchase) {
    CarUpsellInGameOver& offer = End(3);
    const CarRecord car = Shown();
    ASSERT_TRUE(car && car->_TestDriveAdsValue == 1);
    const int unlockVideos = car->UnlockVideosLeft();
    WatchVideo("test_drive");
    RunFor(1);
    EXPECT_EQ(CurrentCar.Get(), car->_CarName);
    EXPECT_EQ(CarBeforeTestDrive.Get(), std::string(DefaultCar));
    EXPECT_EQ(levelNo, "Level_1_4");
    EXPECT_EQ(car->UnlockVideosLeft(), unlockVideos - 1) << "the test-drive video counts toward the unlock";
    EXPECT_EQ(GetTestDriveUnlockSource(car->_CarName), "endscreen");
    EXPECT_TRUE(Contains(LastSent("unlock_item"), "item_type='test_drive'"));

    CurrentCar = DefaultCar;  // As the won level gives the owned car back.
    CarUpsellInGameOver& next = End(4);
    (void)offer;
    EXPECT_EQ(eGameOverCarUpsellStatus, Status::UpsellOptionShown);
    ASSERT_EQ(Shown()->_CarName, car->_CarName);
    const std::string price = std::to_string(car->_CoinValue);  // As it stands, without a thousands separator.
    EXPECT_TRUE(ui::ShowsText(price));
    EXPECT_TRUE(ui::FindTappable("unlock_video"));
    ASSERT_TRUE(next.carCamera);
    const CarCameraSystem* cameras = next.carCamera->Get<CarCameraSystem>();
    ASSERT_TRUE(cameras && cameras->UpsellCamLeftSide && cameras->UpsellCam);
    EXPECT_TRUE(cameras->UpsellCamLeftSide->IsEnabled()) << "the car for sale is seen from its other side";
    EXPECT_FALSE(cameras->UpsellCam->IsEnabled());
    ASSERT_TRUE(next.Car) << "a second car stands beside it";
    EXPECT_TRUE(ui::FindTappable("second_test_drive") || ui::FindTappable("second_drive"));
    EXPECT_LT(next.panelBox->Get<ui::Frame>()->Position().x, 0) << "the car for sale moves to the left";
    ExpectTidy();

    ScoreManager::UpdateCoinBalance(car->_CoinValue + 100 - ScoreManager::GetCoinBalance(),
                                    ConsumableChangeType::EarnedCheat);
    const int spentBefore = fb_total_coins_spent;
    Tap("buy_coins");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100) << "the price shown is the price charged";
    EXPECT_EQ(fb_total_coins_spent - spentBefore, car->_CoinValue) << "counted once";
    EXPECT_TRUE(IsCarUnlocked(car->_CarName));
    EXPECT_TRUE(ui::FindTappable("drive"));
    EXPECT_FALSE(ui::FindTappable("buy_coins"));

    next.CarUpsellCoinPurchaseButtonPressed();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100) << "an owned car is never charged again";
    Tap("drive");
    RunFor(1);
    EXPECT_EQ(CurrentCar.Get(), car->_CarName);
    EXPECT_EQ(levelNo, "Level_1_5");
}

// The car's own pack, bought from the panel, owns the car, turns its buttons into drive and reports the buy.
TEST_F(CarUpsellTest, TheCarsPackBoughtFromThePanelOwnsItAndReportsTheBuy) {
    CarUpsellInGameOver& offer = End(3);
    const CarRecord car = Shown();
    ASSERT_TRUE(car && !IsCarUnlocked(car->_CarName));
    car->_UnlockByIAP = true;
    const int boughtBefore = fb_bought_iap;
    offer.CarUpsellPackButtonPressed();
    RunFor(1);
    ASSERT_TRUE(ui::ShowsText("Confirm your purchase"));
    Tap("ok");
    RunFor(1);
    EXPECT_TRUE(IsCarUnlocked(car->_CarName));
    EXPECT_TRUE(car->_IsCarUnlocked && !car->_UnlockByIAP && !car->_UnlockByCoin && !car->_UnlockByAds);
    EXPECT_EQ(fb_bought_iap - boughtBefore, 1);
    const std::string sent = LastSent("car_buy");
    EXPECT_TRUE(Contains(sent, "car_name='" + car->_CarName + "'")) << sent;
    EXPECT_TRUE(Contains(sent, "source='garage'")) << sent;
    EXPECT_TRUE(Contains(sent, "product_id='" + car->_IAP_id() + "'")) << sent;
    EXPECT_TRUE(ui::FindTappable("drive"));
}

// Short of coins, the purchase changes nothing and hands the shortfall to the store's popup.
TEST_F(CarUpsellTest, ACoinPurchaseWithoutEnoughCoinsChangesNothing) {
    CarUpsellInGameOver& offer = End(3);
    eGameOverCarUpsellStatus = Status::UpsellOptionShown;
    offer.ResetTheCarUpsellButtonsNow(*Shown());
    ScoreManager::UpdateCoinBalance(-ScoreManager::GetCoinBalance(), ConsumableChangeType::EarnedCheat);
    std::optional<CarsStore::Shortfall> asked;
    CarsStore::cannotAfford.Add(offer, [&](const CarsStore::Shortfall& shortfall) { asked = shortfall; });
    ASSERT_TRUE(offer.carCamera && offer.carCamera->IsActiveSelf());
    offer.CarUpsellCoinPurchaseButtonPressed();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->price, Shown()->_CoinValue);
    EXPECT_EQ(asked->carName, Shown()->_CarName);
    EXPECT_FALSE(IsCarUnlocked(Shown()->_CarName));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_TRUE(Contains(LastSent("not_enough_coins_popup_car"), "action='shown'"));

    // The model's view rests under the store's popup and comes back when that popup closes.
    RunFor(0.5f);
    EXPECT_FALSE(offer.carCamera->IsActiveSelf());
    Tap("close");
    RunFor(0.5f);
    EXPECT_TRUE(offer.carCamera->IsActiveSelf());
    EXPECT_TRUE(ui::FindTappable("buy_coins")) << "the offer stands as it was";

    // The panel's own prompt sends the player to the store's coins, saying where from.
    offer.CarPopUpStore();
    EXPECT_TRUE(openStoreCoinPanel);
    EXPECT_EQ(storeComingFrom, "not_enough_coins_popup_car");
    EXPECT_EQ(gameState, GameStates::STORE);
    EXPECT_TRUE(Contains(LastSent("not_enough_coins_popup_car"), "action='buy_coins_open_store'"));
}

// The store's popup for a car of the level end offers the store's coins, and the level end sends the player there.
TEST_F(CarUpsellTest, TheShortfallPopupOfTheLevelEndsCarLeadsToTheStoresCoins) {
    CarUpsellInGameOver& offer = End(3);
    eGameOverCarUpsellStatus = Status::UpsellOptionShown;
    offer.ResetTheCarUpsellButtonsNow(*Shown());
    ScoreManager::UpdateCoinBalance(-ScoreManager::GetCoinBalance(), ConsumableChangeType::EarnedCheat);
    offer.CarUpsellCoinPurchaseButtonPressed();
    RunFor(0.5f);
    ExpectTidy();
    Screenshot("/tmp/not_enough_car_store.png");
    Tap("open_store");
    EXPECT_TRUE(openStoreCoinPanel);
    EXPECT_EQ(storeComingFrom, "not_enough_coins_popup_car");
    EXPECT_EQ(gameState, GameStates::STORE);
    const std::string report = LastSent("not_enough_coins_popup_car");
    EXPECT_TRUE(Contains(report, "action='buy_coins_open_store'") && Contains(report, "source='endscreen'")) << report;
    EXPECT_TRUE(Contains(LastSent("open_store"), "source='end_screen'"));
    EXPECT_TRUE(RunUntil([] { return scenes::IsLoaded(StoreSceneName); }, 5));
}

// After a loss the car for sale keeps its place beside the reason, in the dress of a car for sale.
TEST_F(CarUpsellTest, AfterALossTheCarForSaleStillWearsItsDress) {
    End(3);
    WatchVideo("test_drive");
    RunFor(1);
    CurrentCar = DefaultCar;
    EndLesson(4, 0);
    Open("GameOver", 0.5f);
    if (ui::FindTappable("ad_product")) Tap("close");
    RunFor(1);
    ASSERT_EQ(eGameOverCarUpsellStatus, Status::UpsellOptionShown);
    const CarUpsellInGameOver& offer = *CarUpsellInGameOver::_inst;
    EXPECT_EQ(offer.carUpsellCamera->Get<Camera>()->backgroundColor, CarUpsellInGameOver::kSaleBackdrop);
    EXPECT_GT(offer.panelBox->Get<ui::Frame>()->Position().x, 0) << "clear of the reason on the left";
    ExpectTidy();
    Screenshot("/tmp/level_end_lost_for_sale.png");
}

// An option whose offers are used up hands its turn to the next option of its tier, and that one is offered.
TEST_F(CarUpsellTest, TheCustomisationOfferNamesTheOptionWhoseCounterWasRaised) {
    End(3);
    CarNameForCarCustomisationInLevelEnd = DefaultCar;
    const CarRecord car = CarDynamicData::Find(DefaultCar);
    const auto prices = car->PricesOf(CustomiseOptions::COLORS, CarPaintFinish::Type::GLOSSY);
    std::vector<int> bright;
    for (int number = 0; number < std::ssize(prices); ++number)
        if (prices[number].Label == CustomOptionType::BASIC2) bright.push_back(number);
    ASSERT_GE(bright.size(), 2u);
    // Every entry before the bright glossy paint is used up, and so is its first option.
    const auto order = assets::Load<CarCustomisationUpsellOrderData>(CarCustomisationUpsellOrderData::ResourcePath);
    ASSERT_TRUE(order);
    const auto& entries = order->carCustomisationUpsellObjectData;
    const auto brightEntry = std::ranges::find_if(entries, [](const CarCustomisationUpsellObjectData& entry) {
        return entry.customiseOptions == CustomiseOptions::COLORS &&
               entry.customOptionType == CustomOptionType::BASIC2 && entry.finishType == CarPaintFinish::Type::GLOSSY;
    });
    ASSERT_NE(brightEntry, entries.end());
    CarCustomisationOptionsForLevelEndCustomise = static_cast<int>(brightEntry - entries.begin());
    const std::string usedUp = Format("{0}_colorUnlocked_GLOSSY{1}_c", DefaultCar, bright[0]);
    prefs::SetInt(usedUp, 2);

    const auto offer = CarUpsellInGameOver::CanShowTheCarCustomisationCar();
    ASSERT_TRUE(offer.NamesACar());
    EXPECT_EQ(offer.customiseOptions, CustomiseOptions::COLORS);
    EXPECT_EQ(offer.customOptionType, CustomOptionType::BASIC2);
    EXPECT_EQ(offer.customiseOptionsIndex, bright[1]);
    EXPECT_EQ(prefs::GetInt(Format("{0}_colorUnlocked_GLOSSY{1}_c", DefaultCar, bright[1])), 1);
    EXPECT_EQ(prefs::GetInt(usedUp), 2);
}

// The customisation offer's price buttons show each price as it stands, without a thousands separator.
TEST_F(CarUpsellTest, TheCustomisationOfferShowsItsPricesAsTheyStand) {
    GameOverUpsellCarCustomiseEnable = 1;
    CarNameForCarCustomisationInLevelEnd = DefaultCar;
    CarCustomisationOptionsForLevelEndCustomise = 0;  // The order opens with a rim.
    const CarRecord car = CarDynamicData::Find(DefaultCar);
    ASSERT_TRUE(car && !car->_RimPricing.empty());
    for (CustomOptionPricing& price : car->_RimPricing) price.Coins = 1500, price.Keys = 1200;

    CarUpsellInGameOver& offer = End(4);
    ASSERT_TRUE(offer.isShowingCarCustomisation);
    ASSERT_EQ(offer.CarCustomisationSelectedCarData().customiseOptions, CustomiseOptions::RIMS);
    const CarCustomisationUpsellUIHandler& panel = *offer.carCustomisationUpsellUIHandler;
    ASSERT_TRUE(panel._coinButtonText && panel._keyButtonText);
    EXPECT_EQ(panel._coinButtonText->text, "1500");
    EXPECT_EQ(panel._keyButtonText->text, "1200");
}

// A stage's camera draws when the car has turned by a step the eye can tell or its backdrop changed, and rests while
// its picture would stay the same.
TEST_F(CarUpsellTest, AStageDrawsOnlyWhenItsPictureChanges) {
    CarUpsellInGameOver& panel = End(3);
    Camera& camera = panel.carUpsellCamera->Require<Camera>();
    UpsellStageView& view = panel.carUpsellCamera->Require<UpsellStageView>();
    ASSERT_TRUE(view.turntable);
    UpsellTurntable& table = *view.turntable;
    table.turning = false;
    view.longestWait = 1e9f;
    // One frame: the camera draws when it is on, then the view decides whether it draws in the next.
    const auto frame = [&] {
        if (camera.IsEnabled()) ++camera.drawnFrames;
        view.LateUpdate();
        return camera.IsEnabled();
    };
    frame();
    frame();
    EXPECT_FALSE(frame());
    table.yaw += view.turnStep * 0.5f;
    EXPECT_FALSE(frame());
    table.yaw += view.turnStep;
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    camera.backgroundColor = CarUpsellInGameOver::kSaleBackdrop;
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
    // A frame asked for but not drawn keeps the camera waiting for it.
    table.yaw += view.turnStep * 2;
    EXPECT_TRUE(frame());
    view.LateUpdate();
    EXPECT_TRUE(camera.IsEnabled());
}

// A police livery sells only through its own purchase options, whose ways fill the list that analytics reads; the
// price buttons and the "or" between them stay hidden.
TEST_F(CarUpsellTest, APoliceLiverySellsThroughItsOwnPurchaseOptions) {
    GameOverUpsellCarCustomiseEnable = 1;
    CarUpsellInGameOver& panel = End(4);
    ASSERT_TRUE(panel.isShowingCarCustomisation);
    CarCustomisationUpsellUIHandler& offer = *panel.carCustomisationUpsellUIHandler;
    ASSERT_TRUE(offer.currencyButtonController);
    EXPECT_FALSE(offer.currencyButtonController->IsActiveSelf());

    UnlockCar("GMC_Yukov_PoliceCar");
    panel.InstantiateCar("GMC_Yukov_PoliceCar");
    RunFor(0.5f);
    offer.Init(CustomisationUpsellState::NotUnlocked, CustomiseOptions::POLICE_DECAL, 0, CarPaintFinish::Type::GLOSSY);
    EXPECT_TRUE(offer.currencyButtonController->IsActive());
    for (const Ref<Object>& hidden :
         {offer._coinButtonGO, offer._videoAdsButtonGO, offer._keysButtonGO, offer._blueprintButtonGO, offer.orText})
        EXPECT_FALSE(hidden->IsActiveSelf()) << hidden->name;
    ASSERT_FALSE(offer.optionToUnlockShowList.empty());
    for (const auto& way : offer.optionToUnlockShowList) {
        EXPECT_TRUE(way.unlockByOption == "video" || way.unlockByOption == "coin" || way.unlockByOption == "key" ||
                    way.unlockByOption == "bp" || way.unlockByOption == "iap")
            << way.unlockByOption;
        EXPECT_GT(way.unlockByOptionCount, 0) << way.unlockByOption;
    }

    // The offer draws the livery itself, in place of the kind's icon.
    ASSERT_TRUE(offer.optionDisplayHolder);
    const ui::Node picture(*offer.optionDisplayHolder);
    EXPECT_TRUE(offer.optionDisplayHolder->IsActiveSelf());
    EXPECT_FALSE(offer.carCustomOptionDisplay->Self().IsActiveSelf());
    EXPECT_TRUE(picture.Find("police")->IsActiveSelf());
    EXPECT_FALSE(picture.Find("swatch")->IsActiveSelf());

    // A paint again shows its price buttons and hides the livery's options, and its swatch takes the livery's place.
    offer.Init(CustomisationUpsellState::NotUnlocked, CustomiseOptions::COLORS, 1, CarPaintFinish::Type::GLOSSY);
    EXPECT_FALSE(offer.currencyButtonController->IsActiveSelf());
    EXPECT_FALSE(picture.Find("police")->IsActiveSelf());
    EXPECT_TRUE(picture.Find("swatch")->IsActiveSelf());
}

// The first-play tap is the player's unlock of an offered paint or part. A police livery is bought through its own
// purchase options, which take the player on to the next level; the livery being chosen on the model neither reports
// the tap nor lifts the highlight.
TEST_F(CarUpsellTest, OnlyAPaintOrPartChosenOnTheModelEndsTheFirstPlayHighlight) {
    GameOverUpsellCarCustomiseEnable = 1;
    CarUpsellInGameOver& panel = End(4);
    ASSERT_TRUE(panel.isShowingCarCustomisation);
    CarCustomisationUpsellUIHandler& offer = *panel.carCustomisationUpsellUIHandler;
    UnlockCar("GMC_Yukov_PoliceCar");
    panel.InstantiateCar("GMC_Yukov_PoliceCar");
    RunFor(0.5f);
    const struct {
        CustomiseOptions kind;
        size_t taps;
    } cases[] = {{CustomiseOptions::POLICE_DECAL, 0}, {CustomiseOptions::RIMS, 1}};
    for (const auto& c : cases) {
        offer.Init(CustomisationUpsellState::NotUnlocked, c.kind, 0, CarPaintFinish::Type::GLOSSY);
        prefs::SetBool(Format("GMC_Yukov_PoliceCar_{0}_0", EnumName(c.kind)), true);
        UpsellLevel::highlightRightUpsell();
        ASSERT_TRUE(UpsellLevel::isHighlightApplied());
        UpsellCustomisation::Model* model = offer.model();
        ASSERT_TRUE(model);
        const size_t before = CountSent("display_ftue_level");
        model->Selected(c.kind).Raise();
        EXPECT_EQ(CountSent("display_ftue_level") - before, c.taps) << EnumName(c.kind);
        EXPECT_EQ(UpsellLevel::isHighlightApplied(), c.taps == 0) << EnumName(c.kind);
        UpsellLevel::resetHighlights();
    }
}

}  // namespace

namespace {

// The second offer walks the order both ways, wrapping at its ends, past cars without a test drive; an owned car is
// offered to drive, and its drive button starts the next level in it.
TEST_F(CarUpsellTest, TheSecondOfferStepsThroughTheOrderAndDrivesAnOwnedCar) {
    CarUpsellInGameOver& offer = End(3);
    const auto& order = GameOverCarUpsellOrder;
    const auto eligible = [](const std::string& name) {
        const CarRecord car = CarDynamicData::carDynamicData->GetCarProperties(name, true);
        return car && car->_IsTestDrive && !car->isAssetBundle && car->_CarName != Shown()->_CarName;
    };
    GameOverScreenCarUpsellOrderCounterRight = 0;
    offer.TryPreviousSecondTestDriveCar();
    int last = static_cast<int>(order.size()) - 1;
    while (!eligible(order.at(last))) --last;
    EXPECT_EQ(GameOverScreenCarUpsellOrderCounterRight, last) << "from the first entry back to the last";
    RunFrames(2);
    ASSERT_TRUE(offer.Car);
    EXPECT_EQ(offer.Car->Layer(), CarUpsellInGameOver::kSecondModelLayer);

    offer.TryNextSecondTestDriveCar();
    int next = 0;
    while (!eligible(order.at(next))) ++next;
    EXPECT_EQ(GameOverScreenCarUpsellOrderCounterRight, next) << "on past the end to the first";

    const CarRecord car = CarDynamicData::carDynamicData->GetCarProperties(order.at(next), true);
    UnlockCar(car->_CarName);
    offer.ShowSecondTestDriveButtonCarUpsell();
    EXPECT_TRUE(offer.secondDriveButtonGO->IsActiveSelf());
    EXPECT_FALSE(offer.secondTestDriveButtonGO->IsActiveSelf());
    offer.SecondDriveButtonPressed();
    RunFor(1);
    EXPECT_EQ(CurrentCar.Get(), car->_CarName);
    EXPECT_EQ(levelNo, "Level_1_4");
}

}  // namespace

namespace {

// The second car's test drive on the level end: its videos carry on from those the car already counted, each one
// counts toward the unlock too, and the last starts the next level in it, remembering the owned car.
TEST_F(CarUpsellTest, TheSecondCarsLastVideoStartsItsTestDrive) {
    End(3);
    WatchVideo("test_drive");
    RunFor(1);
    CurrentCar = DefaultCar;
    CarUpsellInGameOver& offer = End(4);
    ASSERT_EQ(eGameOverCarUpsellStatus, Status::UpsellOptionShown);
    const auto& order = GameOverCarUpsellOrder;
    const CarRecord car = CarDynamicData::carDynamicData->GetCarProperties(
        order.at(static_cast<size_t>(GameOverScreenCarUpsellOrderCounterRight.Get())), true);
    ASSERT_TRUE(car && offer.Car);
    ASSERT_FALSE(IsCarUnlocked(car->_CarName));
    ASSERT_GE(car->_AdsValue, 2);
    // All but one of its test-drive videos were watched at an earlier level end, before counting began.
    prefs::SetInt(car->_CarName + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, 1);
    const int unlockVideos = car->UnlockVideosLeft();

    WatchVideo("second_test_drive");
    RunFor(1);
    EXPECT_EQ(CurrentCar.Get(), car->_CarName);
    EXPECT_EQ(CarBeforeTestDrive.Get(), std::string(DefaultCar));
    EXPECT_EQ(levelNo, "Level_1_5");
    EXPECT_EQ(car->TestDriveVideosLeft(), 0);
    EXPECT_EQ(car->TestDriveLevelsLeft(), testDriveLevelsCount.Get());
    EXPECT_EQ(car->UnlockVideosLeft(), unlockVideos - 1);
    EXPECT_EQ(GetTestDriveUnlockSource(car->_CarName), "endscreen");
    EXPECT_EQ(eGameOverCarUpsellStatus, Status::TestDriveNowButtonShownInterest);
    EXPECT_EQ(lastTestDroveGameOverCarUpsellOrderCounterRight, GameOverScreenCarUpsellOrderCounterRight.Get());
    const std::string unlocked = LastSent("unlock_item");
    EXPECT_TRUE(Contains(unlocked, "item_name='" + car->_CarName + "'")) << unlocked;
    EXPECT_TRUE(Contains(unlocked, "type_old='test_drive_video_levelend'")) << unlocked;
    EXPECT_TRUE(Contains(unlocked, Format("count_rv={0}", car->_TestDriveAdsValue))) << unlocked;
    EXPECT_TRUE(prefs::GetIntArray(car->_CarName + "_TestDrive_AdFill").empty());
}

// The second car's last unlock video unlocks it before its test drive is earned; its unlock names the level end's
// video in "type" and gives no "type_old".
TEST_F(CarUpsellTest, TheSecondCarsUnlockNamesTheLevelEndsVideo) {
    End(3);
    WatchVideo("test_drive");
    RunFor(1);
    CurrentCar = DefaultCar;
    CarUpsellInGameOver& offer = End(4);
    ASSERT_EQ(eGameOverCarUpsellStatus, Status::UpsellOptionShown);
    const CarRecord car = CarDynamicData::carDynamicData->GetCarProperties(
        GameOverCarUpsellOrder.at(static_cast<size_t>(GameOverScreenCarUpsellOrderCounterRight.Get())), true);
    ASSERT_TRUE(car && offer.Car);
    prefs::SetInt(car->_CarName + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT, 2);
    prefs::SetInt(car->_CarName + KEY_NOADSWATCHED, 1);

    WatchVideo("second_test_drive");
    RunFor(1);
    ASSERT_TRUE(IsCarUnlocked(car->_CarName));
    EXPECT_EQ(car->TestDriveVideosLeft(), 1);
    const std::string unlocked = LastSent("unlock_item");
    EXPECT_TRUE(Contains(unlocked, "item_type='car'")) << unlocked;
    EXPECT_TRUE(Contains(unlocked, "type='car_video_levelend'")) << unlocked;
    EXPECT_FALSE(Contains(unlocked, "type_old")) << unlocked;
    EXPECT_TRUE(offer.secondDriveButtonGO->IsActiveSelf());
}

// During a passenger ride either car's earned test drive is reported as the ride's unlock, with the ride's points,
// and its ad count stays; the attempt names the first car's video by the ride's placement kind.
TEST_F(CarUpsellTest, ATestDriveEarnedOnARideIsTheRidesUnlock) {
    struct Case {
        bool second;
        std::string attemptTypeOld;
    };
    for (const Case& test : {Case{false, "rv_missions_revive"}, Case{true, "test_drive_video_levelend"}}) {
        SCOPED_TRACE(test.second ? "second car" : "first car");
        CarUpsellInGameOver& offer = End(3);
        const CarRecord car = Shown();
        ASSERT_TRUE(car && car->_TestDriveAdsValue == 1);
        prefs::Delete(car->_CarName + KEY_TESTDRIVEUNLOCKWATCHADSCOUNT);
        const std::string fillKey = car->_CarName + "_TestDrive_AdFill";
        prefs::SetIntArray(fillKey, {0, 1});
        prefs::SetInt(car->_CarName + KEY_NOADSWATCHED, 0);  // So that the last attempt is the test drive's.
        RegularMission& ride = MissionManager::Instance().MissionList.emplace_back();
        ride.StartPointName("Harbour Gate");
        ride.EndPointName("Old Mill");
        curMode = ChapterMode::FREE;
        ASSERT_TRUE(IsPassengerMissionAndFreeModeActive());

        if (test.second) {
            offer.currentShownUpsellCarProperties_Second = car;
            offer.UnlockSecondTestDriveByAds();
        } else {
            offer.UnlockTestDriveByAds();
        }
        const std::string attempt = LastSent("unlock_item_attempt");
        EXPECT_TRUE(Contains(attempt, "source='revive_screen'")) << attempt;
        EXPECT_TRUE(Contains(attempt, "type_old='" + test.attemptTypeOld + "'")) << attempt;
        const std::string unlocked = LastSent("unlock_item");
        EXPECT_TRUE(Contains(unlocked, "source='passenger_mission'")) << unlocked;
        EXPECT_TRUE(Contains(unlocked, "type_old='test_drive_video_revive_mission'")) << unlocked;
        EXPECT_TRUE(Contains(unlocked, "start_target_point='harbour gate'")) << unlocked;
        EXPECT_TRUE(Contains(unlocked, "end_target_point='old mill'")) << unlocked;
        EXPECT_EQ(prefs::GetIntArray(fillKey), (std::vector<int>{0, 1})) << "kept on a ride";

        MissionManager::instance->MissionList.clear();
        curMode = ChapterMode::SCOLVAR;
        CurrentCar = DefaultCar;
    }
}

}  // namespace

namespace {

// With no other car to test-drive, the second offer stays empty rather than showing the first offer's car twice.
TEST_F(CarUpsellTest, TheSecondOfferNeverRepeatsTheFirstOffersCar) {
    CarUpsellInGameOver& offer = End(3);
    ASSERT_TRUE(Shown());
    for (const CarRecord& car : CarDynamicData::carDynamicData->DynamicCars)
        if (car->_CarName != Shown()->_CarName) car->_IsTestDrive = false;
    offer.TryNextSecondTestDriveCar();
    RunFrames(2);
    EXPECT_FALSE(offer.Car);
    EXPECT_FALSE(offer.secondOfferPanel->IsActiveSelf());
}

}  // namespace
