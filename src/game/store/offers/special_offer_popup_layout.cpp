#include "engine/scene/templates.h"
#include "game/core/lib/ui/timer.h"
#include "game/store/offers/special_offer_popup.h"
#include "game/store/pack_buttons.h"
#include "game/theme/theme.h"

using namespace theme;
using ui::Node;

namespace {

constexpr float kViewWidth = 1040, kViewHeight = 560;
constexpr float kRewardIcon = 72;
/// The view in a panel of another screen, such as the level end's: upright, and sized so that its words stay readable.
constexpr float kPanelViewWidth = 416, kPanelViewHeight = 456, kPanelRewardIcon = 52, kPanelPictureHeight = 112;

/// Where each layout puts the offer's main picture, and whether it compares with the regular pack.
struct ViewLook {
    bool pictureRight = false;
    bool titleArt = false;  ///< The starter pack's drawn title in place of words.
    bool moreValue = false;
};
constexpr ViewLook kLooks[SpecialOfferPopup::kLayouts] = {
    {}, {.pictureRight = true}, {.pictureRight = true, .titleArt = true}, {.titleArt = true}, {.moreValue = true}};

/// The root of a template that goes into a row.
Node Root(Object& root) {
    if (!root.Get<ui::Frame>()) root.Add<ui::Frame>();
    return root;
}

template <class T = SpecialOfferImage>
Node OfferPicture(Node parent, std::string_view name, std::string key, bool isStatic = false) {
    const Node picture = ui::Picture(parent, name, "");
    auto& creative = picture->Add<T>();
    creative.key = std::move(key);
    creative.isStatic = isStatic;
    return picture;
}

Node OfferWords(Node parent, std::string key, float size, Color color = kText) {
    const Node words = ui::Words(parent, "", text::Font::Bold, size, color).Named(key);
    words->Add<SpecialOfferText>().key = std::move(key);
    return words;
}

void BuildRewardItem(Object& root, float iconSize, Color color) {
    auto& item = root.Add<RewardItem>();
    const Node column = Root(root).Column(0);
    item.image = ui::Picture(column, "icon", "").Size(iconSize);
    item.value = ui::Words(column, "0", text::Font::Heavy, iconSize * 0.42f, color).Outline(2);
}

void BuildPlusItem(Object& root) {
    Icon(Root(root).Size(40, kRewardIcon), "plus", 32).Tint(kAmber);
}

void BuildStruckItem(Object& root) {
    BuildRewardItem(root, 44, kMuted);
    ui::Shape(root, "strike", kRed).Float().Size(72, 4).Round(2).At(ui::kBottom, {0, 10});
}

Node Countdown(Node parent, SpecialOfferView& view, float iconSize = 32) {
    const Node row = Glass(parent, "countdown").Row(kTight, {kGap, kTight}).Round();
    OfferPicture(row, "timer", "timer").Size(iconSize);
    Timer& timer = row->Add<Timer>();
    timer.time = Label(row, "00:00:00").Font(text::Font::Heavy).Tint(kAmber);
    view.timer = timer;
    return row;
}

Node PercentBadge(Node parent, SpecialOfferView& view, bool moreValue, float size = 150) {
    const Node badge = OfferPicture(parent, "badge", moreValue ? "pop_bd_sale" : "pop_bd_off", true).Size(size);
    const Node words = ui::Column(badge, -6 * size / 150).Named("percent");
    view.offerPercent = ui::Words(words, "0%", text::Font::Heavy, 40 * size / 150, kWhite).Outline(3);
    OfferWords(words, moreValue ? "More" : "Off", 22 * size / 150).Outline(2);
    return badge;
}

Node PriceRow(Node parent, SpecialOfferView& view, Vec2 buttonSize = {240, 72}, float priceSize = kTitleSize) {
    const Node row = ui::Row(parent, kGap).Named("prices");
    const Node was = ui::Row(row).Named("was");
    auto& original = was->Add<PurchaseButton>();
    original.value = Label(was, "").Tint(kMuted);
    view.originalIAPButton = original;
    ui::Shape(was, "strike", kRed).Float().FillWidth(-4).Height(3).Round(2);
    const Node buy = Primary(row, "buy_offer", "", {}).MinSize(buttonSize.x, buttonSize.y);
    auto& purchase = buy->Add<PurchaseButton>();
    purchase.button = buy.As<ui::Button>();
    purchase.value = buy.As<ui::Text>();
    purchase.value->fontSize = priceSize;
    view.iapButton = purchase;
    buy.Pulsing(1.04f);
    return row;
}

/// The rewards, and for a more-value offer what the regular pack gives, struck out.
void Rewards(Node parent, SpecialOfferView& view, const ViewLook& look, float iconSize) {
    const Node rewards = ui::Row(parent, kTight).Named("rewards");
    view.rewardHolder = rewards->Add<RewardHolder>();
    view.rewardItem = [iconSize](Object& item) { BuildRewardItem(item, iconSize, kText); };
    view.plusItem = BuildPlusItem;
    if (look.moreValue) {
        auto& more = static_cast<SpecialOfferMoreValueView&>(view);
        const Node was = ui::Row(parent, kTight).Named("regular");
        OfferWords(was, "Regular", kCaptionSize, kMuted);
        more.rewardHolderforOriginalReward = ui::Row(was, kTight).Named("struck")->Add<RewardHolder>();
        more.originalRewardItem = BuildStruckItem;
    }
}

/// The offer's title in the player's language, on the ribbon of its title art: the art carries no words of its own.
void TitleOnRibbon(Node ribbon, float size) {
    // The ribbon's body, inside its folded ends and its curve.
    OfferWords(ribbon, "Title", size).Outline(3).UpperCase().OneLine().Span({0.1f, 0.22f}, {0.9f, 0.78f});
}

/// The same view stood upright for a panel: title, picture, what it gives, the time left and the price, one under
/// the other at the sizes of the screen's own words.
void BuildPanelView(Object& root, const ViewLook& look) {
    SpecialOfferView& view = look.moreValue ? root.Add<SpecialOfferMoreValueView>() : root.Add<SpecialOfferView>();
    const Node page = Root(root).Size(kPanelViewWidth, kPanelViewHeight);
    OfferPicture(page, "background", "pop_bg").Fill().Cover().Round(kPanelRadius);
    ui::Shape(page, "veil", kNavy.WithAlpha(0.55f)).Fill().Round(kPanelRadius);
    const Node info = ui::Column(page, kTight, {kGap, kGap}).Named("info").Fill().Align(ui::kCentre);
    if (look.titleArt) {
        TitleOnRibbon(OfferPicture(info, "title_art", "st_bd_title").Size(300, 66), kTitleSize);
    } else {
        OfferWords(info, "Title", kTitleSize).Outline(3).UpperCase().OneLine().FillWidth();
    }
    OfferPicture(info, "main", "main").Size(kPanelViewWidth - 2 * kMargin, kPanelPictureHeight);
    OfferWords(info, "Subtitle", kBodySize, kMuted).FillWidth().Align(ui::kCentre);
    Rewards(info, view, look, kPanelRewardIcon);
    Countdown(info, view, 28);
    PriceRow(info, view, {200, kButtonHeight}, kLabelSize);
    // A sticker on the corner, beside the picture rather than over the words.
    PercentBadge(page, view, look.moreValue, 96).Float().At(ui::kTopLeft, {-kTight, -60}).Pulsing(1.05f);
    view.shade = ui::Shape(page, "shade", kNight.WithAlpha(0.55f)).Fill().Round(kPanelRadius).Hidden();
}

void BuildView(Object& root, const ViewLook& look) {
    SpecialOfferView& view = look.moreValue ? root.Add<SpecialOfferMoreValueView>() : root.Add<SpecialOfferView>();
    const Node page = Root(root).Size(kViewWidth, kViewHeight);
    OfferPicture(page, "background", "pop_bg").Fill().Cover().Round(kPanelRadius);
    // Keeps the words readable over any picture.
    ui::Shape(page, "veil", kNavy.WithAlpha(0.55f))
        .Span(look.pictureRight ? Vec2{0, 0} : Vec2{0.45f, 0}, look.pictureRight ? Vec2{0.55f, 1} : Vec2{1, 1})
        .Round(kPanelRadius);
    const Node picture = OfferPicture(page, "main", "main").Size(460, 460);
    picture.At(look.pictureRight ? ui::kRight : ui::kLeft, {look.pictureRight ? -kMargin : kMargin, -kMargin});
    PercentBadge(page, view, look.moreValue).At(ui::kTopLeft, {kTight, -kTight}).Pulsing(1.05f);

    // The words keep a gap's width clear of the picture beside them.
    const Node info = ui::Column(page, kGap)
                          .Named("info")
                          .Width(kViewWidth - 460 - kMargin - kGap - kWide)
                          .At(look.pictureRight ? ui::kLeft : ui::kRight, {look.pictureRight ? kWide : -kWide, 0});
    if (look.titleArt) {
        TitleOnRibbon(OfferPicture(info, "title_art", "st_bd_title").Size(420, 96), kHeadingSize);
    } else {
        OfferWords(info, "Title", kHeadingSize).Outline(3).UpperCase().OneLine();
    }
    OfferWords(info, "Subtitle", kBodySize, kMuted);
    Rewards(info, view, look, kRewardIcon);
    Countdown(info, view);
    PriceRow(info, view);
    view.shade = ui::Shape(page, "shade", kNight.WithAlpha(0.55f)).Fill().Round(kPanelRadius).Hidden();
}

void BuildPageIcon(Object& root, bool selected) {
    const Node dot = Root(root).Size(selected ? 36 : 14, 14);
    ui::Shape(dot, "dot", selected ? kAmber : kMuted.WithAlpha(0.5f)).Fill().Round();
}

void BuildPopup(Object& root) {
    auto& popup = root.Add<SpecialOfferPopup>();
    for (int layout = 0; layout < SpecialOfferPopup::kLayouts; ++layout)
        popup.offerViews.push_back(Format("UI/SpecialOffer/View_{0}", layout));
    popup.pageIconNormal = [](Object& icon) { BuildPageIcon(icon, false); };
    popup.pageIconSelected = [](Object& icon) { BuildPageIcon(icon, true); };

    const Node screen = Screen(root, "special_offer", kPopupOrder);
    Scrim(screen, "scrim");
    const Node frame = ui::Box(screen, "offers").Size(kViewWidth, kViewHeight).PopIn();
    const ui::Scroller carousel = ui::Scroll(frame, "carousel", ui::ScrollView::Axis::Horizontal);
    ui::Shape(frame, "shadow", kNight).Fill().Round(kPanelRadius).Shadow(32)->SetSiblingIndex(0);
    carousel.view.Fill().Clip();
    popup.scrollRect = carousel.view;
    popup.prevBtn = IconButton(frame, "previous", "arrow_left", {popup, &SpecialOfferPopup::ShowPrevOffer})
                        .Float()
                        .At(ui::kLeft, {-88, 0});
    popup.nextBtn = IconButton(frame, "next", "arrow_right", {popup, &SpecialOfferPopup::ShowNextOffer})
                        .Float()
                        .At(ui::kRight, {88, 0});
    popup.pageIconHolder = ui::Row(frame, kTight).Named("pages").Float().At(ui::kBottom, {0, kGap});
    // Beside the carousel's corner rather than over it, where it would take a swipe of the pages.
    CloseButton(frame, {popup, [&popup] { popup.Close(); }}).At(ui::kTopRight, {60, 0});
}

}  // namespace

namespace {

/// Shrinks the view into the panel that holds it, keeping its shape, should the panel be smaller than the view.
class FitsPanel : public Component {
public:
    void OnStart() override {
        const Object* panel = Self().Parent();
        if (!panel || !panel->Get<ui::Frame>()) return;
        const Vec2 room = panel->Get<ui::Frame>()->LaidOutSize();
        const float scale = std::min({1.f, room.x / kPanelViewWidth, room.y / kPanelViewHeight});
        if (scale > 0) Self().SetLocalScale({scale, scale, 1});
    }
};

}  // namespace

void BuildSpecialOfferView(Object& root, int layout) {
    BuildPanelView(root, kLooks[std::clamp(layout, 0, SpecialOfferPopup::kLayouts - 1)]);
    root.Add<FitsPanel>();
}

void RegisterSpecialOfferTemplates() {
    RegisterPopup<SpecialOfferPopup>(SpecialOfferPopup::ResourcePath, BuildPopup);
    for (int layout = 0; layout < SpecialOfferPopup::kLayouts; ++layout) {
        RegisterTemplate(Format("UI/SpecialOffer/View_{0}", layout),
                         [look = kLooks[layout]](Object& root) { BuildView(root, look); });
    }
}
