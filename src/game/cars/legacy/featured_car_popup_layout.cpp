/*
 * Builds the popup's controls and hands them to the FeaturedCarPopup component, whose UpdateUI
 * replaces the "-" texts and the empty picture.
 */
#include "game/cars/legacy/featured_car_popup.h"
#include "game/theme/theme.h"

using namespace theme;

void BuildFeaturedCarPopup(Object& root) {
    FeaturedCarPopup& popup = root.Add<FeaturedCarPopup>();
    const Node panel = Panel(Scrim(Node(root).Fill(), "featured_car"), "panel").Column(kGap, kWide);
    CloseButton(panel, {popup, &FeaturedCarPopup::Close});
    Title(panel, Tr("Garage.Featured.Title"));

    const Node picture = ui::Picture(panel, "car", "").Size(512, 288);
    popup.carImage = picture;
    const Node discount = Badge(picture, "-").At(ui::kTopRight);
    popup.DiscountPanel = discount;
    popup.discountText = discount;

    // One node serves as both the price text and StrikeOutPanel, so hiding it after a purchase
    // takes the price and its red line away together.
    const Node usualPrice = Label(panel, "-").Tint(kMuted);
    ui::Shape(usualPrice, "strike", kRed).FillWidth().Height(3);
    popup.StrikeOutPanel = usualPrice;
    popup.originalPriceText = usualPrice;

    // The button's own text is the discounted price.
    const Node buy = Primary(panel, "buy_featured", "-", {popup, &FeaturedCarPopup::CoinPurchaseButton}, "coin");
    popup.coinPurchaseButton = buy;
    popup.discountPriceText = buy;
    popup.DriveButton = Primary(panel, "drive_featured", Tr("Garage.Drive.Button"), {popup, &FeaturedCarPopup::Drive});
}
