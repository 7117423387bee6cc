#include "game/customisation/screen/pricing_panel.h"

#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/core/constants/texts.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/car_customisation_ui.h"
#include "game/customisation/screen/screen_panels.h"
#include "game/customisation/screen/segmented_control.h"
#include "game/store/store_names.h"

namespace {

constexpr float kWideShift = 120, kNarrowShift = 70;  ///< Units left when the bubble would leave its area.

Ref<ui::Text> CaptionOf(const Ref<ui::Button>& button) {
    return button ? Ref<ui::Text>(button->Self().GetInChildren<ui::Text>(true)) : Ref<ui::Text>();
}

/// A price reads as the number it is; only the wallet's counters group their digits.
void Write(const Ref<ui::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

void PricingPanel::OnCreate() {
    instance = *this;
    SetDefaults();
    SetIsShowing(false);
}

void PricingPanel::OnStart() {
    SetDefaults();
}

void PricingPanel::SetDefaults() {
    _coinButtonText = CaptionOf(CoinButton);
    _videoAdButtonText = CaptionOf(VideoAdsButton);
    _keyButtonText = CaptionOf(KeysButton);
    _blueprintButtonText = CaptionOf(BlueprintButton);
    _displayPanel = Self().Get<ui::Group>();
    if (!_myParent) _myParent = Self().Parent();
    if (DownArrow) downArrowPositionY = DownArrow->Position().y;
}

std::array<ui::Button*, 4> PricingPanel::Buttons() const {
    const auto raw = [](const Ref<ui::Button>& button) { return button ? &*button : nullptr; };
    return {raw(CoinButton), raw(VideoAdsButton), raw(KeysButton), raw(BlueprintButton)};
}

void PricingPanel::SetIsShowing(bool showing) {
    if (_displayPanel) {
        _displayPanel->alpha = showing ? 1 : 0;
        _displayPanel->interactable = showing;
        _displayPanel->blocksTouches = showing;
    }
    // Hidden, it must not stand over the palette for the hit tests either.
    Self().SetActive(showing);
    _isShowing = showing;

    const Ref<CarCustomisationUI> screen = CarCustomisationUI::instance;
    if (!screen || !CarCustomisation::instance || !screen->ClearButtonPanel) return;
    const bool paintOrPolice = screen->CurrentMode == static_cast<int>(CustomiseOptions::COLORS) ||
                               screen->CurrentMode == static_cast<int>(CustomiseOptions::POLICE_DECAL);
    screen->ClearButtonPanel->SetActive(paintOrPolice ? false : !showing);
}

void PricingPanel::SetAdsRequired(int count) {
    _AdsRequired = count;
    if (count >= 1 && _videoAdButtonText)
        _videoAdButtonText->text = text::Upper(VNLGameConstants::GetTheLocaliseTextOfRemainingVideoAds(count, false));
}

void PricingPanel::SetupPricingPanel(CustomiseOptions kind, int number, Object* caller) {
    UpdatePricingPanel(kind, number);
    Self().SetActive(true);  // Measured while shown.
    if (caller) AlignPanel(*caller);
}

void PricingPanel::UpdateUI(CustomiseOptions kind, int number) {
    const int owed = CarCustomisation::instance
                         ? CarCustomisation::instance->GetVideoCountRequired(kind, number, _pricing.VideoAds)
                         : _pricing.VideoAds;
    SetAdsRequired(owed);
    Write(_coinButtonText, _pricing.Coins);
    Write(_keyButtonText, _pricing.Keys);
    Write(_blueprintButtonText, _pricing.Blueprints);
    SetShown(VideoAdsButton, _AdsRequired > 0);
    SetShown(CoinButton, _pricing.Coins > 0);
    SetShown(KeysButton, _pricing.Keys > 0);
    SetShown(BlueprintButton, _pricing.Blueprints > 0);
}

void PricingPanel::UpdatePricingPanel(CustomiseOptions kind, int number) {
    UpdateUI(kind, number);
    using Pay = void (CarCustomisation::*)(int, CustomiseOptions);
    const auto bind = [kind, number](const Ref<ui::Button>& button, Pay pay) {
        if (!button) return;
        button->clicked.Clear();
        button->clicked.Add(*button, [pay, kind, number] {
            if (const Ref<CarCustomisation> car = CarCustomisation::instance) ((*car).*pay)(number, kind);
        });
    };
    bind(CoinButton, &CarCustomisation::SpendCoinsToSetOption);
    bind(VideoAdsButton, &CarCustomisation::WatchVideoToSetOption);
    bind(KeysButton, &CarCustomisation::SpendKeysToSetOption);
    bind(BlueprintButton, &CarCustomisation::SpendBlueprintsToSetOption);
}

namespace {

/// Where the finish strip stands in the bubble's area, while it shows.
std::optional<ui::Rect> FinishStripIn(ui::Frame& area) {
    CarPaintFinishOptionPanel* finishes = CarPaintFinishOptionPanel::Instance();
    if (!finishes || !finishes->IsShown() || !finishes->optionsPanel) return std::nullopt;
    const ui::Rect pixels = finishes->optionsPanel->ScreenRect();
    return ui::Rect{area.ToLocal(pixels.min), area.ToLocal(pixels.max)};
}

/// Where the caption of the palette that holds the option stands in the bubble's area: its first child.
std::optional<ui::Rect> PaletteCaptionIn(ui::Frame& area, Object& option) {
    Object* palette = option.Parent();
    while (palette && !palette->Get<SegmentedControl>()) palette = palette->Parent();
    if (!palette || palette->ChildCount() == 0) return std::nullopt;
    ui::Frame* caption = palette->Child(0).Get<ui::Frame>();
    if (!caption || !palette->Child(0).Get<ui::Text>()) return std::nullopt;
    const ui::Rect pixels = caption->ScreenRect();
    return ui::Rect{area.ToLocal(pixels.min), area.ToLocal(pixels.max)};
}

}  // namespace

void PricingPanel::AlignPanel(Object& caller) {
    ui::Frame* frame = Self().Get<ui::Frame>();
    ui::Frame* target = caller.Get<ui::Frame>();
    ui::Frame* area = _myParent ? _myParent->Get<ui::Frame>() : nullptr;
    if (!frame || !target || !area) return;
    int shown = 0;
    for (const ui::Button* button : Buttons()) shown += button && button->Self().IsActiveSelf() ? 1 : 0;

    // The bubble's bottom centre on the button's top centre.
    const ui::Rect pixels = target->ScreenRect();
    // A little above the button: the pointer's tip stays clear of the tier label that stands on its top edge.
    constexpr float kClearance = 20;
    const Vec2 top = area->ToLocal({pixels.Centre().x, pixels.max.y}) + Vec2(0, kClearance);
    const ui::Rect room = area->placement.rect;
    frame->SetAnchor(ui::kCentre);
    frame->pivot = {0.5f, 0};
    const Vec2 size = frame->LaidOutSize();
    Vec2 place = top - room.Centre();
    if (top.x + size.x / 2 > room.max.x) place.x -= shown >= 2 ? kWideShift : kNarrowShift;
    // Whatever still sticks out is brought back in, on either side.
    const float half = size.x / 2, centre = room.Centre().x;
    place.x = std::clamp(place.x, room.min.x - centre + half,
                         std::max(room.min.x - centre + half, room.max.x - centre - half));
    // The palette's caption and, above the paint palette, the finish strip: the bubble goes over them rather than on
    // them, the caption first since the strip stands higher.
    const float left = centre + place.x - half, right = centre + place.x + half;
    for (const std::optional<ui::Rect>& cover : {PaletteCaptionIn(*area, caller), FinishStripIn(*area)}) {
        if (!cover) continue;
        const float bottom = place.y + room.Centre().y;
        const bool across = cover->min.x < right && cover->max.x > left;
        if (across && cover->max.y > bottom && cover->min.y < bottom + size.y)
            place.y = cover->max.y + kClearance - room.Centre().y;
    }
    frame->SetPosition(place);
    // The pointer still points at the button.
    if (DownArrow) DownArrow->SetPosition({top.x - room.Centre().x - place.x, downArrowPositionY});
}
