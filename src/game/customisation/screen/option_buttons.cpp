/*
 * Draws the option cards of the car customisation palettes and the upsell's single offer, and
 * handles taps on the cards. A refresh of a priced card reads its index from the Segment beside
 * it, lets the subclass paint the picture in ShowLook, then hands the lock and price row to
 * CustomOptionStatus. A tap on a locked priced card either starts a video or opens the shared
 * PricingPanel, and is remembered in statics so that a second tap can be told from a first. The
 * cards listen to signals of CarCustomisation::instance from OnEnable until OnDisable, and their
 * handlers capture the card itself, so the two methods have to stay matched.
 */
#include "game/customisation/screen/option_buttons.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/analytics/catalogue/garage_events.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/texts.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/screen/pricing_panel.h"
#include "game/customisation/screen/segmented_control.h"
#include "game/store/store_names.h"

using PaintFinish = CarPaintFinish::Type;

namespace {

/// A price reads as the number it is; only the wallet's counters group their digits.
void Write(const Ref<ui::Text>& text, int value) {
    // A text that was neither assigned nor found is skipped, so a card may lack some of its price
    // rows.
    if (text) text->text = std::to_string(value);
}

// An empty row gives an empty text reference, which Write then passes over.
Ref<ui::Text> FirstTextOf(const Ref<Object>& row) {
    return row ? Ref<ui::Text>(row->GetInChildren<ui::Text>(true)) : Ref<ui::Text>();
}

}  // namespace

// CustomOptionStatus -------------------------------------------------------------------------------------------------

void CustomOptionStatus::OnCreate() {
    // Lookups fill only empty references, so a text assigned beforehand wins over the first one
    // found under its row.
    if (!OnlyVideoValue) OnlyVideoValue = FirstTextOf(OnlyVideoOption);
    if (!VideoValue) VideoValue = FirstTextOf(VideoOption);
    if (!CoinsValue) CoinsValue = FirstTextOf(CoinsOption);
    if (!KeysValue) KeysValue = FirstTextOf(KeysOption);
    if (!BlueprintValue) BlueprintValue = FirstTextOf(BlueprintsOption);
    if (!LabelImage && Label) LabelImage = Label->Get<ui::Image>();
}

// The price row comes ready from the caller; only the number of videos is asked of the car here.
// The finish has no effect on lock or price: it goes to the log and to the choice of the label's
// caption.
void CustomOptionStatus::SetStatus(bool isLocked, CustomiseOptions custOption, int currentOpNumber,
                                   const CustomOptionPricing& pricing, PaintFinish finishType) {
    // A negative number leaves the card exactly as it was.
    if (currentOpNumber < 0) return;
    LogInfo(Format("SetStatus isLocked:{0} custOption:{1} currentOpNumber:{2} pricing:{3} finishType:{4}", isLocked,
                   EnumName(custOption), currentOpNumber, pricing.ToString(), EnumName(finishType)));
    LogInfo(
        Format("Setting Status for {0}_{1}\nPricings:{2}", EnumName(custOption), currentOpNumber, pricing.ToString()));
    // A police decal with a label ends here: the label is hidden, while the lock and the price
    // rows keep what they last showed.
    if (custOption == CustomiseOptions::POLICE_DECAL && Label) {
        Label->SetActive(false);
        return;
    }
    SetShown(Locked, isLocked);
    SetShown(Unlocked, !isLocked);

    // The number written comes from the car when there is one, but whether a video row shows at
    // all is decided further down by pricing.VideoAds.
    int videos = pricing.VideoAds;
    if (CarCustomisation::instance)
        videos = CarCustomisation::instance->GetVideoCountRequired(custOption, currentOpNumber, pricing.VideoAds);
    Write(OnlyVideoValue, videos);
    Write(VideoValue, videos);
    Write(CoinsValue, pricing.Coins);
    Write(KeysValue, pricing.Keys);
    Write(BlueprintValue, pricing.Blueprints);

    // The sum serves as a test for any other way to pay. With VideoAds 3 and Coins 500 it is 500,
    // so VideoOption and CoinsOption show; with VideoAds 3 and nothing else it is 0 and
    // OnlyVideoOption shows alone.
    const int currencies = pricing.Coins + pricing.Blueprints + pricing.Keys;
    SetShown(OnlyVideoOption, pricing.VideoAds >= 1 && currencies == 0);
    SetShown(VideoOption, pricing.VideoAds >= 1 && currencies > 0);
    SetShown(CoinsOption, pricing.Coins > 0);
    SetShown(KeysOption, pricing.Keys > 0);
    SetShown(BlueprintsOption, pricing.Blueprints > 0);
    ShowLabel(custOption, pricing.Label, finishType);
}

