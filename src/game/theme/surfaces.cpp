#include "game/theme/theme.h"

namespace theme {
namespace {

/// Reaches past the safe area to the edges of any display.
constexpr float kBleed = -160;

/// Lets a frame cover the whole display, wherever its parent lies.
class WholeScreen : public ui::Element {
public:
    void Adjust(ui::Placement& placement) override {
        if (placement.transform.Scale() == 0) return;
        placement.rect = {placement.transform.Undo(placement.clip.min), placement.transform.Undo(placement.clip.max)};
    }
};

/// Keeps the foot of a picture that covers a wider frame on the frame's foot, letting the rest reach past its top.
class KeepFoot : public ui::Element {
public:
    static constexpr float kArtAspect = 16.f / 9;  ///< Of all key art.

    void Adjust(ui::Placement& placement) override {
        ui::Rect& rect = placement.rect;
        rect.max.y = std::max(rect.max.y, rect.min.y + rect.Size().x / kArtAspect);
    }
};

Node CoverScreen(Node node) {
    node->Add<WholeScreen>();
    return node.Fill().Float().BlockTouches();
}

}  // namespace

Node Screen(Node root, std::string_view name, int order) {
    const Node canvas = ui::AddCanvas(root, name, order);
    if (!root->GetInParents<ui::SafeArea>()) canvas->Add<ui::SafeArea>();
    return canvas;
}

Node Backdrop(Node screen, std::string_view sprite, float dim) {
    // Tinting the art costs a software renderer half of what a second layer would.
    const Color shade = Lerp(kWhite, kNavy, dim);
    return CoverScreen(ui::Picture(screen, "backdrop", sprite).Cover().Gradient(shade, Lerp(shade, kNavy, dim)));
}

Node KeyArt(Node screen, std::string_view sprite) {
    const Node art = Backdrop(screen, sprite, 0);
    art->Add<KeepFoot>();
    return art;
}

Node Scrim(Node screen, std::string_view name) {
    return CoverScreen(ui::Shape(screen, name, kScrim)).FadeIn();
}

Node Panel(Node parent, std::string_view name) {
    return ui::Box(parent, name)
        .Gradient(Lerp(kNavy, kNavyLight, 0.55f), kNavy)
        .Round(kPanelRadius)
        .Rim(kHairline, 1.5f)
        .Shadow(28)
        .BlockTouches();
}

Node Card(Node parent, std::string_view name) {
    return ui::Box(parent, name)
        .Gradient(Lerp(kNavyLight, kSlate, 0.3f), kNavyLight)
        .Round(kRadius)
        .Rim(kHairline, 1.5f)
        .Shadow(10);
}

Node Well(Node parent, std::string_view name) {
    return ui::Shape(parent, name, kNight.WithAlpha(0.55f)).Round(kRadius);
}

Node Glass(Node parent, std::string_view name) {
    return ui::Shape(parent, name, kGlass).Round(kRadius).Rim(kHairline, 1.5f);
}

Node Divider(Node column) {
    return ui::Shape(column, "divider", kHairline).Height(2).FillWidth();
}

Node TopBar(Node screen, std::string_view title, Action back) {
    const Node bar =
        ui::Box(screen, "top_bar").Height(kTopBarHeight).FillWidth().At(ui::kTop).Row(kGap, {kMargin, kGap});
    ui::Box(bar, "shade")
        .Gradient(kNight.WithAlpha(0.65f), kNight.WithAlpha(0))
        .Fill({kBleed, 0, kBleed, -kWide})
        .Float();
    if (back) IconButton(bar, "back", "back", back);
    Title(bar, title).Named("title").Font(text::Font::Heavy).FontSize(36).OneLine();
    ui::Spacer(bar);
    return bar;
}

}  // namespace theme
