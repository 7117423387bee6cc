/*
 * Exercises the garage's customisation screen together with the widgets it is built from. The
 * first tests place a few widgets in a bare scene and feed them price rows by hand; the rest
 * launch the game and work through the shared CarCustomisationUI and CarCustomisation instances.
 * There a test usually opens a kind, runs some frames so that the screen follows, taps or raises
 * an event, and then reads the panels, preferences or analytics log. BackButtonPressed returns
 * false when it merely closed an inner panel and true when it left the kind, so tests that go
 * round several kinds end each round with it.
 */
#include <set>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics_event.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_camera_switcher.h"
#include "game/core/constants/customisation.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/scene_names.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/car_customisation_ui.h"
#include "game/customisation/customisation_keys.h"
#include "game/customisation/screen/color_pickers.h"
#include "game/customisation/screen/customise_option.h"
#include "game/customisation/screen/option_buttons.h"
#include "game/customisation/screen/pricing_panel.h"
#include "game/customisation/screen/screen_panels.h"
#include "game/customisation/screen/segmented_control.h"
#include "game/customisation/screen/spectrum_popups.h"
#include "game/store/pack_buttons.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"
#include "game/vehicle/cameras/car_camera_system.h"
#include "services/backends/purchases.h"
#include "support/services_test.h"
#include "world/cars/tuning_kit.h"

using PaintFinish = CarPaintFinish::Type;
using namespace VNLGameConstants;

namespace {

// Builds a price row in which a zero means that this way of paying is not offered. Mind the order,
// with blueprints before keys: Row(500, 0, 5, 3) asks 500 coins, 5 keys or 3 videos.
CustomOptionPricing Row(int coins, int blueprints, int keys, int videos) {
    CustomOptionPricing row;
    row.Coins = coins;
    row.Blueprints = blueprints;
    row.Keys = keys;
    row.VideoAds = videos;
    return row;
}

// The handle's x runs from -256 to 256 and is scaled to the texture's 256 columns: x = 128 lies
// 384 units along a bar of 512 and gives column 192. The far edge would give column 256, one past
// the texture, so the result is held to 255, and a handle beyond either end gets the end column.
TEST(PickerColumn, MapsTheHandleAcrossTheTextureAndReadsTheLastPixelAtTheFarEdge) {
    struct Case {
        float x;
        int column;
    };
    // A bar 512 units wide over a texture 256 pixels wide.
    for (const Case& c :
         {Case{-256, 0}, Case{0, 128}, Case{128, 192}, Case{255, 255}, Case{256, 255}, Case{400, 255}, Case{-400, 0}})
        EXPECT_EQ(PickerColumn(c.x, 256, 256, 256), c.column) << c.x;
    // With no extent there is nothing to divide by, so the answer is column 0 whatever the
    // handle's position.
    EXPECT_EQ(PickerColumn(100, 0, 0, 256), 0) << "not measured yet";
}

/// A popup's row of purchase slots under one controller, with a divider between slots.
class PurchaseSlots : public EngineTest {
protected:
    // Each slot gets the same row, and the controller deals out the ways of paying among them.
    // That happens while the frames at the end run, so callers may read the slots as soon as this
    // returns.
    void Build(const CustomOptionPricing& row, int slots = 3) {
        LoadScene([this, row, slots](Object& root) {
            Object& holder = root.AddChild("slots");
            controller = holder.Add<CurrencyButtonController>();
            for (int slot = 0; slot < slots; ++slot) {
                // There is one divider fewer than slots: divider 0 stands before slot 1 and
                // divider 1 before slot 2.
                if (slot > 0) controller->buttonSeparators.push_back(holder.AddChild("or"));
                CurrencyCustomiseOption& option = holder.AddChild("slot").Add<CurrencyCustomiseOption>();
                option.pricing = row;
                options.push_back(option);
            }
        });
        RunFrames();
    }

    Ref<CurrencyButtonController> controller;
    std::vector<Ref<CurrencyCustomiseOption>> options;
};

TEST_F(PurchaseSlots, EachSlotTakesTheNextWayItsRowOffersAndAnEmptySlotHidesWithItsDivider) {
    // Blueprints cost 0 here and are passed over, so the three slots take coins, keys and videos
    // with no gap between them.
    Build(Row(500, 0, 5, 3));
    EXPECT_EQ(options[0]->priceOption, PriceOptions::COINS);
    EXPECT_EQ(options[0]->price, 500);
    EXPECT_EQ(options[1]->priceOption, PriceOptions::KEY);
    EXPECT_EQ(options[2]->priceOption, PriceOptions::VIDEO);
    EXPECT_EQ(options[2]->price, 3);
    for (const Ref<Object>& divider : controller->buttonSeparators) EXPECT_TRUE(divider->IsActive());
}

TEST_F(PurchaseSlots, ARowWithTwoWaysLeavesTheThirdSlotAndTheDividerBeforeItHidden) {
    // Blueprints and videos fill slots 0 and 1. Slot 2 has nothing left to sell and hides along
    // with divider 1; divider 0 still separates two visible slots.
    Build(Row(0, 4, 0, 2));
    EXPECT_EQ(options[0]->priceOption, PriceOptions::BLUEPRINT);
    EXPECT_EQ(options[0]->price, 4);
    EXPECT_EQ(options[1]->priceOption, PriceOptions::VIDEO);
    EXPECT_FALSE(options[2]->Self().IsActive());
    EXPECT_TRUE(controller->buttonSeparators[0]->IsActive());
    EXPECT_FALSE(controller->buttonSeparators[1]->IsActive()) << "it stood between the two last slots";
}

TEST_F(PurchaseSlots, AFreeRowSellsNothing) {
    Build(Row(0, 0, 0, 0));
    for (const Ref<CurrencyCustomiseOption>& option : options) EXPECT_FALSE(option->Self().IsActive());
}

/// A status widget with every row, as under an option button.
class OptionStatus : public EngineTest {
protected:
    void SetUp() override {
        LoadScene([this](Object& root) {
            CustomOptionStatus& made = root.AddChild("status").Add<CustomOptionStatus>();
            // Fills in each row the widget can switch, so that the tests can read all of them
            // whether they are on or off.
            for (Ref<Object>* row : {&made.Locked, &made.Unlocked, &made.OnlyVideoOption, &made.VideoOption,
                                     &made.CoinsOption, &made.KeysOption, &made.BlueprintsOption})
                *row = made.Self().AddChild("row");
            made.Label = made.Self().AddChild("label");
            // Two label entries: HOT names a tier alone, while BASIC1 also names a kind, RIMS. The
            // label test depends on that difference.
            made.LabelImages.push_back({.LabelType = CustomOptionType::HOT, .Text = "Customise.Label.Hot"});
            made.LabelImages.push_back({.LabelType = CustomOptionType::BASIC1,
                                        .CustomiseOption = CustomiseOptions::RIMS,
                                        .Text = "Customise.Label.Special"});
            status = made;
        });
    }

