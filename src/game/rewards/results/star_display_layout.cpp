/*
 * Builds the star row of a result and the panel that explains the stars, and sets up the
 * components that drive them. The info component sits on `holder` while its panel hangs under
 * `scrim`, so hiding the panel does not hide the object that carries the component. The rule lines
 * start empty, and `OpenWorldStarsInfo::UpdateInfoText` fills them for the event at hand.
 */
#include "game/rewards/results/star_display_layout.h"

#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/rewards/results/star_display.h"
#include "game/theme/theme.h"

namespace {

using ui::Node;

constexpr float kInfoWidth = 620;

template <class T>
Ref<T> RefOf(Node node) {
    return Ref<T>(&node.As<T>());
}

}  // namespace

StarDisplay& BuildStarDisplay(Node parent, float size) {
    const Node row = ui::Row(parent, theme::kGap).Named("stars");
    StarDisplay& display = row->Add<StarDisplay>();
    display.needAnim = true;
    display.baseDelay = 0.2f;
    for (int i = 0; i < 3; ++i) {
        // Begins as an empty socket, so the row shows no star won until `StarDisplay::Set` is
        // called.
        const Node star = ui::Picture(row, Format("star_{0}", i + 1), "results/star_socket").Size(size);
        StarIcon& icon = star->Add<StarIcon>();
        icon.starAchieved = "results/star";
        icon.startNotAchieved = "results/star_socket";
        display.stars.emplace_back(icon);
    }
    return display;
}

OpenWorldStarsInfo& BuildStarsInfo(Node scrim, Node holder) {
    OpenWorldStarsInfo& info = holder->Add<OpenWorldStarsInfo>();
    const Node cover = theme::Scrim(scrim, "stars_info").Hidden();
    info.starsInfoPanel = cover;
    const Node panel =
        theme::Panel(cover, "panel").Width(kInfoWidth).Column(theme::kGap, {theme::kWide, theme::kWide}).PopIn();
    theme::Title(panel, Tr("Events.StarsInfo.Title"));
    // Pointers to the component's own fields, so the loop can store the texts of row i in them by
    // index.
    Ref<ui::Text>* lines[] = {&info.info1Text, &info.info2Text, &info.info3Text};
    Ref<ui::Text>* counts[] = {&info.starCountText1, &info.starCountText2, &info.starCountText3};
    for (int i = 0; i < 3; ++i) {
        const Node row = theme::Card(panel, Format("rule_{0}", i + 1)).FillWidth().Row(theme::kGap, {theme::kGap, 12});
        const Node stars = ui::Row(row, 2).Width(112);
        // Row i lights i + 1 stars: one in the first row, all three in the last.
        for (int s = 0; s < 3; ++s) theme::Icon(stars, s <= i ? "star" : "star_empty", 32);
        *counts[i] = RefOf<ui::Text>(theme::Caption(row, Format("{0}", i + 1)).Tint(theme::kAmber).OneLine().Width(20));
        *lines[i] = RefOf<ui::Text>(theme::Body(row, "").Align(ui::kLeft).Grow());
    }
    theme::CloseButton(panel, {info, &OpenWorldStarsInfo::CloseInfoPanel});
    return info;
}