// Searches LabelImages twice: first by tier for the picture and tint, then by the rule of
// showLabelType for the caption. The two may come from different rows.
void CustomOptionStatus::ShowLabel(CustomiseOptions custOption, CustomOptionType tier, PaintFinish finishType) {
    if (!Label) return;
    const bool basic =
        tier == CustomOptionType::NONE || tier == CustomOptionType::BASIC1 || tier == CustomOptionType::BASIC2;
    // Outside CustomOptionTypeOnly the lowest tiers carry no label, so NONE, BASIC1 and BASIC2
    // stop here.
    if (showLabelType != ShowLabelType::CustomOptionTypeOnly && basic) {
        Label->SetActive(false);
        return;
    }
    // NONE can get this far only in CustomOptionTypeOnly mode, where BASIC1 and BASIC2 do show a
    // label.
    Label->SetActive(tier != CustomOptionType::NONE);

    // Looked up again for a Label assigned after OnCreate ran.
    if (!LabelImage) LabelImage = Label->Get<ui::Image>();
    if (!LabelImage) return;
    // The first row of the tier is taken whatever its kind. Without one the method ends, so the
    // caption stays unchanged too.
    const auto image = std::ranges::find(LabelImages, tier, &Labels::LabelType);
    if (image == LabelImages.end()) return;
    if (!image->Image.empty()) LabelImage->sprite = image->Image;
    LabelImage->color = image->tint;

    if (!LabelText) return;
    // Paint rows are told apart by finish as well: a COLORS row for MATTE does not match a GLOSSY
    // colour. For other kinds the row's FinishType is ignored.
    const auto sameKind = [&](const Labels& row) {
        if (custOption == CustomiseOptions::COLORS)
            return row.CustomiseOption == CustomiseOptions::COLORS && row.FinishType == finishType;
        return row.CustomiseOption == custOption;
    };
    // The first match wins, so the order of the rows matters. For a decal, CustomOptionTypeOnly
    // takes the first DECALS row of any tier, CustomOptionType needs the tier to match too, and
    // the remaining modes look at the tier alone.
    const auto caption = std::ranges::find_if(LabelImages, [&](const Labels& row) {
        switch (showLabelType) {
            case ShowLabelType::CustomOptionType: return row.LabelType == tier && sameKind(row);
            case ShowLabelType::CustomOptionTypeOnly: return sameKind(row);
            default: return row.LabelType == tier;
        }
    });
    // With no matching row, or a row without a text key, the label keeps its present caption.
    if (caption != LabelImages.end() && !caption->Text.empty()) LabelText->text = text::Upper(Tr(caption->Text));
}

// CustomOptionButton -------------------------------------------------------------------------------------------------

void CustomOptionButton::OnCreate() {
    button = Self().Get<ui::Button>();
    clickedIndex = -1;
}

void CustomOptionButton::OnEnable() {
    // clickedIndex is one static shared by all option buttons, so enabling any card through this
    // method forgets the last tap.
    clickedIndex = -1;
    // The pointer names the base method, but calls through a pointer to a virtual member are
    // dispatched, so a priced button receives the click in its own override.
    if (button) button->clicked.Add(*this, &CustomOptionButton::OnButtonClick);
}

void CustomOptionButton::OnDisable() {
    if (button) button->clicked.Remove(*this, &CustomOptionButton::OnButtonClick);
}

// Asking also updates: the answer is read from the Segment and the Selected marker is switched to
// match. Without a Segment the last known answer is returned and the marker is left alone.
bool CustomOptionButton::IsSelected() {
    if (const Segment* segment = Self().Get<Segment>()) {
        _isSelected = segment->IsSelected();
        SetShown(Selected, _isSelected);
    }
    return _isSelected;
}

// Refreshes _index from the Segment before returning it. Without a Segment the stored value
// stands, which is 0 at first.
int CustomOptionButton::OptionIndex() {
    if (const Segment* segment = Self().Get<Segment>()) _index = segment->index;
    return _index;
}

// The children are searched once and a failed search is remembered too, so a status added later is
// not found. Callers must check for null.
CustomOptionStatus* CustomOptionButton::OptionStatus() {
    if (!lookedUpStatus) {
        lookedUpStatus = true;
        _optionStatus = Self().GetInChildren<CustomOptionStatus>(true);
    }
    return _optionStatus ? &*_optionStatus : nullptr;
}

