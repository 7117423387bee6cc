/*
 * Builds two scenes from one table of car packs: the deals, with a tile and a hidden screen for
 * each pack, and a view of a single car. The builders create the component first, bind the buttons
 * to it and hand it the objects it later shows and hides. Packs go by number from 1, and 0 means
 * none is open. Two values carry the state from scene to scene: LastOpenPack, which OnStart reads
 * to reopen a pack, and CarViewin3D, which tells the car view what to draw.
 */
#include "game/store/deals.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_template_path.h"
#include "game/chapters/chapters_state.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/store/store_names.h"
#include "game/theme/theme.h"

using namespace theme;
using namespace VNLGameConstants;

namespace {

constexpr char kDealsCarsView[] = "DealsCarsView";
constexpr char kDealsScene[] = "Deals";
constexpr float kPackWidth = 360, kPackHeight = 440, kCarCardWidth = 280;

/// A pack of cars that the deals show: its name, picture and cars, by their catalogue ids.
struct DealPack {
    // Names the pack's tile and, with "_screen" added, its screen.
    const char* name;
    // The text key of the pack's title, used on the tile, on the pack's screen and as a caption in
    // the car view.
    const char* key;
    const char* picture;
    std::vector<const char*> cars;
};

// The order matters: a pack's place here plus one is the number its tile passes to OpenPack, and
// BuildDealsScene assigns the first three to their screens by index. A fourth entry would get a
// tile, but Pack has no screen for number 4, so a click on it would do nothing.
const std::vector<DealPack>& DealPacks() {
    static const std::vector<DealPack> packs = {
        {"four_car_pack", "Deals.Buses", "Store/all_cars_no_ads", {"Minibird_Bus", "Topsy_Turvy_Bus", "Monster_Bus"}},
        {"suv_pack", "Deals.SUVs", "Store/vip_pack", {"Jeep_Compass", "GMC_Yukov", "Raptor", "Gaz_Tiger"}},
        {"police_pack",
         "Deals.Police",
         "Store/all_cars_no_ads_and_chapter",
         {"GMC_Yukov_PoliceCar", "Hummer_H3_PoliceCar", "Lamborghini_PoliceCar"}},
    };
    return packs;
}

/// The cars of a pack that the catalogue has.
std::vector<CarRecord> CarsOf(const DealPack& pack) {
    std::vector<CarRecord> cars;
    for (const char* name : pack.cars) {
        // A name the catalogue lacks is skipped, so the tile's pictures, its count and the pack's
        // screen all show the same cars.
        if (CarRecord car = CarDynamicData::Find(name)) cars.push_back(car);
    }
    return cars;
}

/// Draws a car's picture into `picture`: at once when its model is built in, else once its bundle has brought it.
/// Until then a silhouette stands in.
void ShowCarPicture(Component& owner, Node picture, const CarRecord& car) {
    if (HasTemplate(CarTemplatePath(car->_CarName)) || !car->isAssetBundle) {
        picture.As<ui::Image>().sprite = CarImagePath(car->_CarName);
        return;
    }
    picture.As<ui::Image>().sprite = IconSprite("car");
    picture.Tint(kMuted.WithAlpha(0.5f));
    // The picture may arrive after the screen has gone, so the callback holds a Ref that it can
    // test instead of the node itself.
    const Ref<ui::Image> image(&picture.As<ui::Image>());
    AssetBundleDownloadManager::LoadCarImage(car->_CarName, {owner, [image](const std::string& sprite) {
                                                                 // An empty sprite name brings no picture, and the
                                                                 // silhouette stays.
                                                                 if (!image || sprite.empty()) return;
                                                                 image->sprite = sprite;
                                                                 // Lifts the muted tint of the silhouette, which
                                                                 // would otherwise dim the real picture too.
                                                                 image->color = kWhite;
                                                             }});
}

void AddCarCard(Node row, Deals& deals, const CarRecord& car) {
    const Node card = Card(row, car->_CarName).Size(kCarCardWidth, 300).Column(kTight, kGap);
    card.Gradient(kNavyLight, kNavy).Shadow(12);
    ShowCarPicture(deals, ui::Picture(card, "car", "").Size(kCarCardWidth - 2 * kGap, 150), car);
    Title(card, car->title).FillWidth().OneLine();
    if (car->_IsCarUnlocked) Badge(card, Tr("Deals.Owned"), kGreen);
    ui::Spacer(card);
    // Copied for the click, which comes long after the list of cars that `car` refers into has
    // gone.
    const std::string name = car->_CarName;
    Secondary(card, "view_" + name, Tr("Deals.View"), {deals, [&deals, name] { deals.ViewCarin3D(name); }}, "car")
        .FillWidth();
}

Node BuildPackScreen(Node page, Deals& deals, const DealPack& pack) {
    const Node screen = ui::Column(page, kGap).Named(std::string(pack.name) + "_screen").Hidden().FadeIn();
    Heading(screen, Tr(pack.key));
    const Node row = ui::Row(screen, kGap);
    for (const CarRecord& car : CarsOf(pack)) AddCarCard(row, deals, car);
    return screen;
}

/// A pack's tile shows its own cars, staggered front to back.
void AddPackCars(Node card, Deals& deals, const DealPack& pack) {
    const Node stage = ui::Box(card, "cars").Size(kPackWidth - 2 * kMargin, 220);
    const std::vector<CarRecord> cars = CarsOf(pack);
    // The cars spread over 150 units whatever their number: three stand at x -75, 0 and 75, four
    // at -75, -25, 25 and 75. A single car takes step 0, which avoids a division by zero.
    const float step = cars.size() > 1 ? 150.f / static_cast<float>(cars.size() - 1) : 0.f;
    for (size_t i = 0; i < cars.size(); ++i) {
        // Each car sits 36 units below the one before it, so three have y 36, 0 and -36.
        const float x = -75.f + step * static_cast<float>(i), y = 36.f - 36.f * static_cast<float>(i);
        const Node picture = ui::Picture(stage, cars[i]->_CarName, "").Size(200, 113).Float().At(ui::kCentre, {x, y});
        ShowCarPicture(deals, picture, cars[i]);
    }
}

Node BuildMainScreen(Node page, Deals& deals) {
    const Node main = ui::Row(page, kMargin).Named("deals_main").FadeIn();
    int number = 1;
    for (const DealPack& pack : DealPacks()) {
        const Node card = Card(main, pack.name).Size(kPackWidth, kPackHeight).Column(kGap, kMargin);
        card.Gradient(kNavyLight, kNavy).Rim(kAmber.WithAlpha(0.35f), 2).Shadow(12);
        // The number is captured by value, so each tile keeps its own while the loop counts on.
        card.OnClick({deals, [&deals, number] { deals.OpenPack(number); }});
        Title(card, Tr(pack.key)).FillWidth().OneLine();
        AddPackCars(card, deals, pack);
        Body(card, Tr("Deals.Cars", CarsOf(pack).size())).Tint(kMuted);
        ui::Spacer(card);
        Label(card, Tr("Deals.Look")).Tint(kAmber);
        ++number;
    }
    return main;
}

/// One line of a car's facts: a caption and its value.
void AddFact(Node column, const std::string& caption, const std::string& value) {
    const Node row = ui::Row(column, kGap).FillWidth();
    Label(row, caption).Tint(kMuted).Grow().OneLine().Align(ui::kLeft);
    Label(row, value).Font(text::Font::Bold).OneLine();
}

/// How the car is had: owned, or its price in each currency it can be unlocked with.
std::string UnlockWords(const CarRecord& car) {
    // Ownership comes before any price. A locked car with no way to unlock it gives an empty
    // string, and the car view then leaves the line out.
    if (car->_IsCarUnlocked) return Tr("Deals.Owned");
    std::vector<std::string> ways;
    if (car->_UnlockByCoin) ways.push_back(Format("<sprite=ui/icons/coin> {0}", ConvertNumber(car->_CoinValue)));
    if (car->_UnlockByKeys) ways.push_back(Format("<sprite=ui/icons/key> {0}", ConvertNumber(car->_KeysValue)));
    if (car->_UnlockByBluePrints)
        ways.push_back(Format("<sprite=ui/icons/blueprint> {0}", ConvertNumber(car->_BluePrintsValue)));
    std::string words;
    for (const std::string& way : ways) words += (words.empty() ? "" : "   ") + way;
    return words;
}

}  // namespace

