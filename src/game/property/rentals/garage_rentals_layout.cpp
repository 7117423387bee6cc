/*
 * Builds the garage's rentals and hands their parts to the handler and the popup, which later only
 * switch them on and off and fill in their texts. The rental button goes into the garage's stage,
 * while the rentals tab and the popup get screens of their own under a separate root. The handler
 * is therefore made first, and each builder stores its references in it. The popup is built with
 * the parts of all its looks, and `CarRentalsGaragePopup::Init` chooses among them at each
 * opening.
 */
#include "engine/ui/graphics.h"
#include "game/cars/garage/base_garage.h"
#include "game/property/rentals/car_rentals_garage_handler.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

/// The button above the car on show, clear of its roof: its daily rent and what it means, with a hand below it that
/// points at it until it has been opened. The hand belongs to the button and goes with it.
void BuildRentalButton(Node stage, CarRentalsGarageHandler& handler) {
    // Holder and button are two independent switches: `AddCarUIShowAndHide` turns the holder off
    // and on, `VehicleChanged` the button. With a single object, one could show what the other had
    // hidden.
    const Node holder = ui::Box(stage, "rental_holder").Size(280, 64).At(ui::kTopLeft, {0, -40});
    handler.rentalBtnParent = holder;
    const Node button = Card(holder, "rental")
                            .Row(kTight, {kGap, kTight})
                            .Fill()
                            .Align(ui::kLeft)
                            .OnClick({handler, &CarRentalsGarageHandler::ShowGarageRentalsPopup});
    button.Rim(kAmber, 2);
    handler.rentalButton = button;
    Icon(button, "coins", 40);
    const Node words = ui::Column(button, 0).Align(ui::kLeft).Grow();
    handler.rentText = Label(words, "").OneLine();
    handler.rentText->color = kAmber;
    const Node english = Caption(words, "").OneLine();
    // One caption serves twice, as the text to write and as the object to switch. The other
    // language's caption is kept only as an object, and the handler gets its text from there.
    handler.rentCoinImageText = english;
    handler.englishField = english;
    handler.otherLanguageField = Caption(words, "").OneLine();
    const Node hand = Icon(button, "hand", 44).Float().At(ui::kBottomLeft, {28, -36});
    hand.Pulsing(1.15f);
    handler.infoHand = hand;
    // Stays off until `VehicleChanged` finds a rental car on show.
    button->SetActive(false);
}

/// The tab button in the top bar, with its blip.
void BuildTabButton(Object& screen, Object& root, CarRentalsGarageHandler& handler) {
    Object* bar = screen.FindDescendant("top_bar");
    const Node tab = Screen(Node(root), "RentalsTab", kOverlayOrder);
    Backdrop(tab);
    CarRentalsGarageButton& opener = tab->AddChild("Opener").Add<CarRentalsGarageButton>();
    // This object's own active switch is what `CloseOpenPopup` takes as "the rentals are open", so
    // it has to start off.
    opener.parent = tab;
    handler.rentalButtonControler = opener;
    tab->SetActive(false);
    // Without a top bar there is no tab button or blip, but the opener is already set up, and the
    // handler tests the blip before use.
    if (!bar) return;
    const Node button = IconButton(Node(*bar), "rentals", "car", {opener, &CarRentalsGarageButton::ShowRentals});
    handler.rentsAvailBlip = ui::Shape(button, "blip", kAmber).Size(14).Round().Float().At(ui::kTopRight, {-4, -4});
}