// Overrides call this first, because they read _index directly afterwards.
void CustomOptionButton::UpdateCustomOptionButton() {
    OptionIndex();
}

void CustomOptionButton::OnButtonClick() {
    clickedIndex = _index;
}

// The priced buttons -------------------------------------------------------------------------------------------------

struct PricedOptionButton::Kind {
    CustomiseOptions kind;
    const char* word;                   ///< Of the log lines.
    Signal<> CarCustomisation::*event;  ///< Raised when an option of the kind is chosen; none for colours.
};

namespace {

// Buttons keep a reference to their row, so the rows must outlive them. Colours have no event here
// because ColorSelected passes a finish to its listeners; ColorCustomOptionButton::Subscribe
// handles it instead.
const PricedOptionButton::Kind kColorKind{CustomiseOptions::COLORS, "Color", nullptr};
const PricedOptionButton::Kind kDecalKind{CustomiseOptions::DECALS, "Decal", &CarCustomisation::DecalSelected};
const PricedOptionButton::Kind kRimKind{CustomiseOptions::RIMS, "Rim", &CarCustomisation::RimSelected};
const PricedOptionButton::Kind kSpoilerKind{CustomiseOptions::SPOILERS, "Spoiler", &CarCustomisation::SpoilerSelected};
const PricedOptionButton::Kind kNeonKind{CustomiseOptions::NEONS, "Neon", &CarCustomisation::NeonSelected};

// Only paint is unlocked per finish; for the other kinds the finish is ignored.
bool IsUnlocked(const CarCustomisation& car, CustomiseOptions kind, int number, PaintFinish finish) {
    return kind == CustomiseOptions::COLORS ? car.isColorOptionUnlocked(number, finish)
                                            : car.isOptionUnlocked(number, kind);
}

/// The option's price row, or none for a number past the car's list.
std::optional<CustomOptionPricing> RowOf(const CarCustomisation& car, CustomiseOptions kind, int number,
                                         PaintFinish finish) {
    const std::vector<CustomOptionPricing> rows = car.GetCustomOptionPricings(kind, finish);
    // Option numbers start at 0: with 12 rows, 0 to 11 give a row while -1 and 12 give none. The
    // size is cast to int so that a negative number is not compared as a huge unsigned one.
    if (number < 0 || number >= static_cast<int>(rows.size())) return std::nullopt;
    return rows[static_cast<size_t>(number)];
}

}  // namespace

void PricedOptionButton::UpdateCustomOptionButton() {
    CustomOptionButton::UpdateCustomOptionButton();
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    // ShowLook uses the car instance without checking it, so this test has to come first.
    if (!car) return;
    const int n = _index;
    LogInfo(Format("CUSTOMISE --> Update {0} Option {1} Button", kind.word, n));
    ShowLook(n);
    _isLocked = !IsUnlocked(*car, kind.kind, n, Finish());
    // Finish() has already picked the lock and the row. The GLOSSY passed on affects only the
    // label's caption.
    if (const auto row = RowOf(*car, kind.kind, n, Finish()); row && OptionStatus())
        OptionStatus()->SetStatus(_isLocked, kind.kind, n, *row, PaintFinish::GLOSSY);
    // The call also moves the Selected marker, so it is needed even when the card turns out not to
    // be selected.
    if (IsSelected()) {
        LogInfo(Format("CUSTOMISE --> {0} Option {1} Button Selected", kind.word, n));
        PricingPanel::Hide();
    }
}