// Deals -----------------------------------------------------------------------------------------------------------

void Deals::OnCreate() {
    // The first instance keeps the place; OnDestroy clears it only for that one, so another
    // instance going does not unset it.
    if (!_inst) _inst = this;
}

void Deals::OnStart() {
    VNLAdHelper::ToggleBanner(false);
    // Replaces the "0" that the layout put in the chip.
    if (coinBalance) coinBalance->text = ConvertNumber(ScoreManager::GetCoinBalance());
    // Back from a car shown on its own, its pack's screen opens again.
    if (LastOpenPack >= 1) OpenPack(LastOpenPack);
}

void Deals::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

// Turns a pack number from 1 to 3 into its screen; any other number, 0 included, gives an empty
// Ref.
Ref<Object> Deals::Pack(int pack) const {
    const Ref<Object> screens[] = {FourCarPackScreen, SUVPackScreen, PolicePackScreen};
    return pack >= 1 && pack <= 3 ? screens[pack - 1] : Ref<Object>();
}

// A number without a screen changes nothing, not even LastOpenPack. Other packs' screens are not
// hidden here: the tiles sit on the main screen and OnStart runs on a fresh layout, so in both
// cases no other pack is showing.
void Deals::OpenPack(int pack) {
    const Ref<Object> screen = Pack(pack);
    if (!screen) return;
    if (DealsMainScreen) DealsMainScreen->SetActive(false);
    screen->SetActive(true);
    if (Deals_IAP_button) Deals_IAP_button->SetActive(true);
    LastOpenPack = pack;
}