    // Gives the rows in the order the expected lists use. It reads each row's own flag, so a
    // hidden parent would not turn the answers false.
    std::vector<bool> Rows() const {
        return {status->OnlyVideoOption->IsActiveSelf(), status->VideoOption->IsActiveSelf(),
                status->CoinsOption->IsActiveSelf(), status->KeysOption->IsActiveSelf(),
                status->BlueprintsOption->IsActiveSelf()};
    }

    Ref<CustomOptionStatus> status;
};

TEST_F(OptionStatus, ShowsThePriceRowsThatTheRowAsks) {
    struct Case {
        CustomOptionPricing row;
        std::vector<bool> rows;  ///< Only video, video, coins, keys, blueprints.
    };
    // Videos have two rows. When they are the sole way to pay, the only-video row shows; beside
    // another price, the ordinary video row does. Thus 2 videos alone light the first row, 500
    // coins with 2 videos light the second and third, and coins with keys light no video row.
    for (const Case& c : {Case{Row(0, 0, 0, 2), {true, false, false, false, false}},
                          Case{Row(500, 0, 0, 2), {false, true, true, false, false}},
                          Case{Row(500, 0, 3, 0), {false, false, true, true, false}}}) {
        status->SetStatus(true, CustomiseOptions::DECALS, 1, c.row, PaintFinish::GLOSSY);
        EXPECT_EQ(Rows(), c.rows) << c.row.Serialize().Dump();
        EXPECT_TRUE(status->Locked->IsActiveSelf());
    }
    status->SetStatus(false, CustomiseOptions::DECALS, 1, Row(500, 0, 3, 2), PaintFinish::GLOSSY);
    EXPECT_EQ(Rows(), (std::vector<bool>{false, true, true, true, false})) << "an owned option shows its price too";
    EXPECT_TRUE(status->Unlocked->IsActiveSelf());
    EXPECT_FALSE(status->Locked->IsActiveSelf());
}

TEST_F(OptionStatus, HidesTheLabelOfABasicTierUnlessItNamesTheKind) {
    // BASIC1 is first hidden under the default label type and then shown under
    // CustomOptionTypeOnly, with the same row and kind both times. The third call uses HOT, which
    // has an entry of its own, so its label is hidden because of the kind and the label type and
    // not for want of a text.
    CustomOptionPricing row = Row(100, 0, 0, 1);
    row.Label = CustomOptionType::BASIC1;
    status->SetStatus(true, CustomiseOptions::RIMS, 0, row, PaintFinish::GLOSSY);
    EXPECT_FALSE(status->Label->IsActiveSelf());
    status->showLabelType = CustomOptionStatus::ShowLabelType::CustomOptionTypeOnly;
    status->SetStatus(true, CustomiseOptions::RIMS, 0, row, PaintFinish::GLOSSY);
    EXPECT_TRUE(status->Label->IsActiveSelf());
    row.Label = CustomOptionType::HOT;
    status->showLabelType = CustomOptionStatus::ShowLabelType::CustomisationOptionOnly;
    status->SetStatus(true, CustomiseOptions::POLICE_DECAL, 0, row, PaintFinish::GLOSSY);
    EXPECT_FALSE(status->Label->IsActiveSelf()) << "the police livery shows no tier";
}

constexpr char kCar[] = "Ford_Mustang";

/// The garage with the player's own car, its customisation screen at the list of kinds.
class CustomisationScreen : public ServicesTest {
protected:
    // Ends by checking that both the screen and the car's customisation have registered
    // themselves, because UI() and Car() dereference their instances without a check.
    void SetUp() override {
        prefs::SetInt("ftueIntroOver", 1);
        Launch();
        ASSERT_TRUE(RunUntil([] { return scenes::IsLoaded("Intro"); }));
        scenes::Load(sceneNameGarage);
        ASSERT_TRUE(RunUntil([] { return BaseGarage::_inst && BaseGarage::_inst->CarOnShow(); }, 10));
        RunFor(1);
        ASSERT_TRUE(CarCustomisationUI::instance);
        ASSERT_TRUE(CarCustomisation::instance);
        ASSERT_EQ(CarCustomisation::instance->CarName(), kCar);
    }