// Handles taps on locked options; for an unlocked one it just records the event and refreshes
// _isLocked.
void PricedOptionButton::OnButtonClick() {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (!car) return;
    const int n = OptionIndex();
    _isLocked = !IsUnlocked(*car, kind.kind, n, Finish());
    // Sent before the lock is tested, so taps on unlocked options are reported too. Numbers are
    // reported from 1: option 0 goes out as 1.
    VNLFirebaseEventsManager::SelectCustomisation(car->CarName(), VNLGameConstants::CurrentCarCategory,
                                                  VNLGameConstants::Last_Current_Index + 1, kind.kind, n + 1, _isLocked,
                                                  Finish());
    if (!_isLocked) return;

    const std::optional<CustomOptionPricing> row = RowOf(*car, kind.kind, n, Finish());
    if (!row) return;
    const Ref<PricingPanel> panel = PricingPanel::instance;
    // The prices go in before SetupPricingPanel, which is given only the kind and the number.
    if (panel) panel->SetPricing(*row);
    if (kind.kind == CustomiseOptions::COLORS) LogInfo(row->ToString());

    // One video and no currency skips the panel. VideoAds 1 with Coins 500 opens it, and so does
    // VideoAds 3 alone.
    if (row->VideoAds == 1 && row->Keys + row->Coins + row->Blueprints == 0) {
        car->WatchVideoToSetOption(n, kind.kind);
    } else if (panel) {
        // A colour counts as the same only in the same finish, since each finish has its own price
        // and lock. After a first tap on 4, a second tap on 4 finds clickedIndex 4 and hides the
        // panel, and a third shows it again; both return early and keep the listener added by the
        // first.
        const bool sameTap = clickedIndex == n && (kind.kind != CustomiseOptions::COLORS ||
                                                   Finish() == ColorCustomOptionButton::_finishTypeOnClick);
        if (sameTap) {
            panel->SetIsShowing(!panel->IsShowing());
            return;
        }
        // Filled and aligned over this button before it is shown, so it does not appear in its
        // previous place.
        panel->SetupPricingPanel(kind.kind, n, &Self());
        panel->SetIsShowing(true);
    }

    // Clears all listeners, not just this card's, so only the card tapped last follows the video
    // count.
    car->VideoCountUpdated.Clear();
    const CustomiseOptions tapped = kind.kind;
    const CustomOptionPricing shown = *row;
    // The kind, number and row are captured by value because the handler runs after this method
    // has returned. The card is redrawn as locked with its new count, then the panel is brought
    // into line.
    car->VideoCountUpdated.Add(*this, [this, tapped, n, shown] {
        if (CustomOptionStatus* status = OptionStatus()) status->SetStatus(true, tapped, n, shown, PaintFinish::GLOSSY);
        if (PricingPanel::instance) PricingPanel::instance->UpdateUI(tapped, n);
    });
    // Remembered after the comparison above; done earlier, a first tap would pass for a repeated
    // one.
    CustomOptionButton::OnButtonClick();
    RememberTap();
}

void PricedOptionButton::OnEnable() {
    CustomOptionButton::OnEnable();
    Subscribe();
}

void PricedOptionButton::Subscribe() {
    // The event is null for colours and must not be dereferenced then.
    if (const Ref<CarCustomisation> car = CarCustomisation::instance; car && kind.event)
        ((*car).*kind.event).Add(*this, &PricedOptionButton::UpdateCustomOptionButton);
}

void PricedOptionButton::OnDisable() {
    CustomOptionButton::OnDisable();
    // Only this button's own listener goes: the screen listens to the same events.
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    // The click was already removed by the base call, so that happens even when the car is gone.
    if (!car) return;
    if (kind.event) ((*car).*kind.event).Remove(*this);
    if (kind.kind == CustomiseOptions::COLORS) car->ColorSelected.Remove(*this);
    // Drops the handler added by a tap, which captures this button.
    car->VideoCountUpdated.Remove(*this);
}

ColorCustomOptionButton::ColorCustomOptionButton() : PricedOptionButton(kColorKind) {}
DecalCustomOptionButton::DecalCustomOptionButton() : PricedOptionButton(kDecalKind) {}
RimCustomOptionButton::RimCustomOptionButton() : PricedOptionButton(kRimKind) {}
SpoilerCustomOptionButton::SpoilerCustomOptionButton() : PricedOptionButton(kSpoilerKind) {}
NeonCustomOptionButton::NeonCustomOptionButton() : PricedOptionButton(kNeonKind) {}

void ColorCustomOptionButton::Subscribe() {
    if (const Ref<CarCustomisation> car = CarCustomisation::instance) {
        car->ColorSelected.Add(*this, [this](PaintFinish finish) {
            // Stored before the refresh, because Finish() and ShowLook both read it. All listening
            // colour cards thereby switch to the chosen finish, not just the selected one.
            selectedFinishType = finish;
            UpdateCustomOptionButton();
        });
    }
}