// Goes back one level at a time: from an open pack to the main screen, and from the main screen to
// the garage.
void Deals::BackFromDeals() {
    // Looked up before anything is hidden, since it decides which of the two ways back is taken.
    bool packShown = false;
    for (int pack = 1; pack <= 3; ++pack) packShown = packShown || (Pack(pack) && Pack(pack)->IsActive());
    if (Deals_IAP_button) Deals_IAP_button->SetActive(false);
    // Cleared on both ways back, or the next visit to the deals would open this pack again.
    LastOpenPack = 0;
    if (packShown) {
        for (int pack = 1; pack <= 3; ++pack) Pack(pack)->SetActive(false);
        if (DealsMainScreen) DealsMainScreen->SetActive(true);
        return;
    }
    scenes::Load(sceneNameGarage);
}

void Deals::ViewCarin3D(const std::string& carName) {
    // Set before the load, because the car view's builder looks the car up by this name.
    // LastOpenPack is left alone, so the way back leads to the same pack.
    CarViewin3D = carName;
    scenes::Load(kDealsCarsView);
}

void Deals::GarageBtn() {
    scenes::Load(sceneNameGarage);
}

void Deals::SettingsBtn() {
    // Loaded on top, so the deals and the open pack stay as they are underneath.
    scenes::Load(sceneNameSettings, scenes::Mode::Additive);
}

void Deals::OpenStore() {
    // Where the player came from and the game state are both set before the load, so they already
    // hold when the store comes up.
    storeComingFrom = "deals_store_button";
    gameState = GameStates::STORE;
    scenes::Load(StoreSceneName, scenes::Mode::Additive);
}

