#include "engine/scene/templates.h"
#include "engine/ui/graphics.h"
#include "game/property/rentals/car_rent_item.h"
#include "game/property/rentals/car_rental_ui_handler.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

constexpr float kTileWidth = 300, kTileHeight = 372;
constexpr float kPictureWidth = 268, kPictureHeight = 151;  ///< 16:9, as the car pictures are drawn.
constexpr float kHintRoom = 96;                             ///< Below the list, for a hint of one or two lines.

/// A tile: the car on its stage, its name and daily rent, and either its price and buy button or its collect button
/// and the countdown to the next rent.
CarRentItem& BuildTile(Object& parent) {
    const Node tile = Card(parent, "rental").Size(kTileWidth, kTileHeight).Column(kTight, {kGap}).Align(ui::kTop);
    CarRentItem& item = tile->Add<CarRentItem>();
    const Node stage = ui::Shape(tile, "stage", kNight).Size(kPictureWidth, kPictureHeight).Round(kRadius).Clip();
    stage.Gradient(kSlate, kNight);
    item.carImage = ui::Picture(stage, "car", "").Fill();
    item.banner = Badge(stage, Tr("Rentals.OnRent.Text"), kGreen).At(ui::kTopLeft, {kTight, -kTight});
    item.nameText = Label(tile, "");
    item.rentInfoText = Caption(tile, "");
    item.rentInfoText->color = kAmber;

    const Node collect = ui::Column(tile, kTight).Named("collect_panel").FillWidth().Align(ui::kTop);
    item.collectPanel = collect;
    item.richRentText = Body(collect, "");
    item.collectButton = Button(collect, Tone::Positive, "collect", Tr("MissionSystem.CollectNow.Button"),
                                {item, &CarRentItem::Collect}, "coins")
                             .FillWidth();
    const Node timer = Well(collect, "timer_panel").Column(0, {kTight}).FillWidth();
    item.timerPanel = timer;
    Caption(timer, Tr("Rentals.NextRent.Text"));
    item.timerText = Label(timer, "00:00:00");
    item.timerText->color = kAmber;

    const Node buy = ui::Column(tile, kTight).Named("buy_panel").FillWidth().Align(ui::kTop);
    item.buyPanel = buy;
    const Node price = ui::Row(buy, kTight).Align(ui::kCentre);
    Icon(price, "coin", 28);
    item.priceText = Title(price, "0");
    item.buyButton = Primary(buy, "buy", Tr("Rentals.Buy.Text"), {item, &CarRentItem::Buy}).FillWidth();
    item.rentText = Caption(buy, "");
    item.rentText->Self().SetActive(false);
    tile->SetActive(true);
    return item;
}

/// A card over the list for the tutorial, with a headline, words and, for the first page, the starter car.
Node TutorialPage(Node screen, std::string_view name, std::string_view title, std::string_view words) {
    const Node page = Panel(screen, name).Column(kGap, {kWide}).Width(720).At(ui::kCentre).Align(ui::kTop);
    page.Shadow();
    Title(page, title);
    Body(page, words);
    return page;
}

}  // namespace

CarRentalUIHandler& BuildCarRentalsScreen(Object& parent) {
    const Node root = ui::Box(parent, "CarRentals").Fill();
    CarRentalUIHandler& screen = root->Add<CarRentalUIHandler>();
    screen.tileTemplate = BuildTile;

    const Node header = ui::Row(root, kGap).FillWidth(kMargin).Height(64).At(ui::kTop, {0, -kGap}).Align(ui::kLeft);
    Icon(header, "car", 40);
    Heading(header, Tr("Rentals.Title.Text"));
    screen.carsOnRentText = Label(ui::Box(header, "cars_on_rent").Grow(), "");
    const Node earned = Chip(header, "total_earnings", "coins", "0");
    screen.totalEarningsBanner = earned;
    earned->Add<RentEarningsCounter>().text = earned;
    IconButton(header, "close", "close", {screen, &CarRentalUIHandler::Close});

    const ui::Scroller list = ui::Scroll(root, "rentals_list", ui::ScrollView::Axis::Horizontal, kGap, {kMargin});
    // The tutorial's hints stand below the tiles, never over their buttons.
    list.view.Fill({0, 96, 0, kHintRoom});
    screen.listView = list.view;
    screen.scrollPanel = list.content;

    // Below the heading, which stays while the page shows.
    const Node first =
        TutorialPage(root, "tutorial_page_1", Tr("Rentals.Tutorial1.Title"), Tr("Rentals.Tutorial1.Text"));
    first.At(ui::kCentre, {0, -44});
    screen.tutorialCarImage = ui::Picture(first, "tutorial_car", "").Size(kPictureWidth * 1.1f, kPictureHeight * 1.1f);
    Primary(first, "lets_start", Tr("Events.Intro.Start"), {screen, &CarRentalUIHandler::ShowTutorial2});
    screen.tutorialPage1 = first;

    const Node second = Glass(root, "tutorial_page_2").Row(kGap, {kGap}).At(ui::kBottom, {0, kGap});
    Icon(second, "hand", 40);
    Label(second, Tr("Rentals.Tutorial2.Text"));
    second.BlockTouches(false);
    screen.tutorialPage2 = second;

    const Node third = Glass(root, "tutorial_page_3").Row(kGap, {kGap}).At(ui::kBottom, {0, kGap});
    Icon(third, "clock", 40);
    Label(third, Tr("Rentals.Tutorial3.Text"));
    third.BlockTouches(false);
    screen.tutorialPage3 = third;

    for (const Ref<Object>& page : {screen.tutorialPage1, screen.tutorialPage2, screen.tutorialPage3})
        page->SetActive(false);

    // Coins go only after a second look at the price.
    const Node confirm = Dialog(root, "confirm_rental", Tr("Purchase.Confirm.Title"),
                                {Secondary("no", Tr("Button.No"), {screen, &CarRentalUIHandler::CancelBuy}),
                                 Primary("confirm_buy", " ", {screen, &CarRentalUIHandler::ConfirmBuy})});
    screen.buyConfirm = confirm;
    screen.buyConfirmText = Ref<ui::Text>(&confirm.Find("confirm_buy").As<ui::Text>());
    return screen;
}
