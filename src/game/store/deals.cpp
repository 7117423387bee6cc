#include "game/store/deals.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_template_path.h"
#include "game/chapters/chapters_state.h"
#include "game/core/constants/packs.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/score_manager.h"
#include "game/store/pack_buttons.h"
#include "game/store/store_names.h"
#include "game/store/vnl_iap_helper.h"
#include "game/theme/theme.h"
#include "services/backends/purchases.h"
#include "services/services.h"

using namespace theme;
using namespace VNLGameConstants;

namespace {

constexpr char kDealsCarsView[] = "DealsCarsView";
constexpr float kPackWidth = 360, kPackHeight = 440, kCarCardWidth = 280;

/// A pack of cars that the deals show: its name, picture and cars, by their catalogue ids, and the product that sells
/// it with the flag its grant raises (none for a pack sold only inside bigger packs).
struct DealPack {
    const char* name;
    const char* key;
    const char* picture;
    std::vector<const char*> cars;
    const char* productId = nullptr;
    const Stored<bool>* purchased = nullptr;
};

const std::vector<DealPack>& DealPacks() {
    static const std::vector<DealPack> packs = {
        {"four_car_pack",
         "Deals.Buses",
         "Store/all_cars_no_ads",
         {"Minibird_Bus", "Topsy_Turvy_Bus", "Monster_Bus"},
         IAP_Pack_Of_4_Cars,
         &Deal1Purchased},
        {"suv_pack",
         "Deals.SUVs",
         "Store/vip_pack",
         {"Jeep_Compass", "GMC_Yukov", "Raptor", "Gaz_Tiger"},
         IAP_SUV_Pack_old,
         &SUV_DealPurchased},
        {"police_pack",
         "Deals.Police",
         "Store/all_cars_no_ads_and_chapter",
         {"GMC_Yukov_PoliceCar", "Hummer_H3_PoliceCar", "Lamborghini_PoliceCar"}},
    };
    return packs;
}

bool IsOwned(const DealPack& pack) {
    return pack.purchased && pack.purchased->Get();
}

/// The display price of a pack's product, from the purchase back end's catalogue.
std::string PriceOf(const DealPack& pack) {
    if (!pack.productId) return "";
    const std::optional<services::Purchases::Product> product = services::Purchasing().Find(pack.productId);
    return product ? product->price : "";
}

/// The cars of a pack that the catalogue has.
std::vector<CarRecord> CarsOf(const DealPack& pack) {
    std::vector<CarRecord> cars;
    for (const char* name : pack.cars) {
        if (CarRecord car = CarDynamicData::Find(name)) cars.push_back(car);
    }
    return cars;
}

void AddCarCard(Node row, Deals& deals, const CarRecord& car, Deals::PackView& view) {
    const Node card = Card(row, car->_CarName).Size(kCarCardWidth, 300).Column(kTight, kGap);
    card.Gradient(kNavyLight, kNavy).Shadow(12);
    // A car still to be downloaded has no picture yet: it shows as a silhouette until it comes.
    const bool here = HasTemplate(CarTemplatePath(car->_CarName));
    ui::Picture(card, "car", here ? CarImagePath(car->_CarName) : IconSprite("car"))
        .Size(kCarCardWidth - 2 * kGap, 150)
        .Tint(here ? kWhite : kMuted.WithAlpha(0.5f));
    Title(card, car->title).FillWidth().OneLine();
    // On the picture's corner, so that the card keeps its layout whether or not the car is owned.
    const Node owned = Badge(card, Tr("Deals.Owned"), kGreen)
                           .Named("owned_" + car->_CarName)
                           .Float()
                           .At(ui::kTopRight, {-kGap, -kGap});
    if (!car->_IsCarUnlocked) owned->SetActive(false);
    view.ownedBadges.emplace_back(car->_CarName, owned);
    ui::Spacer(card);
    const std::string name = car->_CarName;
    Secondary(card, "view_" + name, Tr("Deals.View"), {deals, [&deals, name] { deals.ViewCarin3D(name); }}, "car")
        .FillWidth();
}

Node BuildPackScreen(Node page, Deals& deals, const DealPack& pack, int number) {
    Deals::PackView& view = deals.packViews.at(number - 1);
    const Node screen = ui::Column(page, kGap).Named(std::string(pack.name) + "_screen").Hidden().FadeIn();
    screen.Align(ui::kCentre);
    Heading(screen, Tr(pack.key));
    const Node row = ui::Row(screen, kGap);
    for (const CarRecord& car : CarsOf(pack)) AddCarCard(row, deals, car, view);
    if (pack.productId) {
        view.buyButton = Primary(screen, std::string("buy_") + pack.name, PriceOf(pack),
                                 {deals, [&deals, number] { deals.BuyPack(number); }})
                             .Width(kCarCardWidth);
    }
    return screen;
}

Node BuildMainScreen(Node page, Deals& deals) {
    const Node main = ui::Row(page, kMargin).Named("deals_main").FadeIn();
    deals.packViews.reserve(DealPacks().size());
    int number = 1;
    for (const DealPack& pack : DealPacks()) {
        Deals::PackView& view = deals.packViews.emplace_back();
        if (pack.productId) view.productId = pack.productId;
        const Node card = Card(main, pack.name).Size(kPackWidth, kPackHeight).Column(kGap, kMargin);
        card.Gradient(kNavyLight, kNavy).Rim(kAmber.WithAlpha(0.35f), 2).Shadow(12);
        card.OnClick({deals, [&deals, number] { deals.OpenPack(number); }});
        Title(card, Tr(pack.key)).FillWidth().OneLine();
        ui::Picture(card, "picture", pack.picture).Size(kPackWidth - 2 * kMargin, 180);
        Body(card, Tr("Deals.Cars", CarsOf(pack).size())).Tint(kMuted);
        ui::Spacer(card);
        Label(card, Tr("Deals.Look")).Tint(kAmber);
        if (pack.productId) view.cardPrice = Title(card, PriceOf(pack)).Tint(kAmber).OneLine();
        ++number;
    }
    return main;
}

}  // namespace

