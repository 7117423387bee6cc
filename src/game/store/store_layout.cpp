/*
 * Builds the store scene in code: top bar, tabs, the scrolling strip of tiles and the note beneath
 * it. Each helper makes one kind of tile from the shared AddTile frame and hands its texts and
 * buttons either to fields of Store, which fills them later, or to a component on the tile.
 * BuildStoreScene adds the tiles in the order of the tabs and lists them under their section, and
 * Store measures those lists to know where each tab scrolls. A tile's place in the row and in its
 * list therefore have to agree.
 */
#include "engine/text/localisation.h"
#include "engine/ui/frame.h"
#include "engine/ui/layout.h"
#include "game/core/constants/economy.h"
#include "game/core/constants/product_ids.h"
#include "game/core/constants/progress.h"
#include "game/rewards/crates/crate_button_blip_show.h"
#include "game/rewards/crates/crate_popup_layout.h"
#include "game/rewards/crates/crate_system_ui_handler.h"
#include "game/rewards/wheel/spin_wheel.h"
#include "game/rewards/wheel/spin_wheel_layout.h"
#include "game/rewards/wheel/spin_wheel_ui_handler.h"
#include "game/store/discount_labels.h"
#include "game/store/pack_buttons.h"
#include "game/store/store.h"
#include "game/store/store_counters.h"
#include "game/store/store_names.h"
#include "game/store/store_offer_area.h"
#include "game/theme/theme.h"

using namespace theme;
using namespace VNLGameConstants;