    static CarCustomisationUI& UI() { return *CarCustomisationUI::instance; }
    static CarCustomisation& Car() { return *CarCustomisation::instance; }
};

TEST_F(CustomisationScreen, AResetReportsTheOptionThatItCleared) {
    UnlockCarColor(kCar, PaintFinish::GLOSSY, 3);
    Car().selectedFinish = PaintFinish::GLOSSY;
    // This colour outlasts the decal chosen after it. Once the decal is cleared, the second reset
    // still finds colour 3 to report.
    Car()._colorNumber = 3;
    Car().UnlockOption(2, CustomiseOptions::DECALS, PriceOptions::COINS, 0, PaintFinish::GLOSSY, false);
    UI().ShowDecalButtons(true);
    RunFrames(2);
    Car().DecalOptionClicked(2);
    UI().ResetButton->clicked.Raise();
    RunFrames(2);
    // The log counts options from 1, so decal 2 is reported as 3. The number has to be taken
    // before the reset clears it: the cleared value of -1 would be reported as 0.
    EXPECT_EQ(LastSent("tap_clear"), "action='tap' item_name='Ford_Mustang' type='decals' type_no=3");
    EXPECT_EQ(static_cast<int>(Car()._decalNumber), -1);

    // The screen has to leave the decals before it opens the colours.
    ASSERT_TRUE(UI().BackButtonPressed());
    UI().ShowColorButtons(true);
    RunFrames(2);
    UI().ResetButton->clicked.Raise();
    RunFrames(2);
    EXPECT_EQ(LastSent("tap_clear"), "action='tap' item_name='Ford_Mustang' type='colors' type_no=4");
    // A cleared colour goes back to option 0, whereas a cleared decal becomes -1, meaning none.
    EXPECT_EQ(static_cast<int>(Car()._colorNumber), 0);
}

TEST_F(CustomisationScreen, OpeningPaintCountsTheFinishMarkerUpToThree) {
    for (int visit = 1; visit <= 4; ++visit) {
        UI().ShowColorButtons(true);
        RunFrames();
        // Four visits give the counts 1, 2, 3 and 3. Having reached the limit, the marker is no
        // longer due to be shown.
        EXPECT_EQ(GarageBlipCountFor(GarageBlipType::ColorFinish), std::min(visit, 3));
        ASSERT_TRUE(UI().BackButtonPressed());
        RunFrames();
    }
    EXPECT_FALSE(GarageBlipForShow(GarageBlipType::ColorFinish));
}

TEST_F(CustomisationScreen, BackLeavesTheNeonSpectrumFirstAndTheKindNext) {
    UI().ShowNeonButtons(true);
    RunFrames();
    UI().NeonOptionClickedForNeonSpectrum();
    RunFrames();
    ASSERT_TRUE(UI()._NeonSpectrumPanelGO->IsActive());
    ASSERT_TRUE(UI().neonSpectrumPopupRef);
    // The first press closes the spectrum and its offer and answers false, as the screen is still
    // inside the neon kind. The second leaves the kind, answers true and puts CurrentMode back to
    // 0.
    EXPECT_FALSE(UI().BackButtonPressed());
    RunFrames();
    EXPECT_FALSE(UI()._NeonSpectrumPanelGO->IsActive());
    EXPECT_FALSE(UI().neonSpectrumPopupRef) << "its offer went with it";
    EXPECT_TRUE(UI()._NeonPallete->Self().IsActive());
    EXPECT_TRUE(UI().BackButtonPressed());
    EXPECT_EQ(UI().CurrentMode, 0);
    EXPECT_FALSE(UI().isShowingButtons());
}

// The back key from a spectrum panel only closes it and shows its palette again: the neon palette as the spectrum left
// it, the paint palette with its finish strip and the stored colour chosen again, so that its cards redraw. The kind's
// own back then returns the car to what was saved.
TEST_F(CustomisationScreen, BackFromASpectrumShowsItsPaletteAsTheSpectrumLeftIt) {
    UnlockCarColor(kCar, PaintFinish::GLOSSY, 2);
    // Known stored choices, colour 2 and no neon. They have to read the same after both spectrums
    // have been opened and left.
    Car()._colorNumber = 2;
    Car()._neonNumber = -1;
    const struct {
        const char* kind;
        // Kept as functions so that each kind is opened when its turn comes, not while the table
        // is being built.
        std::function<void()> open, spectrum;
        Ref<SegmentedControl> palette;
        Ref<Object> panel;
        int chosen;
    } kinds[] = {
        {"paint", [] { UI().ShowColorButtons(true); }, [] { UI().ShowColorSpectrumPanelWithPurchase(); },
         UI()._ColorPallete, UI()._SpectrumPenalGO, 2},
        {"neon", [] { UI().ShowNeonButtons(true); }, [] { UI().ShowNeonSpectrumPanelWithPurchase(); },
         UI()._NeonPallete, UI()._NeonSpectrumPanelGO, CarCustomisation::NeonSpectrumIndex},
    };
    for (const auto& each : kinds) {
        each.open();
        RunFrames();
        each.spectrum();
        RunFrames();
        ASSERT_TRUE(each.panel->IsActive()) << each.kind;
        EXPECT_FALSE(UI().BackButtonPressed()) << each.kind;
        RunFrames();
        EXPECT_FALSE(each.panel->IsActive()) << each.kind;
        EXPECT_TRUE(each.palette->Self().IsActive()) << each.kind;
        // The two palettes differ here: paint selects the stored colour 2 again, while neon
        // remains on the spectrum's own entry.
        EXPECT_EQ(each.palette->SelectedIndex(), each.chosen) << each.kind;
        EXPECT_TRUE(UI().BackButtonPressed()) << each.kind;
        RunFrames();
    }
    // Looking at a spectrum without buying it has left both stored numbers as they were.
    EXPECT_EQ(static_cast<int>(Car()._colorNumber), 2);
    EXPECT_EQ(static_cast<int>(Car()._neonNumber), -1);

    UI().ShowColorButtons(true);
    RunFrames();
    // Opens the panel without its purchase popup. This hides the finish strip, which the back key
    // then has to bring back.
    UI().ShowColorSpectrumPanel();
    RunFrames();
    ASSERT_FALSE(CarPaintFinishOptionPanel::Instance()->IsShown());
    EXPECT_FALSE(UI().BackButtonPressed());
    EXPECT_TRUE(CarPaintFinishOptionPanel::Instance()->IsShown()) << "the finishes come back with the palette";
}

// Opening the neon spectrum chooses it on the palette first, so the palette's tap meets the neon number as it was.
TEST_F(CustomisationScreen, TheNeonSpectrumIsChosenOnThePaletteBeforeItsNumberIsSet) {
    // The spectrum is unlocked first, so that choosing it is stored and the final number can be
    // checked.
    Car().UnlockOption(CarCustomisation::NeonSpectrumIndex, CustomiseOptions::NEONS, PriceOptions::COINS, 0,
                       PaintFinish::GLOSSY, false);
    Car()._neonNumber = 1;
    UI().ShowNeonButtons(true);
    RunFrames();
    std::vector<int> seen;
    // The listener notes the neon number at the moment of each selection. If the number were set
    // before the palette's tap, the first entry would be the spectrum's index and not 1.
    Car().NeonSelected.Add(UI(), [&seen] { seen.push_back(Car()._neonNumber); });
    UI().ShowNeonSpectrumPanel();
    // Removed before the checks, because the listener holds a reference to the local list and must
    // not outlive it.
    Car().NeonSelected.Remove(UI());
    ASSERT_FALSE(seen.empty());
    // Just the first entry is compared, since a later selection may rightly see the new number.
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(static_cast<int>(Car()._neonNumber), CarCustomisation::NeonSpectrumIndex);
}

TEST_F(CustomisationScreen, ALockedPreviewGoesWithTheBackKeyAndASecondTapOnItClosesItsPrice) {
    UI().ShowRimButtons(true);
    RunFrames(2);
    Tap("rim_2");
    ASSERT_TRUE(PricingPanel::instance->IsShowing());
    EXPECT_EQ(CustomOptionButton::clickedIndex, 2);
    // The second tap closes the price but leaves rim 2 as the clicked option, and the third opens
    // it again. Throughout, the stored rim number stays at -1.
    Tap("rim_2");
    EXPECT_FALSE(PricingPanel::instance->IsShowing());
    EXPECT_EQ(CustomOptionButton::clickedIndex, 2);
    EXPECT_EQ(static_cast<int>(Car()._rimNumber), -1) << "a locked rim is only shown";
    Tap("rim_2");
    ASSERT_TRUE(PricingPanel::instance->IsShowing());
    ASSERT_TRUE(UI().BackButtonPressed());
    RunFrames();
    EXPECT_EQ(static_cast<int>(Car()._rimNumber), -1);
    EXPECT_FALSE(PricingPanel::instance->IsShowing()) << "the price goes with its kind";
}

// A price reads as the number it is, on the option's own status and in the bubble its tap opens.
TEST_F(CustomisationScreen, PricesReadAsPlainNumbersOnTheOptionAndInItsBubble) {
    CustomOptionPricing& row = Car().thisCar->_RimPricing.at(2);
    // All three prices are above 999, so a thousands separator or a shortened form such as 1.7K
    // would show up. They are set before the rims are opened, so that the buttons are filled from
    // them.
    row.Coins = 1777;
    row.Keys = 1200;
    row.Blueprints = 2345;
    UI().ShowRimButtons(true);
    RunFrames(2);
    const CustomOptionStatus* status = FindObject("rim_2")->GetInChildren<CustomOptionStatus>(true);
    ASSERT_TRUE(status && status->CoinsValue && status->KeysValue && status->BlueprintValue);
    Tap("rim_2");
    ASSERT_TRUE(PricingPanel::instance->IsShowing());
    // The bubble's texts are collected as a set, so the check does not depend on which text field
    // holds which price. The three prices differ, so none can stand in for another.
    std::set<std::string> bubble;
    for (const ui::Text* text : PricingPanel::instance->Self().GetAllInChildren<ui::Text>()) bubble.insert(text->text);
    struct Case {
        // A reference to the status's own field, so the text compared is the one the widget holds
        // at that moment.
        const Ref<ui::Text>& status;
        const char* shown;
    };
    for (const Case& c :
         {Case{status->CoinsValue, "1777"}, Case{status->KeysValue, "1200"}, Case{status->BlueprintValue, "2345"}}) {
        EXPECT_EQ(c.status->text, c.shown);
        EXPECT_TRUE(bubble.contains(c.shown)) << c.shown << " in the bubble";
    }
}

TEST_F(CustomisationScreen, TheUpsellsColourIsPricedInTheCarsFinishAndShownLocked) {
    // The player owns this colour, which is what makes the locked look checked below worth noting.
    UnlockCarColor(kCar, PaintFinish::GLOSSY, 1);
    Object& shown = Object::Create("offer");
    // The display is put together by hand with just the parts this check reads: a picture, a
    // locked row and a coin price.
    CarCustomOptionDisplay& display = shown.Add<CarCustomOptionDisplay>();
    display.customImage = shown.AddChild("picture").Add<ui::Image>();
    CustomOptionStatus& status = shown.AddChild("status").Add<CustomOptionStatus>();
    status.Locked = status.Self().AddChild("locked");
    status.CoinsOption = status.Self().AddChild("coins");
    status.CoinsValue = status.CoinsOption->Add<ui::Text>();
    display.customOptionStatus = status;
    RunFrames();

    // The display is given CHROME, but the price expected is the glossy one, because glossy is the
    // finish the car wears. The finish passed in does not decide the price here.
    display.Init(CustomiseOptions::COLORS, 1, PaintFinish::CHROME);
    const CustomOptionPricing glossy = Car().GetColorOptionPricing(PaintFinish::GLOSSY).at(1);
    EXPECT_EQ(status.CoinsValue->text, std::to_string(glossy.Coins));
    EXPECT_TRUE(status.Locked->IsActiveSelf()) << "even one the player owns";
    // Alpha is put at 1, so the swatch is opaque whatever alpha the palette's entry carries.
    EXPECT_EQ(display.customImage->color, Car()._ColorPalletes.at(1).WithAlpha(1));
}

// A tap on a locked colour writes its price row to the log; the other kinds do not.
TEST_F(CustomisationScreen, OnlyALockedColoursTapLogsItsPriceRow) {
    struct Case {
        CustomiseOptions kind;
        void (CarCustomisationUI::*open)(bool);
        std::string prefix;
        bool logged;
    };
    for (const Case& c : {Case{CustomiseOptions::RIMS, &CarCustomisationUI::ShowRimButtons, "rim_", false},
                          Case{CustomiseOptions::COLORS, &CarCustomisationUI::ShowColorButtons, "color_", true}}) {
        (UI().*c.open)(true);
        RunFrames(2);
        // Looks for the first locked option among the first four. Colours are asked for together
        // with the selected finish, since their unlock depends on it; other kinds are asked by
        // number alone.
        int n = 0;
        while (n < 4 && (c.kind == CustomiseOptions::COLORS ? Car().isColorOptionUnlocked(n, Car().selectedFinish)
                                                            : Car().isOptionUnlocked(n, c.kind)))
            ++n;
        ASSERT_LT(n, 4) << "a locked option to tap";
        const std::string row =
            Car().GetCustomOptionPricings(c.kind, Car().selectedFinish).at(static_cast<size_t>(n)).ToString();
        // Logging is on and captured just around the tap, so lines from opening the screen or
        // going back cannot be mistaken for the tap's.
        SetLogging(true);
        testing::internal::CaptureStderr();
        Tap(c.prefix + std::to_string(n));
        const std::string log = testing::internal::GetCapturedStderr();
        SetLogging(false);
        // The bracket and space before the row and the line break after it require the row to be
        // the whole message, not a part of a longer one.
        EXPECT_EQ(log.find("] " + row + "\n") != std::string::npos, c.logged) << EnumName(c.kind);
        ASSERT_TRUE(UI().BackButtonPressed());
        RunFrames(2);
    }
}

// Each kind brings up its own picture and hides those that would cover it, leaving the rest as they were.
TEST_F(CustomisationScreen, TheUpsellsPictureOfEachKindLeavesThePicturesItDoesNotNameAlone) {
    Object& shown = Object::Create("offer");
    CarCustomOptionDisplay& display = shown.Add<CarCustomOptionDisplay>();
    display.customImage = shown.AddChild("picture").Add<ui::Image>();
    display.carNeonGO = shown.AddChild("neon");
    display.carSpoilerGO = shown.AddChild("spoiler");
    display.carRimGO = shown.AddChild("rim");
    display.carPoliceDecalGO = shown.AddChild("police");
    RunFrames();
    struct Case {
        CustomiseOptions kind;
        // For RIMS the expected list reads: neon left on, spoiler hidden, rim shown, police livery
        // hidden. NEONS hides the rim and the livery but leaves the spoiler as it was.
        std::vector<bool> shown;  ///< Neon, spoiler, rim, police livery, all shown before.
    };
    for (const Case& c : {Case{CustomiseOptions::RIMS, {true, false, true, false}},
                          Case{CustomiseOptions::SPOILERS, {true, true, false, false}},
                          Case{CustomiseOptions::NEONS, {true, true, false, false}},
                          Case{CustomiseOptions::POLICE_DECAL, {true, false, false, true}}}) {
        // All five pictures are switched on before each case. One that is off afterwards was
        // hidden by Init and not by the case before it.
        for (const Ref<Object>& picture : {display.carNeonGO, display.carSpoilerGO, display.carRimGO,
                                           display.carPoliceDecalGO, Ref<Object>(display.customImage->Self())})
            picture->SetActive(true);
        display.Init(c.kind, 0, PaintFinish::GLOSSY);
        EXPECT_EQ((std::vector<bool>{display.carNeonGO->IsActiveSelf(), display.carSpoilerGO->IsActiveSelf(),
                                     display.carRimGO->IsActiveSelf(), display.carPoliceDecalGO->IsActiveSelf()}),
                  c.shown)
            << EnumName(c.kind);
        EXPECT_FALSE(display.customImage->Self().IsActiveSelf()) << EnumName(c.kind);
    }
}

// The spectrum's card shows it is selected once its unlock refreshes it, and the price panel is left as it stands.
TEST_F(CustomisationScreen, AnUnlockedSpectrumMarksItsCardSelectedAndLeavesThePricePanel) {
    UI().ShowColorButtons(true);
    RunFrames(2);
    auto* spectrum = UI()._ColorPallete->Self().GetInChildren<ColorSpectrumCustomOptionButton>();
    ASSERT_TRUE(spectrum && spectrum->Selected);
    // Three things are arranged by hand: the palette stands on the spectrum, its card's mark is
    // off and the price panel is open. The event then has to turn the mark on without closing the
    // panel.
    UI()._ColorPallete->SetSelectedIndex(CarCustomisation::ColorSpectrumIndex);
    spectrum->Selected->SetActive(false);
    PricingPanel::instance->SetIsShowing(true);

    Car().colorSpectrumUnlockedEvent.Raise();
    EXPECT_TRUE(spectrum->Selected->IsActiveSelf());
    EXPECT_TRUE(PricingPanel::instance->IsShowing());
}

// A bought spectrum or VIP pack opens the spectrum of the open screen, on purchase and on restore; a restored
// spectrum alone redraws the car's spectrum card and leaves the palette where it is.
TEST_F(CustomisationScreen, ABoughtSpectrumReachesTheOpenScreenOnPurchaseAndOnRestore) {
    using Grant = void (*)();
    // A plain function pointer is enough for each grant, as the lambdas capture nothing and reach
    // the store helper through its instance.
    struct Case {
        const char* name;
        Grant grant;
        bool opensSpectrum;
    };
    for (const Case& c : {
             Case{"purchase", [] { VNLIAPHelper::instance->ColorSpectrumPurchased(); }, true},
             Case{"vip purchase", [] { VNLIAPHelper::instance->IAP_VIPPack(); }, true},
             Case{"vip restore", [] { VNLIAPHelper::instance->RestoreIAPWithThisID(IAP_VIP_Pack); }, true},
             Case{"spectrum restore", [] { VNLIAPHelper::instance->RestoreIAPWithThisID(IAP_ColorSpectrum); }, false},
         }) {
        ASSERT_TRUE(VNLIAPHelper::instance);
        UI().ShowColorButtons(true);
        RunFrames(2);
        auto* spectrum = UI()._ColorPallete->Self().GetInChildren<ColorSpectrumCustomOptionButton>();
        ASSERT_TRUE(spectrum && spectrum->Selected);
        UI()._ColorPallete->SetSelectedIndex(CarCustomisation::ColorSpectrumIndex);
        // The mark is cleared by hand so that, when it is on after the grant, the grant must have
        // redrawn the card. The restored spectrum is checked this way too, though it opens no
        // panel.
        spectrum->Selected->SetActive(false);
        ASSERT_FALSE(UI()._SpectrumPenalGO->IsActiveSelf());

        c.grant();
        RunFrames();
        EXPECT_EQ(UI()._SpectrumPenalGO->IsActiveSelf(), c.opensSpectrum) << c.name;
        EXPECT_TRUE(spectrum->Selected->IsActiveSelf()) << c.name;
        // Closed before the back key is pressed. With the spectrum still open, back would do no
        // more than close it and answer false, and the assertion on the next line would stop the
        // test.
        UI().CloseColorSpectrumPanelOnly();
        ASSERT_TRUE(UI().BackButtonPressed());
        RunFrames(2);
    }
}

// The spectrum popup sells the spectrum pack beside this car's own prices: once it is bought the popup closes, the
// spectrum opens on the car and the purchase is reported with the car on show.
TEST_F(CustomisationScreen, TheSpectrumPopupsPackButtonBuysTheSpectrumAndOpensIt) {
    UI().ShowColorButtons(true);
    RunFrames(2);
    UI().ShowColorSpectrumPanelWithPurchase();
    RunFrames(2);
    ASSERT_TRUE(UI().colorSpectrumPopupRef);
    auto* button = UI().colorSpectrumPopupRef->Self().GetInChildren<IAPColorSpectrum>();
    ASSERT_TRUE(button && button->_IAPValue);
    ui::Button* buy = button->Self().Get<ui::Button>();
    ASSERT_TRUE(buy);
    // A reference to the store's own pack, so IsPurchased can be asked again after the purchase
    // and give the new answer.
    const IAPPack& pack = *VNLIAPHelper::instance->GetIAPPack(IAP_StorePacks::COLOR_SPECTRUM);
    EXPECT_EQ(button->_IAPValue->text, pack.IAPValue());
    ASSERT_FALSE(pack.IsPurchased());

    buy->Click();
    RunFrames(2);
    // Answers the purchase that the click began. The frames before it let the request go out, and
    // those after it let the result reach the popup and the screen.
    services::Purchasing().Confirm(true);
    RunFrames(3);
    EXPECT_TRUE(pack.IsPurchased());
    // The popup counts as closed either when the reference no longer holds or when its panel is
    // inactive.
    EXPECT_FALSE(UI().colorSpectrumPopupRef && UI().colorSpectrumPopupRef->popup->IsActive());
    EXPECT_TRUE(UI()._SpectrumPenalGO->IsActiveSelf());
    EXPECT_TRUE(Car().isOptionUnlocked(CarCustomisation::ColorSpectrumIndex, CustomiseOptions::COLORS));
    const std::string bought = LastSent("iap_buy");
    EXPECT_NE(bought.find("item_name='Ford_Mustang'"), std::string::npos) << bought;
    EXPECT_NE(bought.find("product_id='com.vornel.qmrt.spectrum'"), std::string::npos) << bought;
}

// The police livery popup offers the livery as a store product only for a car whose price row names one. Its tap and
// its purchase are reported with the car and the product; the purchase unlocks the livery and notes it as bought for
// money, which is what tells the store it is owned.
TEST_F(CustomisationScreen, ThePoliceLiverySoldAsAProductIsBoughtThroughThePopupsStoreOption) {
    // Opens the livery's popup and returns its store option, or null when a part is absent. It
    // uses EXPECT because googletest's ASSERT macros return nothing and cannot be used in a
    // function that returns a value; the callers assert the pointer instead.
    const auto openPopup = [this] {
        UI().ShowPoliceDecal(true);
        RunFrames(2);
        EXPECT_TRUE(UI().policeDecalPopupRef);
        auto* sale =
            UI().policeDecalPopupRef ? UI().policeDecalPopupRef->Self().GetInChildren<IAPCustomiseOption>() : nullptr;
        EXPECT_TRUE(sale && sale->IAPButton && sale->IAPButton->button);
        return sale;
    };
    ASSERT_FALSE(Car().isOptionUnlocked(0, CustomiseOptions::POLICE_DECAL));
    IAPCustomiseOption* sale = openPopup();
    ASSERT_TRUE(sale);
    EXPECT_FALSE(sale->IAPButton->button->Self().IsActive()) << "the shipped row sells nothing for money";

    CustomOptionPricing& row = Car().thisCar->_PoliceDecalPricing.at(0);
    // Three fields turn the row into a store product: the flag, the product's id and the price
    // text. The popup is opened again afterwards, since the one already open was filled from the
    // row as it stood before.
    row.unlockByIAP = true;
    row.iapId = "com.vornel.qmrt.policelivery";
    row.iapValue = "$ 1.99";
    sale = openPopup();
    ASSERT_TRUE(sale);
    ASSERT_TRUE(sale->IAPButton->button->Self().IsActive());
    EXPECT_EQ(sale->IAPButton->value->text, "$ 1.99");

    sale->IAPButton->button->Click();
    RunFrames(2);
    const std::string tapped = LastSent("iap_get");
    for (const char* part :
         {"item_name='Ford_Mustang'", "item_no=", "product_id='com.vornel.qmrt.policelivery'", "type='police_decals'"})
        EXPECT_NE(tapped.find(part), std::string::npos) << part << " in " << tapped;
    // The last "type=" in the event must be the livery's own, which proves that no other type
    // follows it.
    EXPECT_EQ(tapped.rfind("type="), tapped.find("type='police_decals'")) << "the type comes last: " << tapped;

    services::Purchasing().Confirm(true);
    RunFrames(3);
    // The unlock and the note that it was bought for money are two separate records, so both are
    // checked.
    EXPECT_TRUE(prefs::GetBool(std::string(kCar) + "_IAP_POLICE_DECAL0"));
    EXPECT_TRUE(Car().isOptionUnlocked(0, CustomiseOptions::POLICE_DECAL));
    AnalyticsEvent("screen").Add("probe", 1).Send();  // The purchase report goes out as another event begins.
    const std::string bought = LastSent("iap_buy");
    EXPECT_NE(bought.find("product_id='com.vornel.qmrt.policelivery' type='police_decals'"), std::string::npos)
        << bought;
}

// The shade field reads the pixel under its handle, rows counted from the bottom; a default colour for a car never
// painted from it takes the pixel where the handle stood and moves the handle to its default place, while one with a
// stored place takes the stored shade numbers.
TEST_F(CustomisationScreen, TheShadeFieldPicksUnderItsHandleAndTheShadesRowKeepsTheColourPerCar) {
    UI().ShowColorButtons(true);
    RunFrames();
    UI().ShowColorSpectrumPanel();
    RunFrames(2);
    ColorPicker* field = UI()._SpectrumPenalGO->GetInChildren<ColorPicker>();
    ASSERT_TRUE(field && field->pickerObj && field->image && field->image->texture);
    const TexturePtr& texture = field->image->texture;
    // The default colour is looked up under the name of the object on show, while a pick is stored
    // under the car's name. Each key is built from its own name here, even if the two should read
    // alike.
    const std::string object = BaseGarage::_inst->CurrentVisibleCar()->name;
    ASSERT_FALSE(prefs::Has(std::string(kCar) + "_Color"));

    Tap("shade_field");  // The middle of the field.
    EXPECT_EQ(field->XVal, texture->Width() / 2);
    EXPECT_EQ(field->YVal, texture->Height() / 2);
    // YVal counts from the bottom and Pixel counts rows from the top, hence the flip. In a texture
    // 256 high, the middle gives YVal 128 and so row 127.
    EXPECT_EQ(field->pickedColor, texture->Pixel(field->XVal, texture->Height() - 1 - field->YVal));
    // The field stores the handle's place as two numbers under this key. The colour itself goes
    // under a key of its own.
    EXPECT_EQ(prefs::GetFloatArray(std::string(kCar) + "_Color").size(), 2u);
    EXPECT_EQ(customisation_keys::ReadColor(std::string(kCar) + "_color_selected"), field->pickedColor);

    prefs::Delete(object + "_Color");
    // Moves the handle to the field's lower left corner, where both picked coordinates are 0 and
    // the pixel is in the texture's last row.
    field->pickerObj->SetLocalPosition({-field->MinX, -field->MinY, 0});
    field->SetDefaultColor();
    EXPECT_EQ(field->XVal, 0);
    EXPECT_EQ(field->YVal, 0);
    EXPECT_EQ(field->pickedColor, texture->Pixel(0, texture->Height() - 1));
    EXPECT_EQ(field->pickerObj->LocalPosition(), ColorPicker::kDefaultHandle);

    // A stored place, even one at zero, makes SetDefaultColor take the stored shades and not a
    // pixel. Red and blue are written while green is not, and a missing shade counts as 0, which
    // gives (0.5, 0, 0.25).
    prefs::SetFloatArray(object + "_Color", {0, 0});
    prefs::SetFloat("ColorCodeOf5thMat_red_" + object, 0.5f);
    prefs::SetFloat("ColorCodeOf5thMat_blue_" + object, 0.25f);
    field->SetDefaultColor();
    EXPECT_EQ(field->pickedColor, Color(0.5f, 0, 0.25f, 1));

    auto* shades = UI()._SpectrumPenalGO->GetInChildren<ColorPickerManager>();
    ASSERT_TRUE(shades);
    const Color red{0.72f, 0.1f, 0.12f, 1};
    shades->ColorChangeInSpectrum(red);
    // The shades row writes three numbers, red, green and blue, to the same key in which the field
    // keeps its two for a place. Code that reads the key has to allow for both lengths.
    EXPECT_EQ(prefs::GetFloatArray(std::string(kCar) + "_Color"), (std::vector<float>{red.r, red.g, red.b}));
    EXPECT_EQ(customisation_keys::ReadColor(std::string(kCar) + "_color_selected"), red);
}

// Shown again, the shade field puts its handle back where the player left it on this car, or at its default place.
TEST_F(CustomisationScreen, TheShadeFieldsHandleComesBackToTheCarsStoredPointOrItsDefaultPlace) {
    UI().ShowColorButtons(true);
    RunFrames();
    UI().ShowColorSpectrumPanel();
    RunFrames(2);
    ColorPicker* field = UI()._SpectrumPenalGO->GetInChildren<ColorPicker>();
    ASSERT_TRUE(field && field->pickerObj && field->defaultPositionTransform);
    const std::string key = std::string(kCar) + "_Color";
    // Hiding the panel and showing it again makes the field restore its handle, without leaving
    // the kind.
    const auto showAgain = [&] {
        UI()._SpectrumPenalGO->SetActive(false);
        UI()._SpectrumPenalGO->SetActive(true);
    };

    prefs::SetFloatArray(key, {12, -7});
    // The handle is moved away from the stored point first, otherwise it might be in the right
    // place without having been restored.
    field->pickerObj->SetLocalPosition({40, 20, 0});
    showAgain();
    EXPECT_EQ(field->pickerObj->LocalPosition(), Vec3(12, -7, 0));

    prefs::Delete(key);
    showAgain();
    EXPECT_EQ(field->pickerObj->LocalPosition(), field->defaultPositionTransform->LocalPosition());
}

// Entering a picker only arms it: the pick is the press's or the drag's own. The bar keeps the pointer's own point,
// wherever the finger wandered, while its handle stays on the bar.
TEST_F(CustomisationScreen, EnteringAPickerOnlyArmsItAndTheBarKeepsThePointersPoint) {
    UI().ShowColorButtons(true);
    RunFrames();
    UI().ShowColorSpectrumPanel();
    RunFrames(2);
    auto* bar = UI()._SpectrumPenalGO->GetInChildren<ColorPickerXOnly>();
    auto* field = UI()._SpectrumPenalGO->GetInChildren<ColorPicker>();
    ASSERT_TRUE(bar && field);
    const std::string key = std::string(kCar) + "_Color";
    // The bar and the field are different classes, so their calls are wrapped in functions and one
    // loop can put both through the same steps.
    const struct {
        const char* name;
        Component* picker;
        std::function<void()> enter;
        std::function<void(const ui::Touch&)> click;
    } pickers[] = {
        {"bar", bar, [bar] { bar->OnEnter(); }, [bar](const ui::Touch& touch) { bar->OnClick(touch); }},
        {"field", field, [field] { field->OnEnter(); }, [field](const ui::Touch& touch) { field->OnClick(touch); }},
    };
    for (const auto& each : pickers) {
        // The key is deleted for each picker, so that its absence after entering and its presence
        // after the press both come from this round.
        prefs::Delete(key);
        const ui::Rect rect = each.picker->Self().Require<ui::Frame>().ScreenRect();
        // A quarter of the size to the side and a quarter up or down from the centre, which is
        // still inside the picker.
        const ui::Touch touch{.position = rect.Centre() + Vec2(rect.Size().x / 4, rect.Size().y / 4)};
        each.enter();
        EXPECT_FALSE(prefs::Has(key)) << each.name << ": entering picks nothing";
        each.click(touch);
        EXPECT_EQ(prefs::GetFloatArray(key).size(), 2u) << each.name << ": the press picks";
    }

    prefs::Delete(key);
    bar->OnEnter();
    const ui::Rect rect = bar->Self().Require<ui::Frame>().ScreenRect();
    // A full width from the centre is half a width beyond the bar's end. The vertical offset lets
    // the next checks see that the pointer's own height is kept as well.
    bar->OnClick({.position = rect.Centre() + Vec2(rect.Size().x, rect.Size().y / 4)});
    const std::vector<float> stored = prefs::GetFloatArray(key);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_GT(stored[0], bar->MaxX) << "the pointer's point, past the bar's end";
    EXPECT_GT(std::abs(stored[1] - bar->yPositionDefault), 1) << "and its own height";
    // The stored point and the handle part ways here: the point is past MaxX, while the handle
    // stops at MaxX and at its usual height.
    EXPECT_EQ(bar->pickerObj->LocalPosition().x, bar->MaxX) << "the handle stays on the bar";
    EXPECT_EQ(bar->pickerObj->LocalPosition().y, bar->yPositionDefault);
}

TEST_F(CustomisationScreen, PopupsComeFromTheirTemplatesInTurn) {
    // Makes a template that adds the popup and a child named after its number, by which the test
    // can tell which template was used.
    const auto marked = [](int number) {
        return [number](Object& root) {
            root.Add<ColorSpectrumPopup>();
            root.AddChild("template " + std::to_string(number));
        };
    };
    UI().colorSpectrumPopupPrefab = {marked(0), marked(1), marked(2)};
    struct Case {
        int stored, shown, next;
    };
    // After the last template, 2, the turn goes back to 0. A stored index past the three
    // templates, such as 5, shows template 0 and leaves 0 as the next; from 0 the turn moves on to
    // 1.
    for (const Case& c : {Case{2, 2, 0}, Case{5, 0, 0}, Case{0, 0, 1}}) {
        CarCustomisationUI::colorSpectrumPopupShowIndexKey = c.stored;
        UI().ShowColorSpectrumPurchasePopup();
        ASSERT_TRUE(UI().colorSpectrumPopupRef);
        EXPECT_TRUE(UI().colorSpectrumPopupRef->Self().FindChild("template " + std::to_string(c.shown))) << c.stored;
        EXPECT_EQ(UI().colorSpectrumPopupShowIndex(), c.next) << c.stored;
        // Closed within the round, so that the reference in the next round is to the popup made
        // there.
        UI().colorSpectrumPopupRef->Close();
        RunFrames();
    }
}

}  // namespace

