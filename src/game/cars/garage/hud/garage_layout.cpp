#include "game/cars/garage/hud/garage_layout.h"

#include "engine/scene/scenes.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/car_images.h"
#include "game/cars/garage/back_button.h"
#include "game/cars/garage/hud/add_car_in_garage.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/cars/garage/hud/category_strip.h"
#include "game/cars/garage/la_car_garage_button.h"
#include "game/cars/garage/showroom/garage_turntable.h"
#include "game/cars/legacy/showroom_pieces.h"
#include "game/cars/links/customisation_link.h"
#include "game/cars/links/store_link.h"
#include "game/content/maps/map_screens.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/mission_buttons_place.h"
#include "game/core/store_overlay_place.h"
#include "game/theme/theme.h"
#include "game/widgets/wallet_bar.h"

using namespace theme;

namespace {

// The strip's width also sets where the stage begins, and the category height is also the row
// height to which the list is trimmed, so each must change in both places together.
constexpr float kStripWidth = 232, kCategoryHeight = 56, kArrowHeight = 36;
constexpr float kStatWidth = 176;
constexpr int kHealthBars = 6;

/// The first car of a category stands for it. It is never one that has to be downloaded.
std::string ThumbnailOf(VehicleCategory category) {
    const std::vector<CarRecord>& cars = CarDynamicData::carDynamicData->CarsOf(category);
    const auto shipped = std::ranges::find(cars, false, &_DynamicCarProperties::isAssetBundle);
    // A category that is empty, or whose cars all come in asset bundles, shows the default car.
    return CarThumbnailPath(shipped == cars.end() ? VNLGameConstants::DefaultCar : (*shipped)->_CarAssetName);
}

CategoryButton& AddCategory(Node list, VehicleCategory category) {
    const std::string name = EnumName(category);
    const Node tab =
        Tab(list, name, "", {}).Height(kCategoryHeight).FillWidth().Row(kTight, {kTight, 0}).Align(ui::kLeft);
    if (category == VehicleCategory::POPULAR || category == VehicleCategory::MYCARS) {
        const Node icon = ui::Box(tab, "icon").Size(72, 44);
        Icon(icon, category == VehicleCategory::POPULAR ? "star" : "garage", 36);
        // Draws the eye to the popular cars on the first visit of a run.
        if (category == VehicleCategory::POPULAR)
            ui::Shape(icon, "blip", kAmber).Size(12, 12).Round(6).Float().At(ui::kTopRight)->Add<GarageBlip>();
    } else {
        ui::Picture(tab, "thumbnail", ThumbnailOf(category)).Size(72, 44);
    }
    Label(tab, Tr("Garage.Category." + name)).FontSize(19).Font(text::Font::Bold).OneLine().Align(ui::kLeft).Grow();

    // Goes on the tab itself, since the component looks for the toggle on its own object. The icon
    // is not handed over, so only the label changes colour.
    CategoryButton& button = tab->Add<CategoryButton>();
    button.CarCategory = category;
    button.SelectedTextColor = kText;
    button.OriginalColor = kMuted;
    return button;
}

Node AddStripArrow(Node strip, std::string_view name, std::string_view icon, Vec2 anchor, Action scroll) {
    const Node arrow = ui::Box(strip, name).FillWidth().Height(kArrowHeight).At(anchor).OnClick(std::move(scroll));
    Icon(arrow, icon, 24).Tint(kMuted);
    return arrow;
}

void BuildCategoryStrip(Node body, BaseGarage& garage, BaseGarageUIManager& hud) {
    const Node strip = Glass(body, "categories").Width(kStripWidth).FillHeight().At(ui::kLeft);
    hud.CarCategoryScrollPanel = strip;
    const ui::Scroller list = ui::Scroll(strip, "category_list", ui::ScrollView::Axis::Vertical, 0, {kTight, 0});
    // Leaves the height of an arrow free at both ends, so no category lies under an arrow.
    list.view.Fill({0, kArrowHeight});
    // Must equal the height of a tab, or the trimmed list would still cut a row in half.
    list.view->Add<WholeRows>().rowHeight = kCategoryHeight;

    CategoryScroller& scroller = strip->Add<CategoryScroller>();
    CarCategoryScrolling& arrows = strip->Add<CarCategoryScrolling>();
    // Both components drive the same view: one to bring a category into sight, the other for the
    // arrows.
    scroller.view = arrows.carCategoryScrollingPanel = list.view;
    for (const VehicleCategory category : EnumValues<VehicleCategory>()) {
        // The scroller finds its place by position in this list, so the order of the enumeration
        // is also the order in which browsing steps through the categories.
        scroller.elements.push_back(AddCategory(list.content, category));
        arrows.categoryButtons.push_back(scroller.elements.back()->Self());
    }
    garage.CarCategoryScroll = scroller;
    garage.CategoryUpBtn =
        AddStripArrow(strip, "categories_up", "up", ui::kTop, {arrows, &CarCategoryScrolling::CategoryScrollUp});
    garage.CategoryDownBtn = AddStripArrow(strip, "categories_down", "down", ui::kBottom,
                                           {arrows, &CarCategoryScrolling::CategoryScrollDown});
}

void BuildNamePlate(Node details, BaseGarageUIManager& hud) {
    const Node plate = ui::Column(details, kTight / 2).Align(ui::kLeft).At(ui::kTopLeft, {0, kTight});
    // Stays hidden, as ShowStats switches it off again for each car.
    hud.CarName = Heading(plate, "").Named("car_title").Font(text::Font::Heavy).OneLine().MaxWidth(600).Hidden();
    const Node tags = ui::Row(plate, kTight);
    hud.CarNumber = Badge(tags, "1", kSlate).Named("car_number");
    // The manager shows exactly one of this badge and the next for a car.
    hud.ownedLabel = Badge(tags, Tr("Garage.Owned"), kGreen).Named("owned");
    hud.UnlockVehicleLabel = Badge(tags, Tr("Garage.Locked"), kRed).Named("locked");
    hud.DesignerCarBrandImage = Badge(tags, Tr("Garage.Designer"), kPurple).Named("designer");
}

/// A line of the stats; the gauge goes into the returned row.
Node AddStat(Node stats, std::string_view icon, Color color) {
    const Node row = ui::Row(stats, kTight).Align(ui::kLeft).FillWidth();
    Icon(row, icon, 28).Tint(color);
    return row;
}

void BuildStats(Node details, BaseGarageUIManager& hud) {
    // Lets touches through, so a drag that begins over the stats can still turn the car behind
    // them.
    const Node stats = Glass(details, "stats").BlockTouches(false).Column(kTight, kGap).At(ui::kTopRight);

    const Node speed = AddStat(stats, "speed", kAmber);
    const Bar gauge = ProgressBar(speed, "speed_bar");
    gauge.track.Size(kStatWidth, 12);
    // Only the fill is handed over; ShowStats sets its share of the track from 0 to 1.
    hud.speedFill = gauge.fill;
    hud.CarSpeed = Label(speed, "").Named("speed").FontSize(20).OneLine().Width(88).Align(ui::kRight);

    const Node health = AddStat(stats, "heart", kRed);
    const Node bars = ui::Row(health, 4).Width(kStatWidth);
    hud.barON = kGreen;
    hud.barOFF = kNight;
    for (int bar = 0; bar < kHealthBars; ++bar)
        hud.healthBars.push_back(ui::Shape(bars, "bar", kNight).Height(12).Grow().Round(4));
    Caption(health, Tr("Garage.Health")).OneLine().Width(88).Align(ui::kRight);
}

Node AddNotice(Node column, std::string_view name, std::string_view words, float gap = 0) {
    const Node notice = Glass(column, name).BlockTouches(false).Row(gap, {kMargin, kTight}).Hidden();
    // Keep the text directly inside the box: the test-drive notice is shown and hidden through its
    // text's parent.
    Body(notice, words).MaxWidth(720);
    return notice;
}

/// The cities' cars are not sold: each comes with its city, which its notice leads to.
void BuildCityCarNotices(Node bottom, BaseGarageUIManager& hud) {
    const Node la = AddNotice(bottom, "first_city_car", Tr("Garage.FirstCityCar"), kGap);
    // Added before the button, whose action needs the component to call.
    LACarGarageButton& drive = la->Add<LACarGarageButton>();
    drive.button =
        Primary(la, "drive_la", Tr("EventListPanel.VisitLA.Text"), {drive, &LACarGarageButton::DriveToLA}, "wheel");
    hud.LAPanel = la;
    const Node washington = AddNotice(bottom, "second_city_car", Tr("Garage.SecondCityCar"), kGap);
    MapExtension::UI::BuildDownloadMapButtonGarage(washington);
    hud.MapDownloadPanel = washington;
}

void BuyPack(BaseGarage& garage, const std::string& productId, CarsStore::Granted granted = {}) {
    // Without a handler of its own, a purchase makes the garage set itself up anew, so the car
    // just bought is drawn with its new standing.
    if (!granted) granted = {garage, &BaseGarage::ReInitNow};
    CarsStore::buyPack.Raise(productId, "catalogue", granted);
}

void BuildWaysToGet(Node bottom, BaseGarage& garage, BaseGarageUIManager& hud) {
    hud.BottomButtonsPanel = ui::Row(bottom).Named("buttons");
    // Two nested rows, because two rules hide them: ShowNotices switches the outer one for cars
    // that come with a city, and AddCarUIShowAndHide the inner one for the invitation. On a single
    // row, one rule would undo the other.
    const Node row = ui::Row(*hud.BottomButtonsPanel).Named("purchase");
    hud.purchaseButtonsVerticalLayoutGroup = row;
    // The dashes here and below are replaced by ShowPrices, and ShowWaysToGet picks which buttons
    // stay for the car.
    hud.TestDriveVideoButton =
        VideoButton(row, "test_drive_video", "-", {garage, &BaseGarage::WatchVideoToTestDriveCar});
    Badge(*hud.TestDriveVideoButton, Tr("Garage.TestDrive.Tag"), kNavy).Float().At(ui::kTop, {0, kGap + kTight / 2});
    hud.WatchVideoButton = VideoButton(row, "unlock_video", "-", {garage, &BaseGarage::WatchVideoToUnlockCar});
    hud.BluePrintsButton =
        Secondary(row, "buy_blueprints", "-", {garage, &BaseGarage::BluePrintPurchaseButton}, "blueprint");
    hud.KeysButton = Secondary(row, "buy_keys", "-", {garage, &BaseGarage::KeyPurchaseButton}, "key");
    hud.CoinsButton = Primary(row, "buy_coins", "-", {garage, &BaseGarage::CoinPurchaseButton}, "coin");
    hud.IAPButton = Button(row, Tone::Positive, "buy_store", "-",
                           {garage, [&garage] { BuyPack(garage, garage.CarOnShow()->_IAP_id()); }});
    hud.TestDriveButton = Primary(row, "test_drive", "-", {garage, &BaseGarage::TestDriveCar}, "wheel");
    hud.SelectCurrentCar =
        Primary(row, "select", "-", {garage, &BaseGarage::SelectCar}, "wheel").MinSize(288).Keys({Key::Enter});
    hud.SelectCurrentCar->Add<GarageButtons>();

    // Taken once here, so the manager can rewrite a caption without searching the button each
    // time, even while the button is hidden.
    const auto captionOf = [](const Ref<Object>& button) { return Ref(button->GetInChildren<ui::Text>(true)); };
    hud.IAPButtonText = captionOf(hud.IAPButton);
    hud.CoinButtonText = captionOf(hud.CoinsButton);
    hud.BluePrintsButtonText = captionOf(hud.BluePrintsButton);
    hud.KeysButtonText = captionOf(hud.KeysButton);
    hud.WatchVideoButtonText = captionOf(hud.WatchVideoButton);
    hud.TestDriveVideoButtonText = captionOf(hud.TestDriveVideoButton);
    hud.TestDriveButtonText = captionOf(hud.TestDriveButton);
}

void BuildBottom(Node stage, BaseGarage& garage, BaseGarageUIManager& hud) {
    const Node bottom = ui::Column(stage, kMargin).Named("bottom").At(ui::kBottom);
    // The field takes the notice's text, while the mission notice below is kept both as a box and
    // as a text, since ShowNotices switches the one and fills the other.
    hud.TestDriveInfoText = AddNotice(bottom, "test_drive_info", "");
    const Node mission = AddNotice(bottom, "mission_car", "");
    hud.BottomCarUnlockByMissionPanel = mission;
    hud.CarUnlockByMissionPanelText = mission;
    hud.BottomCarUnlockByCratePanel = AddNotice(bottom, "crate_car", Tr("Garage.CrateCar"));
    BuildCityCarNotices(bottom, hud);
    BuildWaysToGet(bottom, garage, hud);
}

void AddPackDisplay(Node stage, BaseGarageUIManager& hud, const std::string& name, Action buy) {
    // All the cards share this one spot and start hidden; the manager shows no more than one of
    // them on a visit.
    const Node card =
        Glass(stage, name).Column(0, {kGap, kTight}).At(ui::kTopRight, {0, -112}).OnClick(std::move(buy)).Hidden();
    Caption(card, Tr("Garage.Pack." + name));
    // The name has to match the one TryPackDisplay tests for, apart from its case, and it also
    // completes the translation key above. The caption set here is overwritten with a price for
    // the first two packs and stays for the special offer.
    hud.iAPPackToDisplays.push_back({name, card, Label(card, Tr("Garage.Pack.See")).Tint(kAmber)});
}

void BuildPackDisplays(Node stage, BaseGarage& garage, BaseGarageUIManager& hud) {
    // Joins a product to the garage method that runs once it is granted. The garage is held by
    // reference, so it must outlive the cards.
    const auto buying = [&garage](const char* product, void (BaseGarage::*granted)(const std::string&)) {
        return Action(garage, [&garage, product, granted] { BuyPack(garage, product, {garage, granted}); });
    };
    AddPackDisplay(
        stage, hud, "allinone",
        buying(VNLGameConstants::IAP_All_In_One, &BaseGarage::IAP_AllInOnePackPurchaseNonConsumableProductResult));
    AddPackDisplay(stage, hud, "musthave",
                   buying(VNLGameConstants::IAP_Combo_MegaPack,
                          &BaseGarage::IAP_Combo_MegaPackPurchaseNonConsumableProductResult));
    // Leads to the store instead of buying a product on the spot.
    AddPackDisplay(stage, hud, "special_offer", {garage, &BaseGarage::OpenStore});
}

// Serves as the builder that AddCarUIShowAndHide instantiates, so it runs anew each time the
// invitation appears and must not rely on anything left from the last one.
void BuildAddCarPanel(Object& root) {
    root.Add<ui::Frame>();  // An instance starts as a bare object; the panel needs a place of its own.
    const Node panel = Node(root).Column(kTight).PopIn();
    AddCarInGarage& invitation = root.Add<AddCarInGarage>();
    const Node shape = ui::Picture(panel, "silhouette", CarImagePath("hm_spt_006"))
                           .Size(560, 300)
                           .Tint(Color{0.02f, 0.03f, 0.08f, 0.92f});
    shape->Add<GarageButtonCarChange>().carImage = shape.As<ui::Image>();
    Heading(shape, "?").FontSize(96).Tint(kMuted);
    Title(panel, Tr("Garage.AddCar.Title"));
    Primary(panel, "add_car", Tr("Garage.AddCar.Button"), {invitation, &AddCarInGarage::AddCarButtonPressed}, "plus");
}

void BuildDragArea(Node screen, Object& root, BaseGarageUIManager& hud) {
    // The turntable must already stand under the root when the screen is built; there is no
    // fallback for a missing one.
    GarageTurntable& turntable = *root.GetInChildren<GarageTurntable>(true);
    hud.dragPanel = ui::Box(screen, "turntable").Fill();
    // Sits on the panel that the manager hides, so hiding it also stops the car from being turned.
    ui::Control& area = hud.dragPanel->Add<ui::Control>();
    area.pressed.Bind(turntable, &GarageTurntable::Grab);
    area.dragged.Bind(turntable, &GarageTurntable::Drag);
    area.released.Bind(turntable, &GarageTurntable::LetGo);
}

}  // namespace