void ColorCustomOptionButton::ShowLook(int number) {
    const CarCustomisation& car = *CarCustomisation::instance;
    // The palette's own alpha is replaced by 1 to keep the swatch opaque. A number past the
    // palette leaves the colour as it was.
    if (ColorImage && number < static_cast<int>(car._ColorPalletes.size()))
        ColorImage->color = car._ColorPalletes[static_cast<size_t>(number)].WithAlpha(1);
    if (!FinishOverlay) return;
    // Matte is shown as the bare swatch, without an overlay.
    FinishOverlay->SetEnabled(selectedFinishType != PaintFinish::MATTE);
    FinishOverlay->texture = CarPaintFinish::GetSprite(selectedFinishType);
}

void DecalCustomOptionButton::ShowLook(int number) {
    if (DecalImage) DecalImage->texture = CarCustomisation::instance->GetDecalIcon(number);
}

void RimCustomOptionButton::ShowLook(int number) {
    const TexturePtr icon = CarCustomisation::instance->GetRimIcon(number);
    if (RimImage) RimImage->texture = icon;
    if (RimImageBig) RimImageBig->texture = icon;
}

void SpoilerCustomOptionButton::ShowLook(int number) {
    if (SpoilerImage) SpoilerImage->texture = CarCustomisation::instance->GetSpoilerIcon(number);
}

void NeonCustomOptionButton::ShowLook(int number) {
    // The spectrum's index is skipped, so a card at that index keeps its present colour.
    if (NeonImage && number != CarCustomisation::NeonSpectrumIndex)
        NeonImage->color = CarCustomisation::instance->GetNeonLight(number).WithAlpha(1);
}

// The spectrum buttons -----------------------------------------------------------------------------------------------

void SpectrumCustomOptionButton::Refresh(bool fromUnlock) {
    // Shared by the selection and unlock handlers; fromUnlock tells them apart. The lock objects
    // are switched only for a card that stands at the spectrum's index.
    CustomOptionButton::UpdateCustomOptionButton();
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (!car) return;
    const int n = _index;
    // Both spectrum cards log as the colour card does.
    LogInfo(Format("CUSTOMISE --> Update Color Option {0} Button", n));
    if (fromUnlock && kind == CustomiseOptions::COLORS) {
        VNLGameConstants::SetLineSpaceIfItIsArabic(VideoCountText ? &*VideoCountText : nullptr);
        // Index 0 counts as unlocked without asking the car. At the spectrum's index the next
        // block works out the lock again.
        _isLocked = n != 0 && !car->isOptionUnlocked(n, kind);
    }
    const int spectrum =
        kind == CustomiseOptions::COLORS ? CarCustomisation::ColorSpectrumIndex : CarCustomisation::NeonSpectrumIndex;
    if (n == spectrum) {
        _isLocked = !car->isOptionUnlocked(n, kind);
        SetShown(LockedGO, _isLocked);
        SetShown(UnlockedGO, !_isLocked);
    }
    // The marker follows the selection either way; an unlock leaves the price panel to the popup that sold it.
    if (IsSelected()) {
        LogInfo(Format("CUSTOMISE --> Color Option {0} Button Selected", n));
        if (!fromUnlock) PricingPanel::Hide();
    }
}

void SpectrumCustomOptionButton::UpdateCustomOptionButton() {
    Refresh(false);
}

void SpectrumCustomOptionButton::UpdateCustomOptionButtonSpecturm() {
    Refresh(true);
}

// The base OnEnable is not called, so a spectrum card hooks no click here and leaves clickedIndex
// alone. It does draw itself at once, where a priced card only subscribes and waits for a refresh.
void SpectrumCustomOptionButton::OnEnable() {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (car) {
        if (kind == CustomiseOptions::COLORS) {
            car->colorSpectrumUnlockedEvent.Add(*this, &SpectrumCustomOptionButton::UpdateCustomOptionButtonSpecturm);
            car->ColorSelected.Add(*this, [this] { UpdateCustomOptionButton(); });
        } else {
            car->neonSpectrumUnlockedEvent.Add(*this, &SpectrumCustomOptionButton::UpdateCustomOptionButtonSpecturm);
            car->NeonSelected.Add(*this, &SpectrumCustomOptionButton::UpdateCustomOptionButton);
        }
    }
    UpdateCustomOptionButton();
}

void SpectrumCustomOptionButton::OnDisable() {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (!car) return;
    // All four signals are cleared of this card whatever its kind, which saves repeating the
    // branch of OnEnable.
    car->colorSpectrumUnlockedEvent.Remove(*this);
    car->neonSpectrumUnlockedEvent.Remove(*this);
    car->ColorSelected.Remove(*this);
    car->NeonSelected.Remove(*this);
}

// The upsell's option display ------------------------------------------------------------------------------------

