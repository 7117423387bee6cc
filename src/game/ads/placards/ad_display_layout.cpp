/*
 * Builds the two views that `AdDisplay` drives and stores their changing parts in it. Both start
 * hidden, and their pictures, colours and words are filled in by its update while they show.
 * Clicks on the banner go through the component, those on the placard straight to the ad service.
 */
#include "game/ads/placards/ad_display.h"
#include "game/theme/theme.h"
#include "services/backends/ad_network.h"
#include "services/services.h"

using namespace theme;

namespace {

// Like a banner view of the platform, it lies over every screen and popup of the game; only the loading screen and
// the full-screen ads cover it.
constexpr int kBannerOrder = kPopupOrder + 10;
constexpr int kPlacardOrder = kLoadingOrder + 5;
constexpr Vec2 kBannerSize{352, 52};
// The offset sets the product right of the centre and the words left of it: words 560 wide around
// -290 end at -10, and a product 480 wide around 290 begins at 50.
constexpr float kProductSize = 480, kRaysSize = 1200, kProductOffset = 290;
constexpr float kWordsWidth = 560, kNameSize = 88;

void BuildBanner(Object& root, AdDisplay& display) {
    const Node screen = Screen(root, "ad_banner_screen", kBannerOrder);
    const Node strip = ui::Shape(screen, "ad_banner", kWhite).At(ui::kTop, {0, -kTight / 2});
    strip.Size(kBannerSize.x, kBannerSize.y).Round(kRadius * 0.75f).Rim(kHairline).Row(kTight, kTight / 4);
    strip.OnClick({display, &AdDisplay::BannerTapped}).Hidden();
    // The strip is both root and background, so one node is switched on and off and also takes the
    // product's colours.
    display.banner.root = strip;
    display.banner.background = strip;
    display.banner.picture = ui::Picture(strip, "product", "").Size(kBannerSize.y - kTight / 2);

    const Node words = ui::Column(strip).Grow().Align(ui::kLeft);
    display.banner.name = Label(words, "").FontSize(kCaptionSize + 2).OneLine();
    display.banner.slogan = Caption(words, "").FontSize(kCaptionSize - 3).Tint(kText).OneLine();
    Badge(strip, Tr("Ad.Badge"), kScrim);
    // Has no width itself, but as one more item in the row it brings the row's spacing after the
    // badge.
    ui::Box(strip, "margin").Size(0);
}

void BuildPlacardControls(Node screen, AdDisplay& display) {
    // Both buttons share this action; `ShowPlacard` shows at most one of them at a time.
    const Action close{display, [] { services::Ads().Close(); }};
    const Node bar = ui::Row(screen, kGap, kMargin).At(ui::kTop).FillWidth();
    display.status = Label(Glass(bar, "status").Row(0, kGap), "").OneLine();
    // Its height also keeps the bar as tall as a button while neither button shows.
    ui::Spacer(bar).Height(kButtonHeight);
    display.skipButton = Secondary(bar, "ad_skip", Tr("Ad.Skip"), close);
    display.closeButton = Primary(bar, "close", Tr("Ad.Close"), close, "close");

    const Bar progress = ProgressBar(screen, "progress", kText);
    progress.track.At(ui::kBottom, {0, kMargin}).FillWidth(kMargin).Height(kTight);
    display.progress = progress.fill;
}

void BuildPlacard(Object& root, AdDisplay& display) {
    // The whole placard hangs under this holder, so switching it hides or shows everything at
    // once.
    Object& holder = root.AddChild("ad_placard").SetActive(false);
    const Node screen = Screen(holder, "ad_placard_screen", kPlacardOrder);
    display.placard.root = holder;
    display.placard.background = Scrim(screen, "background");
    display.rays = ui::Picture(screen, "rays", "ui/rays")
                       .At(ui::kCentre, {kProductOffset, 0})
                       .Size(kRaysSize)
                       .Tint(kText.WithAlpha(0.45f));

    const Node product =
        ui::Box(screen, "ad_product").At(ui::kCentre, {kProductOffset, -kGap}).Size(kProductSize).PopIn();
    product.OnClick({display, [] { services::Ads().Click(); }});
    // A child of the clickable box, so the swaying turns the picture alone.
    display.placard.picture = ui::Picture(product, "picture", "").Size(kProductSize);

    const Node words = ui::Column(screen, kGap)
                           .At(ui::kCentre, {-kProductOffset, 0})
                           .Width(kWordsWidth)
                           .SlideIn({-kWordsWidth / 4, 0});
    display.placard.name = Heading(words, "").FontSize(kNameSize);
    display.placard.slogan = Title(words, "");
    BuildPlacardControls(screen, display);
}

}  // namespace

void BuildAdDisplay(Object& root) {
    // Added first, because the builders store parts in it and bind clicks to it. It sits on the
    // root, outside both views, so hiding them does not switch it off.
    auto& display = root.Add<AdDisplay>();
    BuildBanner(root, display);
    BuildPlacard(root, display);
}