void BuildGarageScreen(Object& root, BaseGarage& garage) {
    const Node screen = Screen(root, "GarageScreen");
    BaseGarageUIManager& hud = screen->Add<BaseGarageUIManager>();
    // Each change of car now runs the manager's full redraw.
    garage._vehicleChanged.Bind(hud, &BaseGarageUIManager::UpdateVehicleDetails);
    // Built ahead of the buttons and panels, so that they lie over it and get their own presses.
    BuildDragArea(screen, root, hud);
    hud.FadePanel = ui::Box(screen, "fade")
                        .Gradient(kNight.WithAlpha(0), kNight.WithAlpha(0.7f))
                        .FillWidth(-kWide)
                        .Height(160)
                        .At(ui::kBottom);
    const Node bar = TopBar(screen, Tr("Garage.Title"), {});
    // The back button binds itself to the garage's own back step, ahead of the title as on every top bar.
    const Node back = IconButton(bar, "back", "back", {});
    back->SetSiblingIndex(bar->FindDescendant("title")->SiblingIndex());
    back->Add<BackButton>();
    back->Add<GarageBackButtonFunction>();
    // Must be set before the next line, which places the store overlay by it; the manager also
    // writes the balance here.
    hud.coinBalance = BuildWalletBar(bar);
    StoreOverlayPlace::add(screen, hud.coinBalance->Self());
    MissionButtonsPlace::add(bar, MissionButtonsPlace::Screen::garage_screen);
    // The button is left out where the store's scene cannot be loaded.
    if (scenes::CanLoad(VNLGameConstants::StoreSceneName_Android))
        IconButton(bar, "store", "store", {garage, &BaseGarage::OpenStore});

    const Node body = ui::Box(screen, "body").Fill({kMargin, kTopBarHeight, kMargin, kMargin});
    BuildCategoryStrip(body, garage, hud);

    // Starts one margin to the right of the category strip, so the stage's contents are centred on
    // the free part of the screen.
    const Node stage = ui::Box(body, "stage").Fill({kStripWidth + kMargin, 0, 0, 0});
    // Holds both the name plate and the stats, so hiding this one box clears them together when
    // the invitation is shown.
    hud.CarNumberParent = ui::Box(stage, "details").Fill();
    BuildNamePlate(*hud.CarNumberParent, hud);
    BuildStats(*hud.CarNumberParent, hud);
    BuildPackDisplays(stage, garage, hud);
    BuildBottom(stage, garage, hud);
    // Only stored here; the panel is built under the stage when the player browses past the last
    // car.
    hud.addCarsPrefab = BuildAddCarPanel;
    hud.addCarsParentTransform = stage;
    // The garage keeps both arrows, and the keys given here do the same as a press on them.
    garage.PreviousButton =
        IconButton(stage, "previous", "back", {garage, &BaseGarage::_Previous}).At(ui::kLeft).Keys({Key::Left, Key::A});
    garage.NextButton =
        IconButton(stage, "next", "next", {garage, &BaseGarage::_Next}).At(ui::kRight).Keys({Key::Right, Key::D});
    // Called once the manager's fields and the garage's buttons are filled in, so a listener finds
    // the screen complete.
    CarsCustomisation::garageScreenBuilt(screen, garage);

    // Popups get a screen of their own, with its own place in the drawing order, apart from the
    // garage's parts.
    Screen(root, "Popups", kPopupOrder)->Add<PopupCanvas>(VNLGameConstants::sceneNameGarage);
}
