#include "game/store/offers/special_offer_panels.h"
#include "game/store/offers/special_offer_popup.h"
#include "game/theme/theme.h"

using namespace theme;
using ui::Node;

namespace {

constexpr float kPanelWidth = 400, kPanelHeight = 260;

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
    ui::Shape(panel, "veil", kNavy.WithAlpha(0.5f)).Span({0.42f, 0}, {1, 1});
    OfferPicture(panel, "main", "main").Size(190).At(ui::kLeft, {kTight, -kGap});
    const Node badge = OfferPicture(panel, "badge", "st_bd_off", true).Size(88).At(ui::kTopLeft, {0, 0});
    handler.offerPercentage = ui::Words(badge, "0%", text::Font::Heavy, 26, kWhite).Outline(2);

    const Node info = ui::Column(panel, kTight).Named("info").Width(kPanelWidth * 0.56f).At(ui::kRight, {-kGap, 0});
    const Node title = ui::Words(info, "", text::Font::Heavy, kLabelSize, kText).Outline(2).UpperCase().OneLine();
    title->Add<SpecialOfferText>().key = "Title";
    handler.reward = Body(info, "").Tint(kAmber);
    const Node was = ui::Row(info).Named("was");
    handler.originalPrice = Caption(was, "").Tint(kMuted);
    ui::Shape(was, "strike", kRed).Float().FillWidth(-4).Height(2);
    const Node buy = Primary(info, Format("{0}_buy", name), "", {}).MinSize(180, 56);
    handler.iapButton = buy;
    handler.price = buy.As<ui::Text>();
    return handler;
}

SpecialOfferUIHandlerStore& BuildStoreOfferArea(Node parent) {
    const Node area = ui::Row(parent, kGap).Named("offer_area");
    auto& store = area->Add<SpecialOfferUIHandlerStore>();
    store.offerPrefabsStarterPack = BuildOfferPanel(area, "starter_offer", "store");
    store.offerPrefabsObjs = {BuildOfferPanel(area, "offer_1", "store"), BuildOfferPanel(area, "offer_2", "store")};
    return store;
}
