/*
 * Builds the widgets shared by the hub and the level screens: show and hide actions, posters,
 * scores and the offline dialog. `AddPoster` returns the parts its callers go on with:
 * `MatchTitleSizes` resizes the titles of finished posters, and `AddScore` can fill the footer
 * column.
 */
#include "game/chapters/widgets.h"

#include <algorithm>
#include <limits>

#include "game/core/constants/text_keys.h"

using namespace theme;

namespace widgets {
namespace {

constexpr float kPosterHeight = 440, kArtHeight = 256;

// The lambda captures the object by reference, so the action also names the object it belongs to
// and must not run once that is destroyed.
Action SetShown(Object& object, bool shown) {
    return {object, [&object, shown] { object.SetActive(shown); }};
}

}  // namespace

Action Show(Node node) {
    return SetShown(node, true);
}

Action Hide(Node node) {
    return SetShown(node, false);
}

Poster AddPoster(Node parent, std::string_view name, std::string_view art, std::string_view title,
                 std::string_view description, Action open) {
    const Node button = Panel(parent, name).Size(kPosterWidth, kPosterHeight).OnClick(std::move(open));
    button.As<ui::Button>().pressedScale = 0.97f;
    ui::Picture(button, "art", art)
        .Cover()
        .Round(kRadius)
        .FillWidth(kTight)
        .Height(kArtHeight)
        .At(ui::kTop, {0, -kTight});

    // The words begin a gap below the art, and the spacer after the description pushes the footer
    // to the bottom.
    const Node words = ui::Column(button, 0).Fill({kGap, kArtHeight + kGap, kGap, kGap}).Align(ui::kTopLeft);
    const Node heading = Title(words, title).UpperCase().OneLine().FillWidth().Align(ui::kLeft);
    Caption(words, description).FillWidth().Height(48).Align(ui::kTopLeft);
    ui::Spacer(words);
    return {button, heading, ui::Column(words, kTight).Named("footer").FillWidth()};
}

void MatchTitleSizes(std::span<const Poster> posters) {
    constexpr float kRoom = kPosterWidth - 2 * kGap;
    float size = std::numeric_limits<float>::max();
    for (const Poster& poster : posters) {
        const ui::Text& title = poster.title.As<ui::Text>();
        // A title of size 30 that is 300 wide in a room of 240 gives 30 * 0.8 = 24, and every
        // title then gets 24. A short title is never enlarged, and the floor of 1 keeps an empty
        // one from dividing by zero.
        size = std::min(size, title.fontSize * std::min(1.f, kRoom / std::max(title.NaturalWidth(), 1.f)));
    }
    for (const Poster& poster : posters) poster.title.As<ui::Text>().fontSize = size;
}

Node AddScore(Node footer, const ChapterScore& score) {
    const Node column = ui::Column(footer, kTight).Named("score").FillWidth();
    const Node figures = ui::Row(column, kTight).FillWidth();
    Icon(figures, "flag", 24).Tint(kMuted);
    Label(figures, Format("{0}/{1}", score.completed, score.levels));
    ui::Spacer(figures);
    Icon(figures, "star", 28);
    Label(figures, std::to_string(score.stars));

    const Bar bar = ProgressBar(column, "bar", kGreen);
    bar.track.FillWidth().Height(12);
    bar.fill.fillAmount = score.Share();
    return column;
}

Node AddNoInternetDialog(Node screen, Action confirm) {
    using namespace VNLGameConstants;
    const Node dialog =
        Dialog(screen, "no_internet", Tr(GetNoInternetLocaliseKey), Tr(GetNoInternetDescriptionLocaliseKey), {});
    Icon(dialog.Find("content"), "offline", 72).Tint(kMuted);
    // A given action replaces the hiding, so it has to hide the dialog itself if the dialog is to
    // go.
    Primary(dialog.Find("buttons"), "close", Tr(GetOkButtonLocaliseKey), confirm ? confirm : Hide(dialog));
    return dialog;
}

}  // namespace widgets