TEST_F(CustomisationScreen, EachDecalPictureShowsItsDesignOverAGoodShareOfIt) {
    // The body fills a thin band of the wrap's picture: a picture of the whole wrap showed little but the paint.
    for (int decal = 0; decal < tuning::kStyles; ++decal) {
        const TexturePtr icon = Car().GetDecalIcon(decal);
        ASSERT_TRUE(icon) << decal;
        // The wrap's own base colour is the background; what differs from it clearly is counted as
        // design.
        const Color base = tuning::DecalWrap(decal).base;
        int design = 0;
        for (int y = 0; y < icon->Height(); ++y) {
            for (int x = 0; x < icon->Width(); ++x) {
                const Color pixel = icon->Pixel(x, y);
                // The sum of the three channel differences, from 0 to 3. The limit of 0.3 ignores
                // slight shading, for example 0.05 in each channel, which adds up to 0.15.
                const float away = std::abs(pixel.r - base.r) + std::abs(pixel.g - base.g) + std::abs(pixel.b - base.b);
                design += away > 0.3f ? 1 : 0;
            }
        }
        // More than a twelfth of the pixels must be design: for a picture of 120 by 60 that is
        // over 600 of 7200.
        EXPECT_GT(design, icon->Width() * icon->Height() / 12) << "decal " << decal;
    }
}