void DealsCarsView::Back() {
    // Back to the pack that the car was chosen from.
    scenes::Load(kDealsScene);
}

// Layouts ----------------------------------------------------------------------------------------------------------

void BuildDealsScene(Object& root) {
    // The component comes before the layout, since the buttons below bind to it.
    auto& deals = root.AddChild("Deals").Add<Deals>();
    const Node screen = Screen(root, "deals_screen", kOverlayOrder + 2);
    Backdrop(screen, "art/downtown", 0.6f);
    const Node bar = TopBar(screen, Tr("Deals.Title"), {deals, &Deals::BackFromDeals});
    deals.coinBalance = Chip(bar, "wallet_coins", "coin", "0");
    IconButton(bar, "garage", "garage", {deals, &Deals::GarageBtn});
    const Node page = ui::Box(screen, "page").At(ui::kCentre, {0, -kTopBarHeight / 2});
    deals.DealsMainScreen = BuildMainScreen(page, deals);
    // The table's order must match the three members below, because Pack numbers them the same
    // way; at() throws if the table has fewer than three packs.
    const Ref<Object> packs[] = {BuildPackScreen(page, deals, DealPacks().at(0)),
                                 BuildPackScreen(page, deals, DealPacks().at(1)),
                                 BuildPackScreen(page, deals, DealPacks().at(2))};
    deals.FourCarPackScreen = packs[0];
    deals.SUVPackScreen = packs[1];
    deals.PolicePackScreen = packs[2];
    // The packs sell by id from other screens; here the button only leads to the store.
    deals.Deals_IAP_button = Primary(screen, "deals_store", Tr("Deals.Store"), {deals, &Deals::OpenStore}, "store")
                                 .At(ui::kBottom, {0, kMargin})
                                 .Hidden();
}

void BuildDealsCarsViewScene(Object& root) {
    auto& view = root.AddChild("DealsCarsView").Add<DealsCarsView>();
    const Node screen = Screen(root, "deals_car_screen");
    Backdrop(screen, "art/downtown", 0.5f);
    const CarRecord car = CarDynamicData::Find(Deals::CarViewin3D);
    TopBar(screen, Tr("Deals.Title"), {view, &DealsCarsView::Back});
    // The top bar is already built, so a name the catalogue does not know still leaves a screen
    // with a way back.
    if (!car) return;
    const Node body = ui::Row(screen, kMargin).Named("car_view").At(ui::kCentre, {0, -kTopBarHeight / 2});
    const Node stage = Card(body, "stage").Size(720, 440);
    stage.Gradient(kNavyLight, kNavy).Rim(kAmber.WithAlpha(0.35f), 2).Shadow(12);
    ShowCarPicture(view, ui::Picture(stage, "car", "").Size(680, 383).At(ui::kCentre), car);
    const Node facts = Card(body, "facts").Size(360, 440).Column(kGap, kMargin);
    facts.Gradient(kNavyLight, kNavy).Shadow(12);
    Title(facts, car->title).FillWidth().OneLine();
    for (const DealPack& pack : DealPacks()) {
        // The search does not stop at the first match: a car listed in two packs would get both
        // captions.
        if (std::ranges::find(pack.cars, car->_CarName) != pack.cars.end()) Caption(facts, Tr(pack.key)).Tint(kAmber);
    }
    // The stored speed is divided by 1.3 and rounded for display: 200 shows as 154.
    AddFact(facts, Tr("Deals.TopSpeed"), Tr("Garage.Speed.Value", static_cast<int>(std::lround(car->_Speed / 1.3f))));
    AddFact(facts, Tr("Garage.Health"), std::to_string(car->_Health));
    ui::Spacer(facts);
    if (const std::string ways = UnlockWords(car); !ways.empty()) Label(facts, ways).FillWidth().OneLine();
    Primary(facts, "back_to_pack", Tr("Deals.BackToPack"), {view, &DealsCarsView::Back}, "back").FillWidth();
}