namespace {

// The strip is 48 higher than a tile, 472 against 424, which leaves room for the row's padding
// above and below.
constexpr float kTileWidth = 232, kTileHeight = 424, kStripHeight = 472;
constexpr float kPictureHeight = 136, kBannerHeight = 44, kWasHeight = 22, kNoteHeight = 32;

/// One tile of the strip: a ribbon, a picture, what it gives and, at its foot, what it costs.
struct Tile {
    Node card;
    Node ribbon;  ///< Its text is the banner caption.
    Node picture;
    Node amount;
    Node details;
    Node foot;  ///< Takes the price button.
};

Tile AddTile(Node strip, std::string_view name, const StoreUIDataClass& look, Color accent = kAmber) {
    // Only the bottom has padding, so the ribbon lies flush with the card's top and sides.
    const Node card = Card(strip, name).Size(kTileWidth, kTileHeight).Column(kTight, {0, 0, 0, kGap});
    card.Gradient(kNavyLight, kNavy).Rim(accent.WithAlpha(0.35f), 2).Shadow(12);
    const Node ribbon = ui::Picture(card, "banner", look.bannerImage).Size(kTileWidth, kBannerHeight).Stretch();
    Label(ribbon, look.bannerText).UpperCase().Font(text::Font::Bold).FontSize(kBodySize).OneLine().FillWidth(12);
    const Node picture = ui::Picture(card, "picture", look.iapImage).Size(kTileWidth - 2 * kGap, kPictureHeight);
    // The slot keeps its height even when there is no discount, so the amounts stand level across
    // all tiles.
    ui::Box(card, "was_slot").Height(kWasHeight);  // Where a more-value label strikes out the plain amount.
    const Node amount = Title(card, "").Tint(accent).FontSize(28).Height(40).FillWidth(12).OneLine();
    // Grows to take the spare height, which keeps the price at the foot however long the details
    // are.
    const Node details = ui::Column(card, kTight).Named("details").FillWidth(kGap).Grow().Align(ui::kCentre);
    const Node foot = ui::Box(card, "foot").Width(kTileWidth - 2 * kGap).Height(kButtonHeight);
    // The fields are all of one type, so the compiler would not notice two of them swapped; keep
    // this in the order of the struct.
    return {card, ribbon, picture, amount, details, foot};
}

/// A price button that fills the foot of a tile; its caption is returned in `price`.
Node AddPriceButton(const Tile& tile, std::string_view name, Action buy, Ref<ui::Text>& price) {
    // The caption starts empty. The button's own node also serves as its text, so what is later
    // written through `price` appears on the button itself.
    const Node button = Primary(tile.foot, name, "", std::move(buy)).Fill();
    price = button;
    return button;
}

/// A more-value label: a badge with the percentage on the tile's corner and, struck through above the amount, what
/// the same money would give without it. Both stay hidden until the price table fills them.
CurrencyDiscountText& AddDiscountLabel(const Tile& tile) {
    // Floats over the whole card without a place in its column, and lets touches through so that
    // the price button beneath still gets its taps.
    const Node label = ui::Box(tile.card, "discount").Float().Fill().BlockTouches(false).Hidden();
    const Node badge = Badge(label, "", kRed).At(ui::kTopRight, {-kTight, -kBannerHeight - kTight});
    // The offset repeats the column above it: banner 44, picture 136 and two tight gaps bring the
    // text to the top of was_slot. A change to those heights or to their order in AddTile has to
    // be made here too.
    const Node was = Caption(label, "")
                         .Tint(kMuted)
                         .OneLine()
                         .Height(kWasHeight)
                         .At(ui::kTop, {0, -kBannerHeight - kPictureHeight - 2 * kTight});
    // The negative margin carries the line a little past both ends of the words.
    ui::Shape(was, "struck", kRed.WithAlpha(0.8f)).Float().FillWidth(-4).Height(2);
    auto& text = label->Add<CurrencyDiscountText>();
    text.bannerMoreValueText = badge;
    text.discountedValue = was;
    return text;
}

Node AddCoinTile(Node strip, Store& store, int number, const char* name) {
    // The tile's name is also the key to its product id, so it cannot be changed freely.
    const std::string productId = GiveMeTheIAPIDFromTheName(name);
    const Tile tile = AddTile(strip, name, GiveMeTheStoreUIDataForThisID(productId));
    // Store receives the empty amount text here, and its AmountTexts fills it when the store
    // starts and after a change of language.
    store.*Store::kCoinPackAmounts.at(number - 1) = tile.amount;
    // Indexed from 0 while packs count from 1: number 3 takes entry 2 here, in the amounts and in
    // the prices, so the three lists must keep the same order.
    static constexpr void (Store::*kBuy[])() = {&Store::BuyCoinPack_1, &Store::BuyCoinPack_2, &Store::BuyCoinPack_3,
                                                &Store::BuyCoinPack_4, &Store::BuyCoinPack_5};
    AddPriceButton(tile, std::string("buy_") + name, {store, kBuy[number - 1]},
                   store.*Store::kCoinPackPrices.at(number - 1));
    Caption(tile.details, Tr("Store.Coins.Details")).Tint(kMuted).FillWidth();
    auto& discount = tile.card->Add<CurrencyDiscountAutoHandler>();
    discount.isAutoInit = true;
    discount.isCoin = true;
    // Relies on the five coin packs following one another in IAP_StorePacks: number 4 becomes
    // IAP_PACK_1 + 3.
    discount.pack = static_cast<IAP_StorePacks>(static_cast<int>(IAP_StorePacks::IAP_PACK_1) + number - 1);
    discount.currencyDiscountText = AddDiscountLabel(tile);
    return tile.card;
}

/// The no-ads tile, which also gives the ads up for a number of videos.
Node AddNoAdsTile(Node strip, Store& store) {
    const Tile tile = AddTile(strip, "essential", GiveMeTheStoreUIDataForThisID(IAP_No_Ads), kGreen);
    tile.amount.As<ui::Text>().text = Tr(GetLocalisationKeyAccordingToIAPID(IAP_No_Ads));
    // Hidden together once the ads are gone.
    const Node videos = ui::Column(tile.details, kTight).Named("no_ads_videos").FillWidth();
    Caption(videos, Tr("Store.NoAds.Details")).Tint(kMuted).FillWidth().Height(24).OneLine();
    const Node video = VideoButton(videos, "no_ads_video", Tr("Text.Videos", unlockNoAdsByVideoAdsCountCurrent.Get()),
                                   {store, &Store::IAP_NoAds_WatchVideo})
                           .Size(kTileWidth - 2 * kGap, 44);
    video.As<ui::Text>().wraps = false;
    // Store hides this button's parent to hide the whole offer of videos. The button must
    // therefore stay a direct child of that column; with another node between them the line of
    // details would remain.
    store.noAdsVideoButton = video;
    store.removeAdsButton = AddPriceButton(tile, "buy_essential", {store, &Store::IAP_NoAds}, store.LocalizedRemoveAds);
    return tile.card;
}

Node AddOneTimeTile(Node strip, std::string_view name, const char* productId, Action buy, Ref<ui::Button>& button,
                    Ref<ui::Text>& price, Ref<ui::Text>& description) {
    const Tile tile = AddTile(strip, name, GiveMeTheStoreUIDataForThisID(productId), kGreen);
    tile.amount.As<ui::Text>().text = Tr(GetLocalisationKeyAccordingToIAPID(productId));
    // The button, price and description arguments are references to fields of Store, so these
    // assignments are what connect the tile to it. The description stays empty until CarCountTexts
    // writes the number of cars.
    description = Caption(tile.details, "").Tint(kMuted).FillWidth();
    button = AddPriceButton(tile, std::string("buy_") + std::string(name), std::move(buy), price);
    return tile.card;
}

/// A tile of a catalogue pack that draws itself from the pack: the VIP pack and the starter pack.
Node AddCataloguePackTile(Node strip, std::string_view name, IAP_StorePacks pack, const char* productId,
                          const char* headline, const char* description) {
    const Tile tile = AddTile(strip, name, GiveMeTheStoreUIDataForThisID(productId), kPurple);
    tile.amount.As<ui::Text>().text = Tr(headline);
    // Store keeps no price or button of this tile, and its PurchasedStates does not touch it. The
    // component on the card gets the pack, picture, ribbon and texts instead.
    auto& button = tile.card->Add<IAPStorePackButton>();
    button._packToPurchase = pack;
    button.autoInit = true;
    button.SourceForGA = "store";
    button._descriptionText = Caption(tile.details, "").Tint(kMuted).FillWidth();
    button.DescriptionFormat = description;
    button.iapImage = tile.picture;
    button.bannerImage = tile.ribbon;
    const Node buy = Primary(tile.foot, std::string("buy_") + std::string(name), "", {}).Fill();
    // Both references point at one node, as the button is its own caption.
    button._IAPValue = buy;
    button._buttonText = buy;
    return tile.card;
}

/// A key or blueprint pack, paid in coins.
Node AddCurrencyPackTile(Node strip, IAP_StorePacks pack, const char* productId, Color accent) {
    // The pack's key names both the tile and, with a prefix, its button.
    const std::string name = StorePack::PackKey(pack);
    const Tile tile = AddTile(strip, name, GiveMeTheStoreUIDataForThisID(productId), accent);
    auto& tilePack = tile.card->Add<StorePack>();
    tilePack.isStoreButton = true;
    tilePack.pack = pack;
    tilePack.packID = productId;
    tilePack.reward = tile.amount;
    tilePack.packImage = tile.picture;
    tilePack.bannerImage = tile.ribbon;
    Caption(tile.details, Tr("Store.PayWithCoins.Details")).Tint(kMuted).FillWidth();
    // Made without an action or a caption; the node is handed to CurrencyPurchaseButton as both
    // its button and its value, and that in turn to the tile's StorePack.
    const Node buy = Primary(tile.foot, "buy_" + name, "", {}, "coin").Fill();
    auto& price = buy->Add<CurrencyPurchaseButton>();
    price.button = buy;
    price.value = buy;
    tilePack.purchaseButton = price;
    tilePack.discountBanner = AddDiscountLabel(tile);
    return tile.card;
}

/// The free and the VIP crate, side by side; the show of an opened crate covers the whole screen.
Node AddCratePanel(Node strip, Node screen, Store& store) {
    // Two crates of 480 with one gap between them.
    const Node panel = ui::Box(strip, "crates").Size(2 * 480 + kGap, kTileHeight);
    // Store keeps this handler to recognise its own panel when a crate event arrives, and to close
    // the reward panels.
    store.crateSystemUIHandler =
        Ref<CrateSystemUIHandler>(&BuildCratePopup(panel, screen, VNL::CrateSystem::CrateSource::Store));
    return panel;
}

/// A tab, and the section of the strip that it shows.
Store::StoreCategoryData& AddCategory(Node tabs, Store& store, StorePreference preference, const char* name,
                                      const char* key, const char* icon) {
    // The tab gets no action here, since StoreCategory attaches itself to the toggle's tap and
    // scrolls through storeRef.
    const Node tab = Tab(tabs, name, Tr(key), {}, icon);
    auto& category = tab->Add<StoreCategory>();
    category.storePreference = preference;
    category.storeRef = store;
    category.SelectedTextColor = kOnAmber;
    category.OriginalColor = kText;
    // The result refers to an element inside the vector and holds only while the vector does not
    // grow past its reserve. A fifth tab needs a larger reserve in BuildStoreScene, or the
    // references taken earlier would dangle.
    return store.storeCategoryTabData.emplace_back(Store::StoreCategoryData{preference, category, {}, 0});
}

void BuildWallet(Node bar, Store& store) {
    auto& counter = bar->Add<StoreCurrencyCounter>();
    counter.bpText = Chip(bar, "wallet_blueprints", "blueprint", "0");
    counter.keysText = Chip(bar, "wallet_keys", "key", "0");
    counter.coinText = Chip(bar, "wallet_coins", "coin", "0");
    store.TotalCoins = counter.coinText;  // The store keeps the coins up to the frame; the counter, the rest.
}

}  // namespace

