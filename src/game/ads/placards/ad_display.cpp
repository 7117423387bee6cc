/*
 * Polls the ad back end on each update and mirrors it onto the banner and the placard, keeping no
 * ad state of its own. Taps and the back key go back to the same service. `Dress` paints either
 * view from the product table: the banner's turn follows the clock, the placard's the ad's number.
 */
#include "game/ads/placards/ad_display.h"

#include "engine/platform/input.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "services/backends/ad_network.h"
#include "services/services.h"

using services::AdNetwork;

namespace {

struct Product {
    const char* picture;
    const char* nameKey;
    const char* sloganKey;
    Color top, bottom;
};

constexpr Product kProducts[] = {
    {"ads/soda", "Ad.Soda.Name", "Ad.Soda.Slogan", Color::Hex(0x2fbf71), Color::Hex(0x086b62)},
    {"ads/tyres", "Ad.Tyres.Name", "Ad.Tyres.Slogan", Color::Hex(0xff8a2b), Color::Hex(0xb8233f)},
    {"ads/wash", "Ad.Wash.Name", "Ad.Wash.Slogan", Color::Hex(0x2fb4f5), Color::Hex(0x3436b8)},
};

constexpr double kBannerSeconds = 30;  // For each product.
constexpr float kRaySpeed = 10;        // Degrees a second.
constexpr float kSwayDegrees = 4, kSwayRate = 2.5f;

void Dress(const AdDisplay::ProductView& view, int turn) {
    // The turn wraps round the table: with three products, turn 4 gives index 1, the tyres.
    const Product& product = kProducts[turn % std::size(kProducts)];
    view.background->color = product.top;
    view.background->bottomColor = product.bottom;
    view.picture->sprite = product.picture;
    view.name->text = Tr(product.nameKey);
    view.slogan->text = Tr(product.sloganKey);
}

std::string StatusOf(const AdNetwork::FullScreenAd& ad, float secondsLeft) {
    if (ad.isRewarded) return Tr("Ad.RewardEarned");
    if (secondsLeft == 0) return Tr("Ad.Label");
    const bool isVideo = ad.format == AdNetwork::Format::RewardedVideo;
    return Tr(isVideo ? "Ad.RewardIn" : "Ad.CloseIn", static_cast<int>(std::ceil(secondsLeft)));
}

// Unscaled time keeps the products turning while the game is paused; 65 seconds give turn 2.
// Drawing and tapping both use this, so a tap opens the product on show.
int BannerTurn() {
    return static_cast<int>(clocks::UnscaledTime() / kBannerSeconds);
}

}  // namespace

void AdDisplay::Update() {
    AdNetwork& ads = services::Ads();
    // The back key never forfeits a reward.
    if (input::KeyDown(Key::Escape) && ads.SecondsLeft() == 0) ads.Close();

    banner.root->SetActive(ads.IsBannerVisible() && !ads.Showing());
    placard.root->SetActive(ads.Showing().has_value());
    if (banner.root->IsActiveSelf()) ShowBanner();
    // `ShowPlacard` dereferences the showing ad, so it may run only when there is one.
    if (placard.root->IsActiveSelf()) ShowPlacard();
}

void AdDisplay::ShowBanner() {
    Dress(banner, BannerTurn());
}

void AdDisplay::BannerTapped() {
    services::Ads().ClickBanner(BannerTurn());
}

void AdDisplay::ShowPlacard() {
    const AdNetwork& ads = services::Ads();
    const AdNetwork::FullScreenAd& ad = *ads.Showing();
    const float secondsLeft = ads.SecondsLeft();
    Dress(placard, ad.number);
    rays->SetLocalEuler({0, 0, ad.age * kRaySpeed});
    placard.picture->Self().SetLocalEuler({0, 0, kSwayDegrees * std::sin(ad.age * kSwayRate)});

    status->text = StatusOf(ad, secondsLeft);
    // An ad 5 seconds old with 15 left fills a quarter. The floor avoids dividing by zero at age 0
    // with nothing left.
    progress->fillAmount = ad.age / std::max(ad.age + secondsLeft, 0.01f);
    closeButton->SetActive(secondsLeft == 0);
    skipButton->SetActive(secondsLeft > 0 && ads.CanClose());
}
