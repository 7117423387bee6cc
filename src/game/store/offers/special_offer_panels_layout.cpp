/*
 * Builds the node trees of the fixed offer panels and hands their parts to the components that
 * fill them later. BuildOfferPanel makes one panel, hidden and without offer data: its pictures
 * and title carry only keys, and its prices are blank. BuildSpecialOfferPanels places three such
 * panels in a row and gives them to the row's SpecialOfferUIHandlerStore, with the starter pack's
 * kept apart from the ordinary ones.
 */
#include "game/store/offers/special_offer_panels.h"
#include "game/store/offers/special_offer_popup.h"
#include "game/store/pack_buttons.h"
#include "game/theme/theme.h"

using namespace theme;
using ui::Node;

namespace {

constexpr float kPanelWidth = 360, kPanelHeight = 424;

Node OfferPicture(Node parent, std::string_view name, std::string key, bool isStatic = false) {
    const Node picture = ui::Picture(parent, name, "");
    auto& creative = picture->Add<SpecialOfferImage>();
    creative.key = std::move(key);
    creative.isStatic = isStatic;
    return picture;
}

}  // namespace

SpecialOfferHandler& BuildOfferPanel(Node parent, std::string_view name, const std::string& screen) {
    const Node panel = Card(parent, name).Size(kPanelWidth, kPanelHeight).Clip().Hidden();
    auto& handler = panel->Add<SpecialOfferHandler>();
    handler.screen = screen;
    OfferPicture(panel, "background", "pop_bg").Fill().Cover().Round(kRadius);
    ui::Shape(panel, "veil", kNavy.WithAlpha(0.6f)).Span({0, 0}, {1, 0.5f}).Round(kRadius);
    OfferPicture(panel, "main", "main").Size(200).At(ui::kTop, {0, -kGap});
    // Static, so the same badge picture serves any offer: its key is looked up whole, without the
    // offer's name in front.
    const Node badge = OfferPicture(panel, "badge", "st_bd_off", true).Size(96).At(ui::kTopLeft, {kTight, -kTight});
    handler.offerPercentage = ui::Words(badge, "0%", text::Font::Heavy, 26, kWhite).Outline(2);

    const Node info = ui::Column(panel, kTight).Named("info").Width(kPanelWidth - 2 * kGap).At(ui::kBottom, {0, kGap});
    const Node title = ui::Words(info, "", text::Font::Heavy, kTitleSize, kText).Outline(2).UpperCase().OneLine();
    title->Add<SpecialOfferText>().key = "Title";
    handler.reward = Body(info, "").Tint(kAmber).FillWidth();
    const Node prices = ui::Row(info, kGap).Named("prices");
    const Node was = ui::Row(prices).Named("was");
    // This one gets a text but no button, so it shows a price and gives the handler nothing to
    // tap.
    auto& original = was->Add<PurchaseButton>();
    original.value = Label(was, "").Tint(kMuted);
    handler.originalIAPButton = original;
    ui::Shape(was, "strike", kRed).Float().FillWidth(-4).Height(3).Round(2);
    // The panel's name goes into the button's, which keeps the names apart in one row: "offer_1"
    // gives "offer_1_buy". The label and the action stay empty until the handler prices the
    // button.
    const Node buy = Primary(prices, Format("{0}_buy", name), "", {}).MinSize(180, kButtonHeight);
    auto& purchase = buy->Add<PurchaseButton>();
    purchase.button = buy.As<ui::Button>();
    purchase.value = buy.As<ui::Text>();
    handler.iapButton = purchase;
    return handler;
}

SpecialOfferUIHandlerStore& BuildSpecialOfferPanels(Node parent) {
    const Node area = ui::Row(parent, kGap).Named("offer_area");
    auto& store = area->Add<SpecialOfferUIHandlerStore>();
    store.offerPrefabsStarterPack = BuildOfferPanel(area, "starter_offer", "store");
    store.offerPrefabsObjs = {BuildOfferPanel(area, "offer_1", "store"), BuildOfferPanel(area, "offer_2", "store")};
    return store;
}