/// The popup: the car on its stage, and one of its three looks below.
void BuildPopup(Object& root, CarRentalsGarageHandler& handler) {
    // One above the order of the rentals tab, so the popup is drawn over it.
    const Node canvas = Screen(Node(root), "RentalPopupScreen", kOverlayOrder + 1);
    const Node scrim = Scrim(canvas, "rental_popup");
    // The popup sits on the scrim, so switching its own object hides the dimming and the panel
    // together; `IsOpen` reads that same switch.
    CarRentalsGaragePopup& popup = scrim->Add<CarRentalsGaragePopup>();
    handler.carRantalsPrefab = popup;
    const Node panel = Panel(scrim, "panel").Column(kGap, {kWide}).Width(640).At(ui::kCentre).Align(ui::kTop);
    panel.Shadow().PopIn();
    CloseButton(panel, {popup, &CarRentalsGaragePopup::Close});
    const Node header = ui::Column(panel, kTight).Named("ready_header").FillWidth();
    Title(header, Tr("Rentals.Garage.Ready.Title"));
    popup.readyHeader = header;
    const Node stage = ui::Shape(panel, "stage", kNight).Size(448, 252).Round(kRadius).Clip();
    stage.Gradient(kSlate, kNight);
    popup.carImage = ui::Picture(stage, "car", "").Fill();

    const Node locked = ui::Column(panel, kTight).Named("lock_content").FillWidth();
    Title(locked, Tr("Rentals.Garage.Locked.Title"));
    Body(locked, Tr("Rentals.Garage.Locked.Text"));
    const Node price = ui::Row(locked, kTight).Align(ui::kCentre);
    Icon(price, "coin", 32);
    popup.priceText = Title(price, "0");
    popup.lockContent = locked;
    // Outside `lockContent`, so that `AskToBuy` can swap it for the confirm buttons while the
    // title and price stay in view.
    popup.buyButton =
        Primary(panel, "buy_rental_car", Tr("Rentals.Buy.Text"), {popup, &CarRentalsGaragePopup::AskToBuy}, "coin")
            .FillWidth();
    const Node confirm = ui::Row(panel, kGap).Named("confirm_buttons").FillWidth();
    Secondary(confirm, "no", Tr("Button.No"), {popup, &CarRentalsGaragePopup::CancelBuy}).Grow();
    // The label is empty here; `AskToBuy` writes the price into it each time the question is
    // asked.
    const Node yes = Primary(confirm, "confirm_buy", "", {popup, &CarRentalsGaragePopup::BuyThisCar}, "coin").Grow();
    popup.confirmText = Ref<ui::Text>(&yes.As<ui::Text>());
    popup.confirmButtons = confirm;
    confirm->SetActive(false);

    const Node unlocked = ui::Column(panel, kTight).Named("unlock_content").FillWidth();
    Title(unlocked, Tr("Rentals.Garage.Unlocked.Title"));
    Body(unlocked, Tr("Rentals.Garage.Unlocked.Text"));
    popup.unlockContent = unlocked;
    const Node drive =
        Primary(panel, "drive_rental_car", Tr("Drive.text"), {popup, &CarRentalsGaragePopup::DriveEvent}, "wheel")
            .FillWidth();
    // A second action on the same button: `DriveEvent` reports the tap and `Drive` selects the
    // car. Both are needed, as neither calls the other.
    drive.OnClick({popup, &CarRentalsGaragePopup::Drive});
    popup.driveButton = drive;

    const Node ready = ui::Column(panel, kTight).Named("ready_content").FillWidth();
    Body(ready, Tr("Rentals.Garage.Ready.Text"));
    popup.readyContent = ready;
    const Node buttons = ui::Row(panel, kGap).Named("ready_buttons").FillWidth();
    const Node keepDriving = Secondary(buttons, "continue_driving", Tr("Rentals.Garage.Continue.Text"),
                                       {popup, &CarRentalsGaragePopup::ContinueDriving}, "wheel")
                                 .Grow();
    keepDriving.OnClick({popup, &CarRentalsGaragePopup::Drive});
    // Needs no second action, since `VisitOpenWorld` both selects the car and reports the tap.
    Primary(buttons, "visit_open_world", Tr("Rentals.Garage.Visit.Text"),
            {popup, &CarRentalsGaragePopup::VisitOpenWorld}, "map")
        .Grow();
    popup.readyButtons = buttons;
    // Hidden until the handler shows it, which it does after `Init` has picked the look.
    scrim->SetActive(false);
}

}  // namespace

void BuildGarageRentals(Object& screen, BaseGarage& garage) {
    // Beside the garage's screen, not in it: the screen is switched off while the popup or the rentals show.
    Object& root = screen.AddChild("GarageRentals");
    root.SetParent(nullptr);
    CarRentalsGarageHandler& handler = root.Add<CarRentalsGarageHandler>();
    handler._baseGarage = garage;
    // The garage's screen is what the popup and the rentals switch off and on again.
    handler.otherCanvases = {screen};
    // The rental button is inside the garage's screen and so goes off with it, unlike the popup.
    // Without a stage its references stay empty, which the handler allows for.
    if (Object* stage = screen.FindDescendant("stage")) BuildRentalButton(Node(*stage), handler);
    BuildTabButton(screen, root, handler);
    BuildPopup(root, handler);
}
