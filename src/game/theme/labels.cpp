/*
 * Builds the small pieces that screens are made of: words, icons, pills, stars and bars. The text
 * styles differ only in the font, size and colour they pass to `ui::Words`. Pictures go through
 * `IconSprite`, which turns a bare name into the path of its sprite. `Stars` leaves the look of
 * its icons to `SetStars`, so building a row and changing it later follow the same path.
 */
#include "game/theme/theme.h"

namespace theme {

using text::Font;

Node Heading(Node parent, std::string_view words) {
    return ui::Words(parent, words, Font::Heavy, kHeadingSize, kText);
}

Node Title(Node parent, std::string_view words) {
    return ui::Words(parent, words, Font::Bold, kTitleSize, kText);
}

Node Label(Node parent, std::string_view words) {
    return ui::Words(parent, words, Font::SemiBold, kLabelSize, kText);
}

Node Body(Node parent, std::string_view words) {
    // Halfway between the two colours, so running text is quieter than a label but clearer than a
    // caption.
    return ui::Words(parent, words, Font::Regular, kBodySize, Lerp(kMuted, kText, 0.5f));
}

Node Caption(Node parent, std::string_view words) {
    return ui::Words(parent, words, Font::SemiBold, kCaptionSize, kMuted);
}

std::string IconSprite(std::string_view icon) {
    return "ui/icons/" + std::string(icon);
}

Node Icon(Node parent, std::string_view icon, float size) {
    return ui::Picture(parent, "icon", IconSprite(icon)).Size(size);
}

Node Badge(Node parent, std::string_view words, Color color) {
    const Node badge = ui::Shape(parent, "badge", color).Round().MinSize(28, 28).MaxWidth(320).Row(4, {12, 2});
    // Dark words go on amber and light ones on the rest. The test is for exactly `kAmber`, so a
    // slightly different shade gets light words.
    ui::Words(badge, words, Font::Heavy, 15, color == kAmber ? kOnAmber : kText).UpperCase().OneLine();
    return badge;
}

Node Chip(Node parent, std::string_view name, std::string_view icon, std::string_view amount) {
    const Node chip = Glass(parent, name).Round().MinSize(112).Height(48).Row(kTight, {kTight, 0, kGap, 0});
    Icon(chip, icon, 36);
    Label(chip, amount).Font(Font::Bold).OneLine().Grow();
    return chip;
}

Node Stars(Node parent, int earned, float size) {
    // The gap grows with the stars: at size 32 it is 3.2, which makes the row 3 * 32 + 2 * 3.2 =
    // 102.4 wide.
    const Node stars = ui::Row(parent, size / 10).Named("stars");
    for (int i = 0; i < 3; ++i) Icon(stars, "star", size);
    SetStars(stars, earned);
    return stars;
}

// Counts `earned` down over the images in their order: 2 gives star, star, star_empty. Zero or
// less leaves all of them empty, and more than there are images fills them all. Every image below
// `stars` counts as a star, so no other picture may be added there.
void SetStars(Object& stars, int earned) {
    for (ui::Image* star : stars.GetAllInChildren<ui::Image>(true)) {
        star->sprite = IconSprite(earned-- > 0 ? "star" : "star_empty");
    }
}

Node Spinner(Node parent, float size) {
    const Node spinner = Icon(parent, "spinner", size).Named("spinner").Tint(kAmber);
    spinner->Add<ui::Spin>();
    return spinner;
}

Node KeyCap(Node parent, std::string_view key) {
    const Node cap = ui::Box(parent, "key")
                         .Gradient(kWhite, kMuted)
                         .Round(5)
                         .Shadow(3)
                         .MinSize(20)
                         .Height(20)
                         .MaxWidth(96)
                         .Row(0, {5, 0});
    ui::Words(cap, key, Font::Heavy, 12, kNavy).OneLine();
    return cap;
}

Bar ProgressBar(Node parent, std::string_view name, Color color) {
    const Node track = ui::Shape(parent, name, kNight.WithAlpha(0.8f)).Size(320, 20).Round().Rim(kHairline, 1.5f);
    // The inset of 3 keeps the track visible as a border, leaving 314 by 14 for the fill. `Bar`
    // holds a reference to this image, so it must not be used after the bar is destroyed.
    const Node fill = ui::Box(track, "fill").Gradient(Lerp(color, kWhite, 0.3f), color).Round().Fill(3);
    return {track, fill.As<ui::Image>()};
}

}  // namespace theme
