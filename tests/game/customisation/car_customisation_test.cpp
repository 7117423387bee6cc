/*
 * Drives the car's customisation by clicks, spends and unlocks in a launched game, then compares
 * three results: the stored preferences, the materials and parts on the live model, and the
 * analytics log. The fixture brings up the garage and waits for the car on show, after which the
 * tests share CarCustomisation::instance with the process-wide preferences, balances and popup
 * state. Tests that depend on a price, a balance or an unlock therefore set it before they act.
 * The final test needs no game at all: it calls the static paint-slot helpers on materials made by
 * hand.
 */
#include "game/customisation/car_customisation.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/ads/ad_state.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/customisation/car_customisation_utility.h"
#include "game/store/not_enough_popup.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/vehicle/spawning/car_template.h"
#include "services/backends/analytics_log.h"
#include "services/services.h"
#include "support/services_test.h"
#include "world/cars/fleet.h"

using PaintFinish = CarPaintFinish::Type;
using namespace VNLGameConstants;

namespace {

constexpr char kCar[] = "Ford_Mustang";

/// The player's own car on show in the garage, with its customisation bound to its record.
class Customisation : public ServicesTest {
protected:
    // A fatal failure here, also one raised inside OpenGarage, makes googletest skip the test
    // body. That is why the tests can dereference the car without checking for it again.
    void SetUp() override {
        prefs::SetInt("ftueIntroOver", 1);
        Launch();
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
        OpenGarage();
    }

    // Waits until the garage has a car on show, then lets it run on a little before looking at the
    // customisation. The name is asserted because the tests spell out preference keys for
    // Ford_Mustang; with another car on show they would read keys that belong to a different car.
    static void OpenGarage() {
        scenes::Load(sceneNameGarage);
        ASSERT_TRUE(RunUntil([] { return BaseGarage::_inst && BaseGarage::_inst->CarOnShow(); }, 10));
        RunFor(1);
        ASSERT_TRUE(CarCustomisation::instance);
        ASSERT_EQ(Car().CarName(), kCar);
        ASSERT_NE(Car()._modes, 0);
    }

    // Looks the instance up at each call. A test that builds the car anew must come back here,
    // since a reference taken earlier belongs to the model that was replaced.
    static CarCustomisation& Car() { return *CarCustomisation::instance; }

    /// The colour of the material now in the body's paint slot.
    static Color Paint() {
        // The slot comes from the index recorded for the body's paint, not from an assumed
        // position. at() throws when no paint slot was recorded or the index is past the material
        // list, so a badly bound model fails loudly.
        const MeshRenderer& body = *Car().bodyRenderer;
        return body.materials.at(Car()._bodyColorMatIndices.at(0).index)->GetColor("_Color");
    }