TEST_F(CustomisationScreen, TheDecalsKeepTheirCameraWhenTheGarageFramesItsCarAndTakeItBackAfterADrag) {
    UI().ShowDecalButtons(true);
    RunFrames(2);
    const Ref<CarCameraSystem> cameras = CarCameraSystem::instance;
    ASSERT_TRUE(cameras && cameras->DecalCam);
    // The camera is checked before the garage frames the car, so that the same check afterwards
    // shows it was kept and not switched on just then.
    EXPECT_TRUE(cameras->DecalCam->IsEnabled());
    // The garage frames the car it has just shown, as it does when it settles after the kind was opened.
    GarageCameraSwitcher::instance->SetProperDefaultCamera();
    EXPECT_TRUE(cameras->DecalCam->IsEnabled());
    // Dragging the car hands over to the free look; a tap on a decal only chooses it, and the kind's camera comes back
    // when the drag has been over for a while.
    UI().EnableFreeCam();
    ASSERT_FALSE(cameras->DecalCam->IsEnabled());
    Tap("decal_1");
    EXPECT_FALSE(cameras->DecalCam->IsEnabled()) << "a tap leaves the camera where the player turned it";
    // Ends the drag. The decal camera returns after a delay, not at once, so the test has to run
    // on for longer than that delay before it looks.
    UI().RevertBackCam();
    RunFor(3.1f);
    EXPECT_TRUE(cameras->DecalCam->IsEnabled());
    ASSERT_TRUE(UI().BackButtonPressed());
    RunFrames();
    // Leaving the kind must switch its camera off, or it would go on framing the car once the
    // decals are closed.
    EXPECT_FALSE(cameras->DecalCam->IsEnabled()) << "back frames the car with the garage's camera";
}