// Deals -----------------------------------------------------------------------------------------------------------

void Deals::OnCreate() {
    if (!_inst) _inst = this;
}

void Deals::OnStart() {
    VNLAdHelper::ToggleBanner(false);
    if (coinBalance) coinBalance->text = ConvertNumber(ScoreManager::GetCoinBalance());
    VNLIAPHelper::onProductPurchased.Add(*this, &Deals::ProductPurchased);
    Refresh();
}

void Deals::OnDestroy() {
    VNLIAPHelper::onProductPurchased.Remove(*this);
    if (_inst == this) _inst = nullptr;
}

void Deals::BuyPack(int pack) {
    if (pack < 1 || pack > static_cast<int>(DealPacks().size())) return;
    const DealPack& deal = DealPacks().at(pack - 1);
    if (!deal.productId || IsOwned(deal) || !VNLIAPHelper::instance) return;
    // The pack service grants the cars and raises `onProductPurchased`, which redraws this screen; nothing waits here.
    VNLIAPHelper::instance->BuyPack(deal.productId, "deals");
}

void Deals::ProductPurchased(const std::string& productId) {
    for (const DealPack& pack : DealPacks()) {
        if (pack.productId && productId == pack.productId) purchased = true;
    }
    Refresh();
}

void Deals::Refresh() {
    for (size_t i = 0; i < packViews.size() && i < DealPacks().size(); ++i) {
        const DealPack& pack = DealPacks()[i];
        PackView& view = packViews[i];
        for (auto& [carName, badge] : view.ownedBadges) {
            const CarRecord car = CarDynamicData::Find(carName);
            if (badge) badge->SetActive(car && car->_IsCarUnlocked);
        }
        const bool owned = IsOwned(pack);
        const std::string price = owned ? Tr("Store.Purchased.Text") : PriceOf(pack);
        if (view.cardPrice) {
            view.cardPrice->text = price;
            view.cardPrice->color = owned ? kGreen : kAmber;
        }
        if (view.buyButton) {
            if (auto* caption = view.buyButton->Self().GetInChildren<ui::Text>(true)) caption->text = price;
            if (owned) ShowOwnedLook(*view.buyButton);
        }
    }
}