void BuildStoreScene(Object& root) {
    // Comes first, because the buttons built below bind their actions to it and the helpers fill
    // in its fields.
    auto& store = root.AddChild("Store").Add<Store>();
    const Node screen = Screen(root, "store_screen", kOverlayOrder);
    Backdrop(screen, "art/downtown", 0.55f);
    const Node bar = TopBar(screen, Tr("Store.Title"), {store, &Store::BackButton});
    Secondary(bar, "deals", Tr("Store.Deals.Button"), {store, &Store::OpenDeals}, "car");
    BuildWallet(bar, store);
    IconButton(bar, "store_garage", "garage", {store, &Store::GarageBtn});
    IconButton(bar, "store_settings", "gear", {store, &Store::SettingsBtn});

    const Node tabs = Tabs(screen, "tabs").At(ui::kTop, {0, -kTopBarHeight});
    store.storeCategoryTabData.reserve(4);  // The sections are filled through references to them.
    // Sections are measured in the order in which they are added here, so the tiles have to enter
    // the row in the same order: coins, keys, blueprints, free.
    Store::StoreCategoryData& coins =
        AddCategory(tabs, store, StorePreference::COINS, "coins", "Store.Tab.Coins", "coin");
    Store::StoreCategoryData& keys = AddCategory(tabs, store, StorePreference::KEYS, "keys", "Store.Tab.Keys", "key");
    Store::StoreCategoryData& blueprints =
        AddCategory(tabs, store, StorePreference::BLUEPRINTS, "blueprints", "Store.Tab.Blueprints", "blueprint");
    Store::StoreCategoryData& free = AddCategory(tabs, store, StorePreference::FREE, "free", "Store.Tab.Free", "gift");
    // The crates' tab carries a dot while one of them can be opened.
    const Node freeTab = free.storeCategory->Self();
    freeTab->Add<CrateButtonBlipShow>().blipImage = ui::Shape(freeTab, "crate_blip", kRed)
                                                        .Size(18)
                                                        .Round()
                                                        .Rim(kText, 3)
                                                        .Float()
                                                        .At(ui::kTopRight, {-2, -2})
                                                        .Hidden();

    // Under the strip, a line that tells a player who still sees ads that a coin pack takes them away.
    const Node note = Caption(screen, Tr("Store.RemoveAdsNote.Text")).Named("remove_ads_note").OneLine();
    note.FillWidth(kMargin).Height(kNoteHeight).At(ui::kBottom, {0, kTight});
    note->Add<InappRemoveAdsNote>()._thisText = note;

    // On a taller screen the strip stands in the middle of the room below the tabs.
    const Node body = ui::Box(screen, "body").Fill({0, kTopBarHeight + kButtonHeight, 0, kNoteHeight});
    const ui::Scroller strip =
        ui::Scroll(body, "strip", ui::ScrollView::Axis::Horizontal, kGap, {kMargin, kGap, kMargin, kGap});
    strip.view.FillWidth().Height(kStripHeight).At(ui::kCentre);
    store.scrollViewTransformOfIAP = strip.view;
    // The content's full width tells Store when the strip has reached its end.
    store.scrollViewTransformContainerOfIAP = strip.content;
    store.scrollViewTransformOfIAP->scrolled.Add(store, &Store::CategoryScrollChanged);
    // Store reads the padding and spacing back from this arrangement, so a change to the strip's
    // margins moves the tab positions with it.
    store.horizontalLayoutGroup = strip.content->Get<ui::Arrangement>();
    // The coin panel is the whole strip, so OpenCoinsTab shows every section and not just the
    // coins.
    store.coinPackPanel = strip.content;
    const Node row = strip.content;

    // The offers stand first in the row and count towards the coins' section. Left out of the
    // list, their width would be missing and the later tabs would stop short of their tiles.
    if (Ref<Object> offers = BuildStoreOfferArea(row, store)) coins.storeItemsTransform.push_back(offers);
    // In the order of the pack numbers: "budget" is pack 1 and "hotDeal" pack 5.
    const char* coinTiles[] = {"budget", "bargain", "bestBuy", "steal", "hotDeal"};
    for (int number = 1; number <= 5; ++number)
        coins.storeItemsTransform.push_back(AddCoinTile(row, store, number, coinTiles[number - 1]));
    store.essential = AddNoAdsTile(row, store);
    store.mustHave = AddOneTimeTile(row, "mustHave", IAP_Combo_MegaPack, {store, &Store::IAP_Combo}, store.ComboButton,
                                    store.LocalizedCombo, store.carCountText);
    store.allinone = AddOneTimeTile(row, "allinone", IAP_All_In_One, {store, &Store::IAP_AllInOne},
                                    store.AllInOneButton, store.LocalizedAllInOne, store.AllInOneCarCountText);
    const Ref<Object> vip = AddCataloguePackTile(row, "vip_pack", IAP_StorePacks::VIP_PACK, IAP_VIP_Pack,
                                                 "Store.VIPPack.Title", "Store.CarsChaptersCustomisationAndNoAds.Text");
    const Ref<Object> starter =
        AddCataloguePackTile(row, "starter_pack", IAP_StorePacks::STARTER_PACK, IAP_STARTER_Pack,
                             "Store.StarterPack.Text", "Store.StarterPack.Details");
    // Kept so that StarterOfferShown can hide it. It stays in the coins' list as well, where it
    // counts for nothing while hidden.
    store.starterPack = starter;
    for (const Ref<Object>& tile : {store.essential, store.mustHave, store.allinone, vip, starter})
        coins.storeItemsTransform.push_back(tile);

    using enum IAP_StorePacks;
    // Each pack is paired with its own product id, and the loop adds the tiles from left to right
    // in this order.
    for (auto [pack, id] :
         {std::pair{KEY_PACK_1, IAP_Keys_Pack1}, {KEY_PACK_2, IAP_Keys_Pack2}, {KEY_PACK_3, IAP_Keys_Pack3}})
        keys.storeItemsTransform.push_back(AddCurrencyPackTile(row, pack, id, kPurple));
    for (auto [pack, id] : {std::pair{BLUEPRINT_PACK_1, IAP_Blueprint_Pack1},
                            {BLUEPRINT_PACK_2, IAP_Blueprint_Pack2},
                            {BLUEPRINT_PACK_3, IAP_Blueprint_Pack3}})
        blueprints.storeItemsTransform.push_back(AddCurrencyPackTile(row, pack, id, kBlue));
    free.storeItemsTransform.push_back(AddCratePanel(row, screen, store));
    // The wheel is not listed under the free section. As the last thing in the row it has no tab
    // after it whose position would need its width, and the strip's end is judged by the width of
    // the whole content.
    SpinWheelUIHandler& wheel = BuildSpinWheel(row);
    // Found by name. If there is no such node, wheelKeys stays empty and a change of language
    // passes it over.
    if (Object* keys = wheel.Self().FindDescendant("wheel_keys")) store.wheelKeys = keys->GetInChildren<ui::Text>(true);
}