TEST_F(CustomisationScreen, TheChequeredDecalsPictureKeepsItsSquaresSquare) {
    // Squeezed from nose to tail into the button, the squares became thin bars.
    const TexturePtr icon = Car().GetDecalIcon(2);
    ASSERT_TRUE(icon);
    const auto dark = [&](int x, int y) {
        const Color pixel = icon->Pixel(x, y);
        // A pixel is dark when its channels add up to less than 0.9, an average below 0.3 each.
        return pixel.r + pixel.g + pixel.b < 0.9f;
    };
    // The mean length of the dark runs along one axis.
    const auto meanRun = [&](bool across) {
        // Divides the dark pixels by the number of unbroken dark runs. A line of dark, dark,
        // light, dark has 3 pixels in 2 runs, a mean of 1.5.
        int runs = 0, pixels = 0;
        const int lines = across ? icon->Height() : icon->Width(), along = across ? icon->Width() : icon->Height();
        for (int line = 0; line < lines; ++line) {
            // Starts afresh on each line, so a run that ends one line is not joined to one that
            // begins the next.
            bool inRun = false;
            for (int step = 0; step < along; ++step) {
                // The same two loops serve both directions: going across, the step is x and the
                // line is y; going down, they change places.
                const bool isDark = across ? dark(step, line) : dark(line, step);
                if (isDark && !inRun) ++runs;
                pixels += isDark ? 1 : 0;
                inRun = isDark;
            }
        }
        // With no dark pixel at all the mean is 0, which the assertion on the width then rejects
        // before anything is divided by the height.
        return runs ? static_cast<float>(pixels) / static_cast<float>(runs) : 0.f;
    };
    const float wide = meanRun(true), tall = meanRun(false);
    ASSERT_GT(wide, 2) << "the picture shows squares";
    // The ratio may lie between 0.6 and 1.6, which leaves room for slanted or cut-off squares.
    // Runs of 10 by 8 give 1.25 and pass; bars of 3 by 12 give 0.25 and fail.
    EXPECT_GT(wide / tall, 0.6f) << wide << " wide, " << tall << " tall";
    EXPECT_LT(wide / tall, 1.6f) << wide << " wide, " << tall << " tall";
}