std::string DealDescription(const std::string& productId) {
    for (const DealPack& pack : DealPacks()) {
        if (pack.productId && productId == pack.productId) return Tr(pack.key);
    }
    return "";
}

Ref<Object> Deals::Pack(int pack) const {
    const Ref<Object> screens[] = {FourCarPackScreen, SUVPackScreen, PolicePackScreen};
    return pack >= 1 && pack <= 3 ? screens[pack - 1] : Ref<Object>();
}

void Deals::OpenPack(int pack) {
    const Ref<Object> screen = Pack(pack);
    if (!screen) return;
    if (DealsMainScreen) DealsMainScreen->SetActive(false);
    screen->SetActive(true);
    // A pack with a product of its own is bought on its screen; the others lead to the store.
    if (Deals_IAP_button) Deals_IAP_button->SetActive(!DealPacks().at(pack - 1).productId);
    LastOpenPack = pack;
}

void Deals::BackFromDeals() {
    bool packShown = false;
    for (int pack = 1; pack <= 3; ++pack) packShown = packShown || (Pack(pack) && Pack(pack)->IsActive());
    if (Deals_IAP_button) Deals_IAP_button->SetActive(false);
    LastOpenPack = 0;
    if (packShown) {
        for (int pack = 1; pack <= 3; ++pack) Pack(pack)->SetActive(false);
        if (DealsMainScreen) DealsMainScreen->SetActive(true);
        return;
    }
    scenes::Load(sceneNameGarage);
}

void Deals::ViewCarin3D(const std::string& carName) {
    CarViewin3D = carName;
    scenes::Load(kDealsCarsView);
}

void Deals::GarageBtn() {
    scenes::Load(sceneNameGarage);
}

void Deals::SettingsBtn() {
    scenes::Load(sceneNameSettings, scenes::Mode::Additive);
}

void Deals::OpenStore() {
    storeComingFrom = "deals_store_button";
    gameState = GameStates::STORE;
    scenes::Load(StoreSceneName, scenes::Mode::Additive);
}

void DealsCarsView::Back() {
    scenes::Load(sceneNameGarage);
}

// Layouts ----------------------------------------------------------------------------------------------------------

void BuildDealsScene(Object& root) {
    auto& deals = root.AddChild("Deals").Add<Deals>();
    const Node screen = Screen(root, "deals_screen", kOverlayOrder + 2);
    Backdrop(screen, "art/downtown", 0.6f);
    const Node bar = TopBar(screen, Tr("Deals.Title"), {deals, &Deals::BackFromDeals});
    deals.coinBalance = Chip(bar, "wallet_coins", "coin", "0");
    IconButton(bar, "garage", "garage", {deals, &Deals::GarageBtn});
    const Node page = ui::Box(screen, "page").At(ui::kCentre, {0, -kTopBarHeight / 2});
    deals.DealsMainScreen = BuildMainScreen(page, deals);
    const Ref<Object> packs[] = {BuildPackScreen(page, deals, DealPacks().at(0), 1),
                                 BuildPackScreen(page, deals, DealPacks().at(1), 2),
                                 BuildPackScreen(page, deals, DealPacks().at(2), 3)};
    deals.FourCarPackScreen = packs[0];
    deals.SUVPackScreen = packs[1];
    deals.PolicePackScreen = packs[2];
    // For the pack that has no product of its own: the store's big packs hold its cars.
    deals.Deals_IAP_button = Primary(screen, "deals_store", Tr("Deals.Store"), {deals, &Deals::OpenStore}, "store")
                                 .At(ui::kBottom, {0, kMargin})
                                 .Hidden();
}

void BuildDealsCarsViewScene(Object& root) {
    auto& view = root.AddChild("DealsCarsView").Add<DealsCarsView>();
    const Node screen = Screen(root, "deals_car_screen");
    Backdrop(screen, "art/downtown", 0.5f);
    const CarRecord car = CarDynamicData::Find(Deals::CarViewin3D);
    TopBar(screen, car ? car->title : "", {view, &DealsCarsView::Back});
    if (car)
        ui::Picture(screen, "car", CarImagePath(car->_CarName)).Size(900, 460).At(ui::kCentre, {0, -kTopBarHeight / 2});
}
