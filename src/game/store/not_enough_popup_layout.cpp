/*
 * Builds the object trees for the shortage popup and for the five kinds of tile that can stand in
 * its offer row. The two public builders share one body, where a flag picks the panel's style and
 * whether videos may pay the price. The tiles are not made along with the popup: it is handed
 * their builders as prefabs. Each tile builder adds the tile's component to the root it is given,
 * lays out the nodes and points the component's references at them, so a node and the reference to
 * it must be changed together.
 */
#include "engine/text/localisation.h"
#include "game/store/coin_fly_in.h"
#include "game/store/discount_labels.h"
#include "game/store/free_video_reward_pack.h"
#include "game/store/not_enough_popup.h"
#include "game/store/not_enough_ui_handler.h"
#include "game/store/offers/offer_cells.h"
#include "game/store/pack_buttons.h"
#include "game/store/video_handler.h"
#include "game/theme/theme.h"

using namespace theme;

namespace {

// The art's width and the wrapping width of the body texts are worked out from the tile width less
// a gap on each side, so a change here carries through to them.
constexpr float kTileWidth = 212, kTileHeight = 300, kArtHeight = 132;

/// A tile of the popup's row: a lit stage for its picture, its words, and its button at the foot.
Node Tile(Object& root, std::string_view name) {
    // The fixed size belongs to the root and the card fills it. The card is what is returned, so
    // callers put the tile's component on the root and its content on the card.
    root.Add<ui::Frame>();
    Node(root).Size(kTileWidth, kTileHeight);
    return Card(root, name).Fill().Column(kTight, {kGap, kGap}).Align(ui::kTop).Round(kRadius).Shadow();
}

// Returns the stage so that callers can hang badges on it and look up the picture by the name
// "icon". The height also scales what stands on it: the rays are half as large again, 198 for the
// usual 132 and 150 for a stage of 100.
Node Stage(Node tile, std::string_view icon, Color glow, float height = kArtHeight) {
    const Node stage = ui::Box(tile, "art").Size(kTileWidth - 2 * kGap, height);
    ui::Shape(stage, "glow", glow).Fill().Gradient(glow.WithAlpha(0.55f), glow.WithAlpha(0.08f)).Round(kRadius);
    ui::Picture(stage, "rays", "ui/rays").Size(height * 1.5f).Tint(kWhite.WithAlpha(0.35f)).Pulsing(1.04f);
    // The pack's own picture replaces the icon once the tile knows its product.
    ui::Picture(stage, "icon", IconSprite(icon)).Size(kTileWidth - 2 * kGap - kTight, height - kTight);
    return stage;
}

/// A catalogue pack for money: its ribbon, picture, amount, the more-value label of a coin pack and its price.
void BuildOfferTile(Object& root) {
    // The component goes on the root, while the parts it fills in are spread over the card and the
    // stage.
    OfferHandler& cell = root.Add<OfferHandler>();
    const Node card = Tile(root, "offer");
    const Node stage = Stage(card, "coins", kAmber);
    cell.offerImage = stage.Find("icon").As<ui::Image>();
    // One badge supplies both the ribbon's image and its text, so the two references lead to the
    // same node.
    const Node ribbon = Badge(stage, "", kRed).At(ui::kTop, {0, 10}).Named("banner");
    cell.bannerImage = ribbon.As<ui::Image>();
    cell.bannerText = ribbon.As<ui::Text>();
    // The label lies over the whole stage, outside the layout, and lets touches through. It starts
    // hidden, while the handler that is given it below sits on the card, which is shown.
    const Node label = ui::Box(stage, "discount").Float().Fill().BlockTouches(false).Hidden();
    auto& discount = label->Add<CurrencyDiscountText>();
    discount.bannerMoreValueText = Badge(label, "", kGreen).At(ui::kBottomRight, {-kTight, kTight});
    // What the same money gives without the label, struck out above the amount.
    const Node was = ui::Row(card).Named("was");
    discount.discountedValue = Caption(was, "").Tint(kMuted).OneLine();
    // The strike floats over the old amount and takes its width from the row, so it fits whatever
    // number is put there instead of standing beside it.
    ui::Shape(was, "strike", kRed).Float().FillWidth(-4).Height(2).Round(1);
    cell.currencyDiscountAutoHandler = card->Add<CurrencyDiscountAutoHandler>();
    cell.currencyDiscountAutoHandler->isCoin = true;
    cell.currencyDiscountAutoHandler->currencyDiscountText = discount;
    cell.descriptionText = Label(card, "").Named("amount").UpperCase();
    // Takes up the spare height, which holds the buy button at the foot of the tile however little
    // stands above it.
    ui::Spacer(card);
    const Node buy = Primary(card, "buy_pack", "", {}).FillWidth();
    cell._button = buy.As<ui::Button>();
    cell.IAPPriceText = buy.As<ui::Text>();
}

// A pack paid for with coins instead of money, hence the coin on its button. The price component
// sits on the button's own node and uses that node both as the button and as the place for the
// price.
void BuildStorePackTile(Object& root) {
    StorePack& tile = root.Add<StorePack>();
    const Node card = Tile(root, "store_pack");
    const Node stage = Stage(card, "key", kPurple);
    tile.packImage = stage.Find("icon").As<ui::Image>();
    tile.reward = Label(card, "").Named("amount").UpperCase();
    ui::Spacer(card);
    const Node buy = Primary(card, "buy_with_coins", "", {}, "coin").FillWidth();
    auto& price = buy->Add<CurrencyPurchaseButton>();
    price.button = buy;
    price.value = buy;
    tile.purchaseButton = price;
}

/// The starter pack: an offer of the offers' document, or else the catalogue's own starter pack.
void BuildStarterTile(Object& root) {
    StarterPackHandler& panel = root.Add<StarterPackHandler>();
    const Node card = Tile(root, "starter");
    // The tile has two faces that each fill the same card. This one starts shown and the catalogue
    // face below starts hidden; the handler holds both, so it can swap them.
    const Node offer = ui::Column(card, kTight).Named("starter_offer").Fill().Align(ui::kTop);
    panel.offerFace = offer;
    const Node stage = Stage(offer, "gift", kGreen, 100);
    Badge(stage, Tr("NotEnough.StarterPack.Badge"), kGreen).At(ui::kTop, {0, 10});
    panel.offerPercentage = Badge(stage, "", kRed).At(ui::kBottomRight, {-kTight, kTight}).As<ui::Text>();
    panel.reward =
        Body(offer, "").Named("rewards").FontSize(kCaptionSize).MaxWidth(kTileWidth - 2 * kGap).Align(ui::kCentre);
    ui::Spacer(offer);
    const Node was = ui::Row(offer).Named("was");
    // Only the value is set, because this is the old price, shown struck out beside nothing that
    // can be pressed.
    auto& original = was->Add<PurchaseButton>();
    original.value = Caption(was, "").Tint(kMuted);
    panel.originalIAPButton = original;
    ui::Shape(was, "strike", kRed).Float().FillWidth(-4).Height(2).Round(1);
    const Node buy = Primary(offer, "buy_starter", "", {}).FillWidth();
    auto& purchase = buy->Add<PurchaseButton>();
    purchase.button = buy.As<ui::Button>();
    purchase.value = buy.As<ui::Text>();
    panel.iapButton = purchase;

    const Node pack = ui::Column(card, kTight).Named("starter_catalogue").Fill().Align(ui::kTop).Hidden();
    panel.catalogueFace = pack;
    const Node packStage = Stage(pack, "gift", kGreen, 100);
    Badge(packStage, Tr("NotEnough.StarterPack.Badge"), kGreen).At(ui::kTop, {0, 10});
    auto& button = pack->Add<IAPSpecialOfferPackButton>();
    button._packToPurchase = IAP_StorePacks::STARTER_PACK;
    button.useDescriptionFormat = true;
    button.DescriptionFormat = "Store.StarterPack.Details";
    button.SourceForGA = "not_enough_popup";
    button._descriptionText =
        Body(pack, "").Named("rewards").FontSize(kCaptionSize).MaxWidth(kTileWidth - 2 * kGap).Align(ui::kCentre);
    // Buying the pack may cover the price, so every open popup is told to work out its shortage
    // again, not just the one that holds this tile.
    button.OnIAPButtonPurchased.Add(button, [] { NotEnoughUIHandler::Refresh(); });
    ui::Spacer(pack);
    const Node buyPack = Primary(pack, "buy_starter_pack", "", {}).FillWidth();
    button._IAPValue = buyPack.As<ui::Text>();
}

// Its button calls the pack's own reward method. That path is separate from the video tile below,
// whose videos count towards the thing the player lacks the currency for.
void BuildFreeVideoTile(Object& root) {
    FreeVideoRewardPack& pack = root.Add<FreeVideoRewardPack>();
    pack.coinReward = Tr("NotEnough.Coins.Word");
    const Node card = Tile(root, "free_video_pack");
    const Node stage = Stage(card, "coins", kBlue);
    pack.packImage = stage.Find("icon").As<ui::Image>();
    Badge(stage, Tr("NotEnough.Free.Badge"), kGreen).At(ui::kTop, {0, 10});
    pack.descriptionText = Label(card, "").Named("reward").UpperCase();
    ui::Spacer(card);
    VideoButton(card, "free_video", Tr("NotEnough.Watch.Button"), {pack, &FreeVideoRewardPack::WatchVideoToGetReward})
        .FillWidth();
}

// `SetUpVideoItem` requires a `VideoHandler` from the instance it makes of this tile, so the
// component has to stay on it.
void BuildVideoTile(Object& root) {
    VideoHandler& video = root.Add<VideoHandler>();
    const Node card = Tile(root, "video_unlock");
    Stage(card, "play", kBlue, 100);
    video.descriptionText =
        Body(card, "").FontSize(19).MaxWidth(kTileWidth - 2 * kGap).Align(ui::kCentre).Named("what");
    video.videoText = Label(card, "").Named("videos_left").Tint(kAmber);
    ui::Spacer(card);
    VideoButton(card, "watch_videos", Tr("NotEnough.Watch.Button"), {video, &VideoHandler::WatchVideo}).FillWidth();
}

void Build(Object& root, bool openWorld) {
    NotEnoughPopup& popup = root.Add<NotEnoughPopup>();
    popup.priority = 10;
    popup.offersVideos = !openWorld;
    // These are functions and not finished objects: a tile comes into being only when the popup
    // instantiates one of them.
    popup.starterPackPrefab = BuildStarterTile;
    popup.iapStorePrefab = BuildStorePackTile;
    popup.iapPrefab = BuildOfferTile;
    popup.videoPrefab = BuildVideoTile;
    popup.freeVideoPackPrefab = BuildFreeVideoTile;

    const Node screen = Screen(root, "canvas", kPopupOrder);
    const Node scrim = Scrim(screen, "scrim");
    const Node panel = (openWorld ? Glass(scrim, "panel") : Panel(scrim, "panel"))
                           .Column(kGap, {kWide, kMargin, kWide, kWide})
                           .Align(ui::kTop)
                           .MinSize(640)
                           .PopIn();
    CloseButton(panel, {popup, &NotEnoughPopup::Close});

    // The counter stands on the panel's top edge; the coins of a reward fly into it.
    const Node wallet = Well(panel, "wallet").Row(kTight, {kGap, kTight}).Round().Float().At(ui::kTopLeft, {kWide, 26});
    popup.balanceIcon = Icon(wallet, "coin", 32).Named("wallet_icon").As<ui::Image>();
    // Both ends of the coin flight are set here: coins rise from the offer row and land on the
    // icon of the balance.
    popup.reachPoint = popup.balanceIcon->Self();
    popup.balance = Label(wallet, "0").Named("balance");

    popup.title = Heading(panel, "").Named("title").UpperCase().Tint(kAmber);
    // Requests without a message of their own keep these words.
    popup.description = Body(panel, text::Upper(Tr("NotEnough.Default.Text")))
                            .Named("message")
                            .MaxWidth(820)
                            .Align(ui::kCentre)
                            .Tint(kMuted);
    const Node offers = ui::Row(panel, kGap, {0, kTight}).Named("offers").Align(ui::kTop);
    popup.packContainer = offers;
    popup.coinCollectionPoint = offers;

    popup.storeButton =
        Secondary(panel, "open_store", Tr("Store.Title"), {popup, &NotEnoughPopup::OpenStoreForCar}, "store").Hidden();

    // The flight layer belongs to the screen and comes after the scrim, so coins are not confined
    // to the panel. It passes touches on, or it would cover the buttons beneath it.
    const Node flight = ui::Box(screen, "coin_flight").Fill().BlockTouches(false);
    popup.coinCollector = flight->Add<CoinFlyIn>();
}

}  // namespace

// The usual popup, with a solid panel and the video item allowed.
void BuildNotEnoughPopup(Object& root) {
    Build(root, false);
}

// The open world's popup, with a glass panel and the video item turned off.
void BuildNotEnoughPopupOpenWorld(Object& root) {
    Build(root, true);
}