void CarCustomOptionDisplay::Init(CustomiseOptions customiseOptions, int optionIndex, PaintFinish finishType) {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (!car || !customImage) return;
    // Saved before anything is drawn, so that ResetTheButtonUIForTesting can put it back.
    defaultImage = customImage->sprite;
    const int n = optionIndex;
    // The kind's picture comes up over the swatch; the pictures each kind leaves alone stay as they were.
    const auto pictureOnly = [&](const Ref<Object>& shown, std::initializer_list<Ref<Object>> hidden) {
        // Nothing in Init turns the swatch on again. A display that last showed a rim needs
        // ResetTheButtonUIForTesting before it can show a colour or decal, which are drawn on
        // customImage.
        customImage->Self().SetActive(false);
        for (const Ref<Object>& other : hidden) SetShown(other, false);
        SetShown(shown, true);
    };
    switch (customiseOptions) {
        case CustomiseOptions::COLORS:
            LogInfo(Format("CUSTOMISE --> Update Color Option {0} Button", n));
            if (n >= 0 && n < static_cast<int>(car->_ColorPalletes.size())) {
                customImage->sprite = defaultImage;
                customImage->color = car->_ColorPalletes[static_cast<size_t>(n)].WithAlpha(1);
                if (colorOverlayImage) {
                    colorOverlayImage->texture = CarPaintFinish::GetSprite(finishType);
                    // White restores full opacity after a reset, which leaves the overlay tinted
                    // with the transparent emptyImage.
                    colorOverlayImage->color = kWhite;
                    colorOverlayImage->Self().SetActive(true);
                }
            }
            break;
        case CustomiseOptions::DECALS: customImage->texture = car->GetDecalIcon(n); break;
        case CustomiseOptions::RIMS:
            pictureOnly(carRimGO, {carSpoilerGO, carPoliceDecalGO});
            // The rim's object is already showing; an index outside the list only leaves its
            // pictures unchanged.
            if (n >= 0 && n < static_cast<int>(car->_rimObjects.size())) {
                const TexturePtr icon = car->GetRimIcon(n);
                if (carRimImage) carRimImage->texture = icon;
                if (carRimBigImage) carRimBigImage->texture = icon;
            }
            break;
        case CustomiseOptions::SPOILERS:
            pictureOnly(carSpoilerGO, {carRimGO, carPoliceDecalGO});
            if (carSpoilerImage && n >= 0 && n < static_cast<int>(car->_spoilerObjects.size()))
                carSpoilerImage->texture = car->GetSpoilerIcon(n);
            break;
        case CustomiseOptions::NEONS:
            pictureOnly(carNeonGO, {carRimGO, carPoliceDecalGO});
            if (carNeonImage && n >= 0 && n < static_cast<int>(car->_neonColors.size()))
                carNeonImage->color = car->_neonColors[static_cast<size_t>(n)].WithAlpha(1);
            break;
        case CustomiseOptions::POLICE_DECAL: pictureOnly(carPoliceDecalGO, {carSpoilerGO, carRimGO}); break;
        default: break;
    }
    if (!customOptionStatus) return;
    // A colour is priced in the car's own finish, and labelled in the one offered.
    const PaintFinish priced =
        customiseOptions == CustomiseOptions::COLORS ? car->CurrentFinish() : PaintFinish::GLOSSY;
    // The lock is passed as true without asking the car. An index with no price row leaves the
    // status as last set.
    if (const auto row = RowOf(*car, customiseOptions, n, priced))
        customOptionStatus->SetStatus(true, customiseOptions, n, *row, finishType);
}

// Undoes what Init changed in visibility and tint, so the display can be given another kind. Init
// must have run before, since the sprite put back is the one it saved.
void CarCustomOptionDisplay::ResetTheButtonUIForTesting() {
    if (customImage) {
        customImage->Self().SetActive(true);
        customImage->sprite = defaultImage;
        customImage->color = kWhite;
    }
    SetShown(carNeonGO, false);
    if (carNeonImage) carNeonImage->color = kWhite;
    SetShown(carSpoilerGO, false);
    if (carSpoilerImage) carSpoilerImage->color = kWhite;
    if (colorOverlayImage) {
        colorOverlayImage->Self().SetActive(false);
        // Transparent white by default, so the overlay stays invisible until Init tints it again.
        colorOverlayImage->color = emptyImage;
    }
    SetShown(carRimGO, false);
    SetShown(carPoliceDecalGO, false);
}