    // Coins are changed by a difference while keys and blueprints are set outright: going from 120
    // coins to 50 passes -70. The coin change is booked as earned, so a test that checks the
    // running totals sets them after this call.
    static void SetBalance(int coins, int keys, int blueprints) {
        ScoreManager::UpdateCoinBalance(coins - ScoreManager::GetCoinBalance(), ConsumableChangeType::EarnedDefault);
        ScoreManager::SetKeysBalance(keys);
        ScoreManager::SetBluePrintsBalance(blueprints);
    }
};

TEST_F(Customisation, ChoicesAreStoredUnderTheCarsKeysAndDressItsNextModelAfterARestart) {
    CarCustomisation& car = Car();
    // The colour and the rim are unlocked before their clicks, because a click stores a choice
    // only for an unlocked option. The spoiler is left locked as the contrast.
    UnlockCarColor(kCar, PaintFinish::METALLIC, 2);
    prefs::SetBool("Ford_Mustang_RIMS_1", true);
    // The finish has to be chosen before the colour is clicked: the colour number is stored under
    // a key that contains the finish, here METALLIC.
    car.selectedFinish = PaintFinish::METALLIC;
    car.ColorOptionClicked(2);
    car.RimOptionClicked(1);
    int spoilersSelected = 0;
    car.SpoilerSelected.Add(car, [&] { ++spoilersSelected; });
    car.SpoilerOptionClicked(2);  // Locked: shown, never stored.

    // The fallback -9 is no valid answer for any of these keys. A key that was not written thus
    // fails the check, where a fallback of 0 would have let the paint mode pass.
    EXPECT_EQ(prefs::GetInt("Ford_Mustang_METALLIC_Color Number", -9), 2);
    EXPECT_EQ(prefs::GetInt("Ford_Mustang_Finish", -9), 1);
    EXPECT_EQ(prefs::GetInt("Ford_Mustang_PaintMode", -9), 0);
    EXPECT_EQ(prefs::GetInt("Ford_MustangRim Number", -9), 1);
    EXPECT_FALSE(prefs::Has("Ford_MustangSpoiler Number"));
    EXPECT_EQ(spoilersSelected, 0);
    EXPECT_TRUE(car._currentSpoiler) << "the locked spoiler is previewed";
    // Taken by value, since the car that owns this data is replaced below and the colour is
    // compared once more on the new model.
    const Color metallicTwo = car.carPaintFinishData->colorData.at(2).metalFinish.mainColor;
    EXPECT_EQ(Paint(), metallicTwo);

    // Writing the preferences out and opening them again stands in for the restart. The model
    // built next can take its look only from what was stored, so the checks after it go through
    // Car() and not through the old reference.
    prefs::Flush();
    prefs::Open();
    LoadScene([](Object& root) { BuildCar(root.AddChild("Car"), *fleet::Find(kCar)); });
    RunFrames(2);
    ASSERT_EQ(Car().CarName(), kCar);
    EXPECT_EQ(Car().CurrentFinish(), PaintFinish::METALLIC);
    EXPECT_EQ(static_cast<int>(Car()._colorNumber), 2);
    EXPECT_EQ(Paint(), metallicTwo) << "the new model wears the stored colour from its first frame";
    EXPECT_EQ(Car()._carWheels.size(), 4u);
    EXPECT_FALSE(Car()._currentSpoiler) << "the preview was never stored";
}

TEST_F(Customisation, ADecalReplacesThePaintAndItsRemovalBringsTheFinishBack) {
    CarCustomisation& car = Car();
    UnlockCarColor(kCar, PaintFinish::MATTE, 1);
    prefs::SetBool("Ford_Mustang_DECALS_3", true);
    car.selectedFinish = PaintFinish::MATTE;
    car.ColorOptionClicked(1);
    // Read from the live material before the decal goes on, so the last part compares against the
    // colour that was really shown.
    const Color matteOne = Paint();
    car.DecalOptionClicked(3);
    EXPECT_EQ(CarDynamicData::CurrentPaintModeForTheCar(kCar), CarPaintMode::DECAL);
    EXPECT_TRUE(Car().bodyRenderer->materials.at(0)->GetTexture("_BodyWrap")) << "the decal is a picture on the body";
    // While the paint mode is DECAL the colour query answers -1, even for the finish whose colour
    // 1 was picked a moment ago. The decal query answers 3 although it is asked with another
    // finish than the car's.
    EXPECT_EQ(
        CarCustomisationUtility::GetSelectedCustomisationNumber(kCar, CustomiseOptions::COLORS, PaintFinish::MATTE),
        -1);
    EXPECT_EQ(
        CarCustomisationUtility::GetSelectedCustomisationNumber(kCar, CustomiseOptions::DECALS, PaintFinish::GLOSSY),
        3);

    // Only the mode is switched, with no colour or finish given. Both must come back from what the
    // car kept while the decal covered them.
    car.Set_currentPaintMode(CarPaintMode::COLOR);
    EXPECT_EQ(Paint(), matteOne);
    EXPECT_EQ(Car().CurrentFinish(), PaintFinish::MATTE);
}

// The spectrum takes the hue from the pick and the saturation and value from the finish's base
// colour. With a base of saturation 0.9 and value 0.8, the pick (0.55, 0.3, 0.4) would be shown as
// (0.55, 0.9, 0.8).
TEST_F(Customisation, TheSpectrumKeepsThePickedHueInEachFinishsOwnShade) {
    CarPaintFinish::Initialise();
    const Color picked = Color::Hsv(0.55f, 0.3f, 0.4f);
    for (const PaintFinish finish : EnumValues<PaintFinish>()) {
        const Color base = CarPaintFinish::GetMaterial(finish)->GetColor("_Color");
        // ToHsv returns hue, saturation and value in x, y and z.
        const Vec3 shown = ToHsv(SpectrumColorFor(picked, base)), own = ToHsv(base);
        EXPECT_NEAR(shown.x, 0.55f, 1e-3f) << EnumName(finish);
        EXPECT_NEAR(shown.y, own.y, 1e-3f) << EnumName(finish);
        EXPECT_NEAR(shown.z, own.z, 1e-3f) << EnumName(finish);
        EXPECT_GT(own.y, 0.6f) << EnumName(finish) << " needs a saturated base, or every pick turns pale";
        EXPECT_GT(own.z, 0.7f) << EnumName(finish) << " needs a bright base";
    }
}

TEST_F(Customisation, VideosCountDownAndAnOptionOwingNoneIsNotUnlockedByOne) {
    CarCustomisation& car = Car();
    car.thisCar->_RimPricing.at(2).VideoAds = 3;
    car.thisCar->_RimPricing.at(3).VideoAds = 0;

    // An option that owes no videos must not count as paid for by them. Zero owed means it is not
    // sold that way, so the answer is false and the rim stays locked.
    EXPECT_FALSE(car.UnlockOptionByAds(3, CustomiseOptions::RIMS)) << "nothing owed, and still locked";
    EXPECT_FALSE(car.isOptionUnlocked(3, CustomiseOptions::RIMS));

    std::vector<int> owed;
    std::vector<bool> answers;
    // One video more than the three owed. The first two leave 2 and 1 and answer false, the third
    // leaves 0 and unlocks, and the fourth answers true for an option already unlocked without
    // taking the count below 0.
    for (int video = 0; video < 4; ++video) {
        answers.push_back(car.UnlockOptionByAds(2, CustomiseOptions::RIMS));
        owed.push_back(car.GetVideoCountRequired(CustomiseOptions::RIMS, 2, 3));
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(owed, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_TRUE(car.isOptionUnlocked(2, CustomiseOptions::RIMS));
    // The stored count ends at 0. The fallback -9 tells that apart from a key that was not
    // written.
    EXPECT_EQ(prefs::GetInt("Ford_Mustang_ri2AC", -9), 0);
}

// Runs one body over three currencies. Pointers to members choose the spending method and the
// price field, so a further currency needs a table row and, for a new kind, a branch where the
// price row is picked.
TEST_F(Customisation, ACurrencyUnlockSpendsOnceInItsOwnCurrencyAndCountsItAsSpent) {
    struct Case {
        const char* what;
        void (CarCustomisation::*spend)(int, CustomiseOptions);
        CustomiseOptions kind;
        int number;
        int CustomOptionPricing::*price;
        int (*balance)();
        // Held by reference so that the totals are read when they are checked, after the spend,
        // and not copied while the table is built. The loop assigns through the second one, which
        // works because Computed can be assigned through a const reference.
        const Computed<int>& spent;
        const Computed<int>& bought;
        const char* storedKey;
    };
    const Case cases[] = {
        {"rim for coins", &CarCustomisation::SpendCoinsToSetOption, CustomiseOptions::RIMS, 1,
         &CustomOptionPricing::Coins, &ScoreManager::GetCoinBalance, CoinsSpent, CoinsBought, "Ford_MustangRim Number"},
        {"spoiler for keys", &CarCustomisation::SpendKeysToSetOption, CustomiseOptions::SPOILERS, 2,
         &CustomOptionPricing::Keys, &ScoreManager::GetKeysBalance, KeysSpent, TotalKeysBought,
         "Ford_MustangSpoiler Number"},
        {"neon for blueprints", &CarCustomisation::SpendBlueprintsToSetOption, CustomiseOptions::NEONS, 1,
         &CustomOptionPricing::Blueprints, &ScoreManager::GetBluePrintsBalance, BlueprintsSpent, TotalBlueprintsBought,
         "Ford_MustangNeon Number"},
    };
    for (const Case& one : cases) {
        CarCustomisation& car = Car();
        // Whatever is neither a rim nor a spoiler falls through to the neon prices, so a case of
        // another kind must get its own branch here.
        CustomOptionPricing& row = one.kind == CustomiseOptions::RIMS ? car.thisCar->_RimPricing.at(one.number)
                                   : one.kind == CustomiseOptions::SPOILERS
                                       ? car.thisCar->_SpoilerPricing.at(one.number)
                                       : car.thisCar->_NeonPricing.at(one.number);
        row.*one.price = 7;
        SetBalance(50, 50, 50);
        // Set after SetBalance, whose coin change is itself booked as earned. In the coin case
        // one.bought is CoinsBought as well, and the assignment below simply repeats this one.
        CoinsBought = 100;
        CoinsEarned = 100;
        one.bought = 100;
        const int spentBefore = one.spent;

        (car.*one.spend)(one.number, one.kind);

        // With a price of 7 the balance goes from 50 to 43 and the bought total from 100 to 93. A
        // total of 86 would mean that the spend had been counted twice.
        EXPECT_EQ(one.balance(), 43) << one.what;
        EXPECT_EQ(static_cast<int>(one.spent), spentBefore + 7) << one.what;
        EXPECT_EQ(static_cast<int>(one.bought), 93) << one.what << ": drawn down once";
        if (one.price != &CustomOptionPricing::Coins) {
            EXPECT_EQ(static_cast<int>(CoinsBought), 100) << one.what << ": the coin totals are not touched";
        }
        EXPECT_TRUE(car.isOptionUnlocked(one.number, one.kind)) << one.what;
        EXPECT_EQ(prefs::GetInt(one.storedKey, -9), one.number) << one.what;
        EXPECT_NE(LastSent("get_item").find("coins_spent='BOUGHT'"), std::string::npos) << LastSent("get_item");
    }
}

TEST_F(Customisation, ShortagesOpenTheNotEnoughPopupAndTheSpectrumIsStoredOnlyOnceItsVideosUnlockIt) {
    CarCustomisation& car = Car();
    car.thisCar->_ColorPricing.at(4).glossyPricing.Coins = 500;
    car.thisCar->_ColorPricing.at(4).glossyPricing.VideoAds = 2;
    prefs::SetFloatArray("Ford_Mustang_color_selected", {0.1f, 0.9f, 0.2f, 1});
    SetBalance(499, 0, 0);
    // The request is static, so one left by an earlier test would end the wait below at once.
    NotEnoughPopup::notEnoughPopupData = nullptr;

    car.SpendCoinsToSetColor(4);
    ASSERT_TRUE(RunUntil([] { return NotEnoughPopup::notEnoughPopupData != nullptr; }, 5)) << "the popup opens";
    const NotEnoughPopup::Request request = NotEnoughPopup::notEnoughPopupData;
    EXPECT_EQ(request->priceValue, 500);
    EXPECT_EQ(request->itemNumber, 4);
    EXPECT_EQ(request->customiseOptions, CustomiseOptions::COLORS);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 499) << "nothing is spent";
    EXPECT_EQ(request->customisationVideosOwed(), 2);

    // The request's callback is raised directly, in place of a video watched in the popup. The
    // count owed goes 2, 1, 0, and the colour number moves from 0 to 4 only with the second call.
    request->customisationVideoWatchSucessEvent();
    EXPECT_EQ(request->customisationVideosOwed(), 1) << "the video counts";
    EXPECT_EQ(static_cast<int>(car._colorNumber), 0) << "a locked spectrum is not the car's choice";
    request->customisationVideoWatchSucessEvent();
    EXPECT_EQ(static_cast<int>(car._colorNumber), 4);
    // The videos were priced on the glossy row, yet the unlock they earn holds for each finish.
    for (const PaintFinish finish : EnumValues<PaintFinish>())
        EXPECT_TRUE(car.isColorOptionUnlocked(4, finish)) << EnumName(finish);
}

// The popup names a colour by the car on show, whose colour it is, not by the car the player drives.
TEST_F(Customisation, AShortageNamesTheSpectrumByTheColoursOfTheCarOnShow) {
    CarCustomisation& car = Car();
    CarRecord driven;
    // Finds some other car with at least three colours, because row 2 is used below. The last
    // match wins.
    for (const CarRecord& other : CarDynamicData::carDynamicData->DynamicCars)
        if (other->_CarName != kCar && other->_ColorPricing.size() > 2) driven = other;
    ASSERT_TRUE(driven);
    CurrentCar = driven->_CarName;
    // The two cars disagree about colour 2: an ordinary colour for the driven car, the spectrum
    // for the one on show. The popup's text therefore reveals whose colours it looked up.
    driven->_ColorPricing.at(2).isSpectrum = false;
    car.thisCar->_ColorPricing.at(2).isSpectrum = true;
    car.thisCar->_ColorPricing.at(2).glossyPricing.Coins = 500;
    SetBalance(499, 0, 0);

    car.SpendCoinsToSetColor(2);
    ASSERT_TRUE(RunUntil([] { return !NotEnoughUIHandler::Instance->popups.empty(); }, 5)) << "the popup opens";
    const NotEnoughPopup& popup = *NotEnoughUIHandler::Instance->popups.back();
    EXPECT_EQ(popup.MessageKey(), "NotEnoughCoins.SpectrumDescription.Text");
    EXPECT_EQ(popup.SourceLabel(), "not_enough_coins_popup_spectrum");
}

// A finish changes what a colour costs in currency, not in videos: the popup counts the glossy row's videos, and a
// video that cannot be shown is reported as the kind's own unlock-by-video event.
TEST_F(Customisation, AColourShortOfCoinsOwesTheGlossyVideosAndReportsAMissingVideoAsItsKindsEvent) {
    CarCustomisation& car = Car();
    FinishOptionPricing& row = car.thisCar->_ColorPricing.at(2);
    // The glossy and metallic rows owe different numbers of videos, so an answer of 3 or 7 tells
    // which row was read. The metallic coin price of 900 against a balance of 10 causes the
    // shortage.
    row.glossyPricing.VideoAds = 3;
    row.metalPricing.VideoAds = 7;
    row.metalPricing.Coins = 900;
    car.selectedFinish = PaintFinish::METALLIC;
    SetBalance(10, 0, 0);
    NotEnoughPopup::notEnoughPopupData = nullptr;

    car.SpendCoinsToSetColor(2);
    ASSERT_TRUE(RunUntil([] { return NotEnoughPopup::notEnoughPopupData != nullptr; }, 5));
    const NotEnoughPopup::Request request = NotEnoughPopup::notEnoughPopupData;
    EXPECT_EQ(request->customisationVideosOwed(), 3);
    ASSERT_TRUE(request->customisationVideoPrice);
    EXPECT_EQ(request->customisationVideoPrice(), 3) << "the whole price is the glossy row's too";

    ASSERT_TRUE(request->customisationNoVideoEvent);
    // The item number given here must come back in the event as unlock_colors, and the reason as
    // popup.
    request->customisationNoVideoEvent("video", "colors", "no_internet", 2);
    const std::vector<services::LoggedEvent> sent = services::Analytics().Sent("colors_unlock_by_video");
    ASSERT_EQ(sent.size(), 1u);
    const Json params = sent[0].Params();
    EXPECT_EQ(params["car_name"].String(), kCar);
    EXPECT_EQ(params["unlock_colors"].Int(-1), 2);
    EXPECT_EQ(params["popup"].String(), "no_internet");
}

TEST_F(Customisation, ThePoliceLiveryBringsItsLightBarAndLeavesItWithThePaintMode) {
    CarCustomisation& car = Car();
    car.PoliceDecalOptionClicked(0);  // Locked: a preview only.
    // The preview already brings the light bar, though nothing is stored for it.
    ASSERT_TRUE(car.GetPoliceLightTransfom());
    EXPECT_EQ(car.GetPoliceLightTransfom()->name, "Lights");
    EXPECT_FALSE(prefs::Has("Ford_MustangPoliceDecal Number"));

    prefs::SetBool("Ford_Mustang_POLICE_DECAL_0", true);
    car.PoliceDecalOptionClicked(0);
    EXPECT_EQ(CarDynamicData::CurrentPaintModeForTheCar(kCar), CarPaintMode::POLICE_DECAL);
    // The livery was clicked twice, first as a preview and then as a choice. One kit shows that
    // the preview's bar did not stay on beside the new one.
    EXPECT_EQ(car.customBodyKits.size(), 1u);

    car.Set_currentPaintMode(CarPaintMode::COLOR);
    RunFrames();
    EXPECT_TRUE(car.customBodyKits.empty());
    EXPECT_FALSE(car.GetPoliceLightTransfom());
}

}  // namespace

// The car's name is its record's, and there is none while no record is bound; the choices are still kept under the
// name of the model's own car.
TEST_F(Customisation, AnUnboundModelHasNoCarNameAndKeepsItsChoicesUnderItsCarsName) {
    CarCustomisation& car = Car();
    // Unbinds the record, which leaves the model with no name to report.
    car.thisCar = {};
    EXPECT_EQ(car.CarName(), "");
    // Assigning the number writes the preference at once. If the key were built from the now empty
    // CarName(), it would lose its Ford_Mustang prefix and the next line would get -9.
    car._rimNumber = 2;
    EXPECT_EQ(prefs::GetInt("Ford_MustangRim Number", -9), 2);
    EXPECT_EQ(static_cast<int>(car._rimNumber), 2);
}

// Each paint slot is recorded with the authored material of its name, so that a reset puts that material back even
// where the slot already held a copy of it.
TEST(PaintSlots, AreRecordedWithTheAuthoredMaterialOfTheirName) {
    const MaterialPtr paint = Material::Paint({0.8f, 0.1f, 0.1f, 1});
    paint->name = "Body_Paint";
    const MaterialPtr copy = paint->Copy();
    const MaterialPtr glass = Material::Glass();
    glass->name = "Glass";
    // Slot 0 holds glass and matches no authored paint. Slots 1 and 2 hold the copy and the paint
    // itself, both named Body_Paint, so both are recorded with the authored material.
    const std::vector<MeshMatIndex> found = CarCustomisation::GetMatIndices({paint}, {glass, copy, paint});
    ASSERT_EQ(found.size(), 2u);
    for (const auto& [material, index] : found) EXPECT_EQ(material, paint) << "slot " << index;
    // The reset replaces the recorded slots 1 and 2, whatever they hold by now, and leaves slot 0
    // alone.
    const std::vector<MaterialPtr> reset =
        CarCustomisation::GetModifiedMaterials({glass, Material::Lit(), glass}, found);
    EXPECT_EQ(reset, (std::vector<MaterialPtr>{glass, paint, paint}));
}
