/*
 * Builds the car customisation screen in code: the list of kinds, the palettes, the paint
 * spectrum, the finishes, the price bubble and the purchase popups. Small helpers make a card, a
 * palette or a popup and store the nodes in fields of the screen's components, which do the work
 * at run time. `BuildCustomisationScreen` runs last and in a fixed order, since the slides it adds
 * dereference panels that the earlier builders have stored. Popups are handed over as builder
 * functions. Helpers also find nodes by name ("options", "panel"), so those names are part of the
 * contract between them.
 */
#include "game/customisation/screen/customisation_layout.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/ui/controls.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_covers.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/core/lib/ui/color_picker.h"
#include "game/customisation/car_customisation.h"
#include "game/customisation/car_customisation_ui.h"
#include "game/customisation/screen/color_pickers.h"
#include "game/customisation/screen/customise_option.h"
#include "game/customisation/screen/option_buttons.h"
#include "game/customisation/screen/pricing_panel.h"
#include "game/customisation/screen/screen_panels.h"
#include "game/customisation/screen/segmented_control.h"
#include "game/customisation/screen/spectrum_popups.h"
#include "game/store/pack_buttons.h"
#include "game/theme/theme.h"

using namespace theme;
using PaintFinish = CarPaintFinish::Type;

namespace {

// `kOptionWidth` also sizes the spectrum pictures, which are as wide as four cards and the three
// gaps between them: 4 * 108 + 3 * kTight. `kKindsWidth` also sets how far the kinds list slides
// out and how far the garage's next button is moved aside.
constexpr float kKindsWidth = 176, kOptionWidth = 108, kOptionHeight = 124, kSwatch = 54;
constexpr float kSlideSeconds = 0.25f;
constexpr float kAboveButtons = kButtonHeight + kGap;  ///< The garage's buttons along the bottom may reach the edge.
constexpr int kOptions = 4;
constexpr int kSlots = 4;  ///< Ways of paying a popup offers at most: coins, blueprints, keys and videos.

// Motion ------------------------------------------------------------------------------------------------------------

/// An animator that moves `target` by `offset` while its bool `parameter` equals `awayWhen`, and back otherwise.
Animator& AddSlide(Object& target, const std::string& parameter, bool awayWhen, Vec2 offset) {
    Animator& animator = target.Add<Animator>();
    // The starting value is the one that means "shown". For "Up" with `awayWhen` true it is false,
    // and for "Show" with `awayWhen` false it is true, so no panel starts by sliding off.
    animator.SetBool(parameter, !awayWhen);
    ui::Frame* frame = target.Get<ui::Frame>();
    // Shared because `place` is copied into both tracks and they must agree on one home position.
    // It starts empty and is filled by the first track that runs, so the home is where the frame
    // stands at that moment, not at build time.
    auto home = std::make_shared<std::optional<Vec2>>();
    const auto place = [frame, home, offset](float t) {
        if (!frame) return;
        if (!*home) *home = frame->Position();
        // The position is set from the home, not added to the current one, so repeated slides do
        // not drift. With an offset of {0, 140}, t = 0.5 puts the frame 70 units above its home. A
        // place given to the frame by other code after the first slide is overwritten by the next
        // one.
        frame->SetPosition(**home + offset * t);
    };
    // An animator forgets its parameters whenever its branch hides: unset reads as the panels shown.
    const auto away = [parameter, awayWhen](const Animator& animator) {
        // The default is chosen so that an unset parameter gives false here. For `awayWhen` true
        // it reads 0, and "not zero" is false, which differs from true. For `awayWhen` false it
        // reads 1, and "not zero" is true, which differs from false.
        return (animator.GetFloat(parameter, awayWhen ? 0.f : 1.f) != 0) == awayWhen;
    };
    const auto back = [away](const Animator& animator) { return !away(animator); };
    // "rest" has no track, so a panel that has not slid yet stays where its layout put it. After
    // the first trip the machine alternates between "away" and "back" and does not return to
    // "rest".
    animator.AddState("rest").When(away, "away");
    animator.AddState("away", kSlideSeconds).Track({{0, 0}, {kSlideSeconds, 1}}, place).When(back, "back");
    animator.AddState("back", kSlideSeconds).Track({{0, 1}, {kSlideSeconds, 0}}, place).When(away, "away");
    return animator;
}

/// The same for a fade of the whole branch, which goes while `parameter` is true.
Animator& AddFade(Object& target, const std::string& parameter) {
    Animator& animator = target.Add<Animator>();
    // A group that the panel already has is reused, so the fade shares its alpha with whatever
    // else uses that group. Touch blocking is turned off for good, not just while the panel is
    // faded out.
    ui::Group& group = target.GetOrAdd<ui::Group>();
    group.blocksTouches = false;
    // Captures the group by reference; it sits on the same object as the animator that runs the
    // fade.
    const auto fade = [&group](float alpha) { group.alpha = alpha; };
    animator.AddState("rest").OnBool(parameter, true, "out");
    animator.AddState("out", kSlideSeconds).Track({{0, 1}, {kSlideSeconds, 0}}, fade).OnBool(parameter, false, "in");
    animator.AddState("in", kSlideSeconds).Track({{0, 0}, {kSlideSeconds, 1}}, fade).OnBool(parameter, true, "out");
    return animator;
}

/// The showroom's lights, which the neon dims so that the glow under the car shows. The showroom is looked up
/// when first dimmed: it belongs to the same scene but is built apart.
Animator& BuildGarageLights(Object& holder) {
    struct Lit {
        Ref<Atmosphere> air;
        Ref<Light> sun;
        Color sky, equator, ground;
        float intensity = 1;
        bool found = false;
    };
    // One record shared by both tracks: the dimming track usually fills it and the brightening
    // track must scale the same stored values to get back to full light.
    auto lit = std::make_shared<Lit>();
    const auto dim = [lit](float t) {
        // The flag is set before the lookup, so the search happens once even if it fails. In that
        // case `air` stays null and later calls stop at the check below, leaving the lights alone.
        if (!lit->found) {
            lit->found = true;
            Object* showroom = FindObject("Showroom");
            if (!showroom || !showroom->Get<Atmosphere>()) return;
            lit->air = showroom->Get<Atmosphere>();
            // The sun is optional: without a "KeyLight" the ambient colours still dim.
            if (Object* key = showroom->FindDescendant("KeyLight")) lit->sun = key->Get<Light>();
            lit->sky = lit->air->ambientSky;
            lit->equator = lit->air->ambientEquator;
            lit->ground = lit->air->ambientGround;
            if (lit->sun) lit->intensity = lit->sun->intensity;
        }
        if (!lit->air) return;
        constexpr float kDimmed = 0.3f;
        // Runs from 1 at t = 0 to 0.3 at t = 1; halfway it is 1 - 0.7 * 0.5 = 0.65. The factor is
        // applied to the colours stored at the first dimming, not to the current ones, so repeated
        // dimming does not darken the showroom further and t = 0 restores it exactly.
        const float k = 1 - (1 - kDimmed) * t;
        const Color scale{k, k, k, 1};
        lit->air->ambientSky = lit->sky * scale;
        lit->air->ambientEquator = lit->equator * scale;
        lit->air->ambientGround = lit->ground * scale;
        // The sun falls further than the ambient light, to 0.15 of its stored intensity at t = 1.
        if (lit->sun) lit->sun->intensity = lit->intensity * (1 - 0.85f * t);
    };
    // The animator gets a child object of its own, so its parameters and states stay apart from
    // other animators on the screen.
    Animator& lights = holder.AddChild("Lights").Add<Animator>();
    constexpr float kFade = 0.6f;
    // Unset reads as lit: an animator forgets its parameters whenever its branch hides.
    const auto off = [](const Animator& animator) { return animator.GetFloat("isLightOn", 1) == 0; };
    const auto on = [off](const Animator& animator) { return !off(animator); };
    lights.AddState("on").When(off, "dimming");
    lights.AddState("dimming", kFade).Track({{0, 0}, {kFade, 1}}, dim).When(on, "brightening");
    lights.AddState("brightening", kFade).Track({{0, 1}, {kFade, 0}}, dim).When(off, "dimming");
    return lights;
}

// Option buttons ----------------------------------------------------------------------------------------------------

Node PriceRow(Node prices, std::string_view name, std::string_view icon, Color tint = kWhite) {
    const Node row = ui::Row(prices, 3).Named(name);
    Icon(row, icon, 15).Tint(tint);
    Caption(row, "0").FontSize(14).Font(text::Font::Bold).Tint(kText).OneLine();
    return row;
}

// Gives the status one entry per tier, pairing a tint with a text key. Three tiers share the
// "Special" wording: SPECIAL is told apart by its amber tint, while ALL and IAP look the same. The
// key is stored as it is; it is not put through `Tr` here.
void AddTierLabels(CustomOptionStatus& status) {
    struct Tier {
        CustomOptionType tier;
        Color tint;
        const char* key;
    };
    static constexpr Tier kTiers[] = {
        {CustomOptionType::HOT, kRed, "Customise.Label.Hot"},
        {CustomOptionType::PERFECT, kGreen, "Customise.Label.Perfect"},
        {CustomOptionType::TERRIFIC, kPurple, "Customise.Label.Terrific"},
        {CustomOptionType::SPECIAL, kAmber, "Customise.Label.Special"},
        {CustomOptionType::ALL, kBlue, "Customise.Label.Special"},
        {CustomOptionType::IAP, kBlue, "Customise.Label.Special"},
    };
    for (const Tier& tier : kTiers)
        status.LabelImages.push_back({.LabelType = tier.tier, .tint = tier.tint, .Text = tier.key});
}

/// The face of an option: its look in the middle, its lock in a corner, its price along the bottom, its tier on top.
CustomOptionStatus& AddStatus(Node card) {
    // The status goes on the card itself and keeps references to the parts made below. The
    // option's picture is not among them: it belongs to the button component that `AddOption` puts
    // on the same card.
    CustomOptionStatus& status = card->Add<CustomOptionStatus>();
    status.Locked =
        ui::Shape(card, "lock", kNight.WithAlpha(0.75f)).Size(28).Round().Float().At(ui::kTopRight, {-6, -6});
    Icon(*status.Locked, "lock", 16).Tint(kMuted);
    // Shares the corner with the lock. The smaller size is made up for by the larger inset, 24 / 2
    // + 8 = 28 / 2 + 6 = 20, so both badges are centred on the same point and one can replace the
    // other without a jump.
    status.Unlocked = ui::Shape(card, "owned", kGreen).Size(24).Round().Float().At(ui::kTopRight, {-8, -8});
    Icon(*status.Unlocked, "check", 14).Tint(kText);

    const Node prices = ui::Box(card, "prices").Grid(2, 4).Float().At(ui::kBottom, {0, 6});
    // "only_video" and "video" look alike but are separate rows in separate fields, so the status
    // can show either without touching the other.
    status.OnlyVideoOption = PriceRow(prices, "only_video", "video", kBlue);
    status.VideoOption = PriceRow(prices, "video", "video", kBlue);
    status.CoinsOption = PriceRow(prices, "coins", "coin");
    status.KeysOption = PriceRow(prices, "keys", "key");
    status.BlueprintsOption = PriceRow(prices, "blueprints", "blueprint");

    // Raised by 11, half its height of 22, so the tag straddles the card's top edge. It is hidden
    // below until a tier is to be shown.
    const Node label = ui::Shape(card, "label", kRed).Round().Height(22).Row(0, {10, 0}).Float().At(ui::kTop, {0, 11});
    status.Label = label;
    status.LabelImage = label.As<ui::Image>();
    status.LabelText = Caption(label, "").FontSize(13).Font(text::Font::Heavy).Tint(kText).OneLine();
    label->SetActive(false);
    AddTierLabels(status);
    return status;
}

}  // namespace

// Fills `holder` with layers of the same size, one for each sort of look. The swatch starts
// visible and the finish, rim, spoiler, neon and police layers start hidden. Rim, spoiler and neon
// have two fields: the `GO` one is the box to show or hide, the `Image` one takes the picture or
// tint. Police has just the box, as its picture is a fixed icon.
CarCustomOptionDisplay& BuildCarCustomOptionDisplay(Object& holder) {
    const Node box(holder);
    CarCustomOptionDisplay& display = holder.Add<CarCustomOptionDisplay>();
    display.customImage = ui::Shape(box, "swatch", kWhite).Fill().Round(12).Rim(kWhite.WithAlpha(0.5f), 2);
    display.customImage->fit = ui::Image::Fit::Stretch;
    // Keeps the sprite the swatch is built with, so that it can be put back after `customImage`
    // has shown another. It has to be read here, before anything replaces it.
    display.defaultImage = display.customImage->sprite;
    display.colorOverlayImage = ui::Shape(box, "finish", kWhite).Fill().Round(12).Hidden();
    display.colorOverlayImage->fit = ui::Image::Fit::Stretch;

    const Node rim = ui::Box(box, "rim").Fill().Hidden();
    display.carRimGO = rim;
    display.carRimImage = ui::Shape(rim, "rim", kWhite).Fill();
    const Node spoiler = ui::Box(box, "spoiler").Fill().Hidden();
    display.carSpoilerGO = spoiler;
    display.carSpoilerImage = ui::Shape(spoiler, "spoiler", kWhite).Fill();
    const Node neon = ui::Box(box, "neon").Fill().Hidden();
    display.carNeonGO = neon;
    // Negative margins let the glow reach 8 units past the box on each side.
    const Node glow = ui::Shape(neon, "glow", kWhite).Fill({-8, -8, -8, -8});
    glow.As<ui::Image>().texture = Texture::SoftDot();
    glow.As<ui::Image>().fit = ui::Image::Fit::Stretch;
    display.carNeonImage = glow.As<ui::Image>();
    Icon(neon, "neon", 34).Tint(kText);
    const Node police = ui::Box(box, "police").Fill().Hidden();
    display.carPoliceDecalGO = police;
    Icon(police, "shield", 38).Tint(kBlue);
    return display;
}

namespace {

/// A card of a palette that is one of its segments; `look` is where its picture goes.
template <class Button>
Button& AddOption(Node row, SegmentedControl& palette, std::string_view name, Node* look) {
    // The click action is left empty, since the card takes part in the choice as a segment of
    // `palette`. The spectrum cards differ: they are given an action that opens their panel.
    const Node card = Card(row, name).Size(kOptionWidth, kOptionHeight).OnClick({});
    Segment& segment = card->Add<Segment>();
    // Adding the component is not enough: the palette lies further up the tree and learns of its
    // cards through this call.
    palette.Include(segment);
    // The ring reaches 3 units past the card on each side, 114 by 130 around a card of 108 by 124.
    // Its corner radius grows by the same 3, which keeps the gap even around the corners. It
    // floats, so showing it does not push the card's contents about.
    const Node selected =
        ui::Shape(card, "selected", kClear).Fill({-3, -3, -3, -3}).Float().Round(kRadius + 3).Rim(kAmber, 3);
    selected->SetActive(false);
    *look = ui::Box(card, "look").Size(kSwatch).At(ui::kTop, {0, -22});
    // The component type is the one thing about the card that depends on the kind. The caller gets
    // it back to fill in the picture field, and draws that picture inside `*look`, which has been
    // set by then.
    Button& button = card->Add<Button>();
    button.Selected = selected;
    AddStatus(card);
    return button;
}

// Makes a titled column with an empty row for the cards and returns its control. The palette
// starts hidden, and the cards are added later by way of `OptionsOf`.
Ref<SegmentedControl> AddPalette(Node buttons, std::string_view name, std::string_view title) {
    const Node palette = ui::Column(buttons, kTight).Named(name);
    Caption(palette, title).Tint(kMuted).UpperCase().Align(ui::kLeft).FillWidth();
    palette->Add<SegmentedControl>();
    // `OptionsOf` looks this row up by its name, so the two strings must stay the same.
    ui::Row(palette, kTight).Named("options");
    palette->SetActive(false);
    return palette.As<SegmentedControl>();
}

// Reaches the card row from the control alone, so builders need to keep nothing but the palette
// reference stored on the screen.
Node OptionsOf(const Ref<SegmentedControl>& palette) {
    return Node(palette->Self()).Find("options");
}

/// The free colour's card: a rainbow under a lock until the spectrum is bought.
template <class Button>
void AddSpectrumOption(Node row, SegmentedControl& palette, std::string_view name, Action open) {
    // Built like the cards of `AddOption` and included in the same palette, but without a
    // `CustomOptionStatus`: there is no price row or tier tag, and the lock and the tick belong to
    // the button component directly.
    const Node card = Card(row, name).Size(kOptionWidth, kOptionHeight).OnClick(std::move(open));
    Segment& segment = card->Add<Segment>();
    palette.Include(segment);
    const Node selected =
        ui::Shape(card, "selected", kClear).Fill({-3, -3, -3, -3}).Float().Round(kRadius + 3).Rim(kAmber, 3);
    selected->SetActive(false);
    const Node rainbow =
        ui::Shape(card, "rainbow", kWhite).Size(kSwatch).Round().Rim(kWhite.WithAlpha(0.6f), 2).At(ui::kTop, {0, -22});
    rainbow.As<ui::Image>().texture = HueBarTexture();
    rainbow.As<ui::Image>().fit = ui::Image::Fit::Stretch;
    Button& button = card->Add<Button>();
    button.Selected = selected;
    button.LockedGO =
        ui::Shape(card, "lock", kNight.WithAlpha(0.75f)).Size(28).Round().Float().At(ui::kTopRight, {-6, -6});
    Icon(*button.LockedGO, "lock", 16).Tint(kMuted);
    button.UnlockedGO = ui::Shape(card, "owned", kGreen).Size(24).Round().Float().At(ui::kTopRight, {-8, -8});
    Icon(*button.UnlockedGO, "check", 14).Tint(kText);
    // The caption first reads as the spectrum's name. The button component holds it as its video
    // count, so its text may change with the state of the offer.
    button.VideoCountText =
        Caption(card, Tr("Customise.Spectrum")).FontSize(14).Tint(kText).Float().At(ui::kBottom, {0, 8});
}

void BuildColorPalette(Node buttons, CarCustomisationUI& screen) {
    // Stored before the cards are made, because `OptionsOf` and `AddOption` below read the palette
    // back from the screen.
    screen._ColorPallete = AddPalette(buttons, "paint_palette", Tr("Customise.Kind.Paint"));
    const Node row = OptionsOf(screen._ColorPallete);
    for (int option = 0; option < kOptions; ++option) {
        // The starting value is not used: `AddOption` overwrites `look` with the new card's
        // picture box before it is read.
        Node look = row;
        ColorCustomOptionButton& button =
            AddOption<ColorCustomOptionButton>(row, *screen._ColorPallete, fmt::format("color_{}", option), &look);
        button.ColorImage = ui::Shape(look, "swatch", kWhite).Fill().Round().Rim(kWhite.WithAlpha(0.5f), 2);
        button.FinishOverlay = ui::Shape(look, "finish", kWhite).Fill().Round();
        button.FinishOverlay->fit = ui::Image::Fit::Stretch;
    }
    // Added after the loop, so the spectrum is the fifth card in the row, behind color_0 to
    // color_3.
    AddSpectrumOption<ColorSpectrumCustomOptionButton>(
        row, *screen._ColorPallete, "color_spectrum",
        {screen, &CarCustomisationUI::ColorOptionClickedForColorSpectrum});
}

// Shared by the kinds whose palette is just four cards, with no spectrum. `palette` is a pointer
// to member that says which field of the screen receives the control; `addOption` builds one card
// and knows the button type. The field must be set first, since the row and the cards are reached
// through it.
void BuildIconPalette(Node buttons, CarCustomisationUI& screen, Ref<SegmentedControl> CarCustomisationUI::*palette,
                      std::string_view name, std::string_view title, const auto& addOption) {
    screen.*palette = AddPalette(buttons, name, title);
    const Node row = OptionsOf(screen.*palette);
    for (int option = 0; option < kOptions; ++option) addOption(row, *(screen.*palette), option);
}

void BuildNeonPalette(Node buttons, CarCustomisationUI& screen) {
    screen._NeonPallete = AddPalette(buttons, "neon_palette", Tr("Customise.Kind.Neon"));
    const Node row = OptionsOf(screen._NeonPallete);
    for (int option = 0; option < kOptions; ++option) {
        Node look = row;
        NeonCustomOptionButton& button =
            AddOption<NeonCustomOptionButton>(row, *screen._NeonPallete, fmt::format("neon_{}", option), &look);
        // The glow is larger than the picture box by 10 units on each side: 54 + 2 * 10 = 74
        // across. It is a soft dot texture, so `NeonImage` can be tinted to show the light's
        // colour while the icon above keeps its own.
        const Node glow = ui::Shape(look, "glow", kWhite).Fill({-10, -10, -10, -10}).Round();
        glow.As<ui::Image>().texture = Texture::SoftDot();
        glow.As<ui::Image>().fit = ui::Image::Fit::Stretch;
        button.NeonImage = glow.As<ui::Image>();
        Icon(look, "neon", 44).Tint(kText);
    }
    AddSpectrumOption<NeonSpectrumCustomOptionButton>(row, *screen._NeonPallete, "neon_spectrum",
                                                      {screen, &CarCustomisationUI::NeonOptionClickedForNeonSpectrum});
}

// The five palettes become children of the same column and start hidden, so one can be shown in
// the place of another. The police kind has no palette; `BuildButtonsPanel` adds an information
// row for it to the same column.
void BuildPalettes(Node buttons, CarCustomisationUI& screen) {
    BuildColorPalette(buttons, screen);
    BuildIconPalette(buttons, screen, &CarCustomisationUI::_DecalPallete, "decal_palette", Tr("Customise.Kind.Decals"),
                     [](Node row, SegmentedControl& palette, int option) {
                         Node look = row;
                         auto& button =
                             AddOption<DecalCustomOptionButton>(row, palette, fmt::format("decal_{}", option), &look);
                         // A plain plate behind the decal, standing in for the car's body, so that
                         // a picture with clear parts has something to show against. It is not
                         // stored, as it does not change with the option.
                         ui::Shape(look, "body", kSlate).Fill().Round(12).Rim(kWhite.WithAlpha(0.5f), 2);
                         button.DecalImage = ui::Shape(look, "decal", kWhite).Fill().Round(12);
                         button.DecalImage->fit = ui::Image::Fit::Stretch;
                     });
    BuildIconPalette(buttons, screen, &CarCustomisationUI::_RimPallete, "rim_palette", Tr("Customise.Kind.Rims"),
                     [](Node row, SegmentedControl& palette, int option) {
                         Node look = row;
                         auto& button =
                             AddOption<RimCustomOptionButton>(row, palette, fmt::format("rim_{}", option), &look);
                         button.RimImage = ui::Shape(look, "rim", kWhite).Fill();
                     });
    BuildIconPalette(buttons, screen, &CarCustomisationUI::_SpoilerPallete, "spoiler_palette",
                     Tr("Customise.Kind.Spoiler"), [](Node row, SegmentedControl& palette, int option) {
                         Node look = row;
                         auto& button = AddOption<SpoilerCustomOptionButton>(row, palette,
                                                                             fmt::format("spoiler_{}", option), &look);
                         button.SpoilerImage = ui::Shape(look, "spoiler", kWhite).Fill();
                     });
    BuildNeonPalette(buttons, screen);
}

// Panels ------------------------------------------------------------------------------------------------------------

void BuildKinds(Node area, CarCustomisationUI& screen) {
    // The holder stays active, so that its slide keeps its state while the list hides for an open kind.
    const Node holder = ui::Box(area, "kinds_holder").Fill();
    const Node kinds = Glass(holder, "customise_kinds")
                           .Width(kKindsWidth)
                           .Column(4, {kTight, kTight})
                           .At(ui::kBottomRight, {0, kAboveButtons});
    // Two similar field names are easy to mix up: `_CustomiseOptionPanel` is this list of kinds,
    // while `_CustomiseButtonsPanel` is the panel with the palettes. Each gets its own slide in
    // `BuildCustomisationScreen`.
    screen._CustomiseOptionPanel = kinds;
    const Node head = ui::Row(kinds, kTight, {kTight, 0}).FillWidth();
    Caption(head, Tr("Customise.Title")).Tint(kMuted).UpperCase().Align(ui::kLeft).Grow();
    screen.ResetAllButton = IconButton(head, "reset_all", "restart", {screen, &CarCustomisationUI::ResetAll}).Size(40);
    const Node list = ui::Column(kinds, 4).Named("kinds").FillWidth();
    // Lets the open kind be switched off again, leaving none open. Without it the group would
    // insist on one toggle being on.
    list->GetOrAdd<ui::ToggleGroup>().allowsNone = true;
    struct Entry {
        Ref<ui::Toggle> CarCustomisationUI::*toggle;
        const char* name;
        const char* icon;
        const char* key;
        GarageBlipType blip;
    };
    // One row per kind. The pointer to member names the screen's toggle field, so a new kind needs
    // a field there as well as a row here. Just paint and neon have a "new" marker; the rest use
    // `None`.
    static constexpr Entry kEntries[] = {
        {&CarCustomisationUI::_color, "paint", "paint", "Customise.Kind.Paint", GarageBlipType::ColorFinish},
        {&CarCustomisationUI::_decal, "decal", "decal", "Customise.Kind.Decals", GarageBlipType::None},
        {&CarCustomisationUI::_rim, "rims", "tyre", "Customise.Kind.Rims", GarageBlipType::None},
        {&CarCustomisationUI::_spoiler, "spoiler", "spoiler", "Customise.Kind.Spoiler", GarageBlipType::None},
        {&CarCustomisationUI::_neon, "neon", "neon", "Customise.Kind.Neon", GarageBlipType::Neon},
        {&CarCustomisationUI::_policeDecal, "police", "police", "Customise.Kind.Police", GarageBlipType::None},
    };
    for (const Entry& entry : kEntries) {
        // The tab gets no action here. Its toggle is handed to the screen through the field below,
        // and reacting to it is left to the screen.
        const Node tab = Tab(list, entry.name, Tr(entry.key), {}, entry.icon).FillWidth().Height(44).Align(ui::kLeft);
        screen.*entry.toggle = tab.As<ui::Toggle>();
        if (entry.blip == GarageBlipType::None) continue;
        const Node blip = ui::Shape(tab, "new", kAmber).Size(12).Round().Float().At(ui::kRight, {-12, 0});
        blip->Add<GarageBlipCustomisation>().garageBlipType = entry.blip;
    }
}

/// A spectrum panel: a hint, the way back to the palette and a colour picture of that height to drag on.
Node AddSpectrumPanel(Node panel, CarCustomisationUI& screen, std::string_view name, std::string_view hint,
                      std::string_view icon, const TexturePtr& colours, float height) {
    // Returns the colour picture, not the panel, because the callers put their picker on the
    // picture. They get the panel itself with `Parent()`, so the picture must stay a direct child
    // of this column.
    const Node spectrum = ui::Column(panel, kTight).Named(name);
    const Node head = ui::Row(spectrum, kGap).FillWidth();
    Caption(head, Tr(hint)).Tint(kMuted).Align(ui::kLeft).Grow();
    IconButton(head, "palette", icon, {screen, &CarCustomisationUI::LeaveSpectrumPanel}).Size(44);
    // As wide as four option cards with their gaps. The corner radius stops at half the height: a
    // bar of 44 gets min(22, 22) = 22 and so has fully round ends, while a field of 110 gets
    // min(22, 55) = 22 and keeps straight sides.
    const Node picture = ui::Shape(spectrum, "colours", kWhite)
                             .Size(4 * kOptionWidth + 3 * kTight, height)
                             .Round(std::min(22.f, height / 2))
                             .Rim(kWhite.WithAlpha(0.5f), 2);
    picture.As<ui::Image>().texture = colours;
    picture.As<ui::Image>().fit = ui::Image::Fit::Stretch;
    spectrum->SetActive(false);
    return picture;
}

void BuildSpectrumPanel(Node panel, CarCustomisationUI& screen) {
    // `Named` here renames the returned picture from "colours" to "hue_bar"; the panel around it
    // keeps the name "color_spectrum_panel".
    const Node bar =
        AddSpectrumPanel(panel, screen, "color_spectrum_panel", "Customise.Spectrum.Hint", "paint", HueBarTexture(), 44)
            .Named("hue_bar");
    screen._SpectrumPenalGO = bar->Parent();
    ColorPickerXOnly& picker = bar->Add<ColorPickerXOnly>();
    picker.image = bar.As<ui::Image>();
    // At 56 units the handle is 12 taller than the bar, so it stands out beyond the edge while it
    // is dragged.
    picker.pickerObj = ui::Shape(bar, "handle", kWhite).Size(30, 56).Round(10).Rim(kNight, 3).Shadow(8).Float();
    // An invisible mark of one unit, 110 left of the bar's middle, whose place serves as the
    // picker's default position. Moving the default means moving this box.
    picker.defaultPositionTransform = ui::Box(bar, "default").Size(1).Float().At(ui::kCentre, {-110, 0});
    ui::Control& drag = bar->Add<ui::Control>();
    // A press enters the bar and picks at once; a drag goes on picking.
    drag.pressed.Bind(picker, [&picker] { picker.OnEnter(); });
    // Bound after the handler that calls `OnEnter`, so that the press has entered the bar by the
    // time it is taken as a click.
    drag.pressed.Bind(picker, &ColorPickerXOnly::OnClick);
    drag.dragged.Bind(picker, &ColorPickerXOnly::OnClick);
    // Letting go runs `OnExit`, which clears `isDraggable`.
    drag.released.Bind(picker, [&picker] { picker.OnExit(); });

    // The shade field and the ready-mixed row go into the hue bar's panel, so they show and hide
    // together with it.
    const Node spectrum(*screen._SpectrumPenalGO);
    const Node field = ui::Shape(spectrum, "shade_field", kWhite)
                           .Size(4 * kOptionWidth + 3 * kTight, 84)
                           .Round(14)
                           .Rim(kWhite.WithAlpha(0.5f), 2);
    field.As<ui::Image>().texture = ShadeFieldTexture();
    field.As<ui::Image>().fit = ui::Image::Fit::Stretch;
    ColorPicker& shades = field->Add<ColorPicker>();
    shades.image = field.As<ui::Image>();
    // The handle is a clear disc with a white rim, so the shade it stands on can be seen through
    // it.
    shades.pickerObj = ui::Shape(field, "handle", kClear).Size(26).Round().Rim(kWhite, 4).Shadow(8).Float();
    shades.defaultPositionTransform = ui::Box(field, "default").Size(1).Float().At(ui::kCentre, {-110, 0});
    ui::Control& press = field->Add<ui::Control>();
    press.pressed.Bind(shades, [&shades] { shades.OnEnter(); });
    press.pressed.Bind(shades, &ColorPicker::OnClick);
    press.dragged.Bind(shades, &ColorPicker::OnClick);
    press.released.Bind(shades, [&shades] { shades.OnExit(); });

    // Ready-mixed shades, for a colour without dragging.
    const Node mixed = ui::Row(spectrum, kTight).Named("mixed_shades");
    ColorPickerManager& manager = mixed->Add<ColorPickerManager>();
    static constexpr Color kMixed[] = {{0.95f, 0.95f, 0.93f, 1}, {0.08f, 0.08f, 0.1f, 1}, {0.55f, 0.57f, 0.6f, 1},
                                       {0.72f, 0.1f, 0.12f, 1},  {0.1f, 0.25f, 0.6f, 1},  {0.95f, 0.7f, 0.1f, 1}};
    for (size_t shade = 0; shade < std::size(kMixed); ++shade) {
        // Copied out of the table so that the click handler holds its own colour by value; the
        // manager it calls is shared by the six shades.
        const Color colour = kMixed[shade];
        ui::Shape(mixed, fmt::format("shade_{}", shade), colour)
            .Size(34)
            .Round()
            .Rim(kWhite.WithAlpha(0.6f), 2)
            .OnClick({manager, [&manager, colour] { manager.ColorChangeInSpectrum(colour); }});
    }
}

void BuildNeonSpectrumPanel(Node panel, CarCustomisationUI& screen) {
    const Node field = AddSpectrumPanel(panel, screen, "neon_spectrum_panel", "Customise.NeonSpectrum.Hint", "neon",
                                        NeonFieldTexture(), 110)
                           .Named("neon_field");
    screen._NeonSpectrumPanelGO = field->Parent();
    // This is a different class from the `ColorPicker` used for the paint shades, hence the full
    // name. It has a `dragged` event of its own, so no separate `ui::Control` is added to the
    // field.
    VNL::UI::ColorPicker& picker = field->Add<VNL::UI::ColorPicker>();
    picker.picker = ui::Shape(field, "handle", kClear).Size(28).Round().Rim(kWhite, 4).Shadow(8).Float();
    // A drag goes on picking under the finger.
    picker.dragged.Bind(picker, &VNL::UI::ColorPicker::OnClick);
}

void BuildButtonsPanel(Node area, CarCustomisationUI& screen) {
    const Node holder = ui::Box(area, "options_holder").Fill();
    const Node panel = Glass(holder, "customise_options").Column(kTight, {kGap, kGap}).At(ui::kBottom);
    // The screen keeps two levels: `_CustomiseButtonsPanel` is the whole glass panel,
    // `ButtonsPanel` just the column with the palettes and the police row. Hiding the inner one
    // leaves the panel standing for a spectrum.
    screen._CustomiseButtonsPanel = panel;
    const Node buttons = ui::Column(panel).Named("palettes");
    screen.ButtonsPanel = buttons;
    BuildPalettes(buttons, screen);
    const Node police = ui::Row(buttons, kGap, {kTight, kTight}).Named("police_info");
    const Node badge = ui::Shape(police, "art", kRed).Size(56).Round();
    Icon(badge, "police", 32).Tint(kText);
    const Node words = ui::Column(police, 2).Align(ui::kLeft);
    Label(words, Tr("Customise.PolicePopup.Title")).Font(text::Font::Bold);
    Caption(words, Tr("Customise.Police.Hint")).Tint(kMuted).MaxWidth(360).Align(ui::kLeft);
    screen.policeInfo = police;
    police->SetActive(false);
    // Both spectrum panels are children of `panel` and not of `buttons`, so they can be shown
    // while the palettes are hidden.
    BuildSpectrumPanel(panel, screen);
    BuildNeonSpectrumPanel(panel, screen);
    // Stands on the panel's top edge, clear of the palette's caption.
    constexpr float kResetHeight = 40;
    // Floats, so it takes no room in the panel's column. Its bottom edge ends kTight below the
    // panel's top edge: it is raised by its height of 40 less kTight. The minimum size is dropped
    // so that the height of 40 can hold.
    const Node reset = Secondary(panel, "reset", Tr("Customise.Reset"), {}, "restart")
                           .MinSize(0, 0)
                           .Height(kResetHeight)
                           .Float()
                           .At(ui::kTopRight, {-kGap, kResetHeight - kTight});
    // The same node fills both fields, so hiding the clear panel hides the reset button too.
    screen.ClearButtonPanel = reset;
    screen.ResetButton = reset;
    panel->SetActive(false);
}

void BuildFinishStrip(Node area) {
    // Clear of the price bubble and the reset button, which stand on the palette's top edge.
    const Node holder = ui::Box(area, "finishes").At(ui::kBottom, {0, kOptionHeight + 128});
    const Node strip = Tabs(holder, "finish_tabs");
    // The component sits on the holder and the strip it controls is a child. Hiding the strip
    // therefore leaves the component's own object active.
    CarPaintFinishOptionPanel& finishes = holder->Add<CarPaintFinishOptionPanel>();
    holder->Add<ui::Group>();
    finishes.optionsPanel = strip.As<ui::Frame>();
    struct Entry {
        Ref<ui::Toggle> CarPaintFinishOptionPanel::*toggle;
        const char* name;
        const char* key;
    };
    static constexpr Entry kEntries[] = {
        {&CarPaintFinishOptionPanel::glossyOption, "glossy", "Customise.Finish.Glossy"},
        {&CarPaintFinishOptionPanel::metalOption, "metallic", "Customise.Finish.Metallic"},
        {&CarPaintFinishOptionPanel::chromeOption, "chrome", "Customise.Finish.Chrome"},
        {&CarPaintFinishOptionPanel::matteOption, "matte", "Customise.Finish.Matte"},
    };
    // The toggles are stored through the pointers to members, and no action is given to the tabs.
    // Which finish a tab stands for is decided by the field it is stored in, not by its name or
    // its place in the strip.
    for (const Entry& entry : kEntries)
        finishes.*entry.toggle = Tab(strip, entry.name, Tr(entry.key), {}).MinSize(112, 44).As<ui::Toggle>();
    // Counts the visits to the finishes, whose marker goes after a few.
    const Node blip = ui::Shape(strip, "new", kAmber).Size(12).Round().Float().At(ui::kTopRight, {-6, -6});
    blip->Add<GarageBlipColorFinishCustomisation>();
}

void BuildPricingPanel(Node area) {
    // The bubble floats and is given no position here: it has to be placed beside the option whose
    // price it shows, which is why the panel also gets its arrow as a frame that can be moved.
    const Node bubble = Panel(area, "pricing").Row(kTight, {kTight, kTight}).Float();
    PricingPanel& panel = bubble->Add<PricingPanel>();
    bubble->Add<ui::Group>();
    // The four buttons are made without actions and handed to the panel by field. The minimum size
    // is dropped so that the bubble stays compact at a height of 52.
    panel.CoinButton = Primary(bubble, "pay_coins", "0", {}, "coin").MinSize(0, 0).Height(52).As<ui::Button>();
    panel.KeysButton = Secondary(bubble, "pay_keys", "0", {}, "key").MinSize(0, 0).Height(52).As<ui::Button>();
    panel.BlueprintButton =
        Secondary(bubble, "pay_blueprints", "0", {}, "blueprint").MinSize(0, 0).Height(52).As<ui::Button>();
    panel.VideoAdsButton = VideoButton(bubble, "pay_video", "-", {}).MinSize(0, 0).Height(52).As<ui::Button>();
    // A square of 22 turned by 45 degrees. Its diagonal is about 31 units, and the lower corner
    // shows under the bubble as a pointer, while the rest blends into it.
    const Node arrow = ui::Shape(bubble, "pointer", kNavy).Size(22).Float().At(ui::kBottom, {0, -8});
    arrow->SetLocalEuler({0, 0, 45});
    panel.DownArrow = arrow.As<ui::Frame>();
}

// Popups ------------------------------------------------------------------------------------------------------------

/// A slot of a popup: the option sells through its button, whose way of paying the slot picks.
void AddPurchaseSlot(Node row, int slot, CustomiseOptions kind, int option) {
    // The first slot has the look of the main button and the others a quieter one. The coin icon
    // and the zero are just what the slots are built with: `pay` holds the icon and the text, so
    // both can change with the way of paying.
    const Node button = (slot == 0 ? Primary(row, fmt::format("buy_{}", slot), "0", {}, "coin")
                                   : Secondary(row, fmt::format("buy_{}", slot), "0", {}, "coin"))
                            .MinSize(136, 0);
    CurrencyPurchaseButton& pay = button->Add<CurrencyPurchaseButton>();
    pay.button = button.As<ui::Button>();
    // Relies on the icon being the button's first child. Anything put in front of it would be
    // taken for the icon.
    pay.icon = button->Child(0).Get<ui::Image>();
    pay.value = button->GetInChildren<ui::Text>(true);
    CurrencyCustomiseOption& sale = button->Add<CurrencyCustomiseOption>();
    sale.customiseOption = kind;
    sale.optionIndex = option;
    // The sale reaches its button through this reference. The slots of one popup share the same
    // kind and option and differ just in the way of paying.
    sale.purchaseButton = pay;
}

// The wording and art that differ between popups. `title` and `message` are text keys, which
// `BuildPopup` passes through `Tr`.
struct PopupLook {
    const char* title;
    const char* message;
    const char* art;  ///< An icon.
    Color tint;
};

// Builds the parts common to the purchase popups and returns the component for further additions.
// The component sits on `root` and `popup.popup` is a child that holds everything visible, so the
// content can be hidden while the component's object stays active. `close` says what the close
// button does; unless given, it calls the popup's own `Close`.
template <class Popup>
Popup& BuildPopup(
    Object& root, const PopupLook& look, CustomiseOptions kind, int option,
    void (*close)(Popup&) = [](Popup& popup) { popup.Close(); }) {
    root.Add<ui::Frame>();
    const Node canvas = Node(root).Fill();
    Popup& popup = root.Add<Popup>();
    const Node shown = ui::Box(canvas, "popup").Fill();
    popup.popup = shown;
    Scrim(shown, "scrim");
    const Node panel = Panel(shown, "panel").Column(kGap, {kWide, kWide}).PopIn().MinSize(560, 0);
    const Node art = ui::Shape(panel, "art", look.tint).Size(96).Round().Shadow(16);
    Icon(art, look.art, 56).Tint(kText);
    Title(panel, Tr(look.title)).Font(text::Font::Heavy);
    Body(panel, Tr(look.message)).Tint(kMuted).MaxWidth(480);
    const Node row = ui::Row(panel, kGap).Named("options");
    CurrencyButtonController& controller = row->Add<CurrencyButtonController>();
    popup.buttonController = controller;
    for (int slot = 0; slot < kSlots; ++slot) {
        // No separator goes before the first slot, so four slots have three: separator 0 stands
        // between slots 0 and 1, separator 2 between slots 2 and 3. Code that hides a slot can
        // work out which "or" belongs to it from that.
        if (slot > 0) {
            const Node separator = Caption(row, Tr("Customise.Or")).Tint(kMuted).UpperCase();
            controller.buttonSeparators.push_back(separator);
        }
        AddPurchaseSlot(row, slot, kind, option);
    }
    // `close` is copied into the handler, because the parameter is gone by the time the button is
    // pressed.
    CloseButton(panel, {popup, [&popup, close] { close(popup); }});
    return popup;
}

// With the screen present, `GarageCovers::Close` is tried first, and the popup closes itself just
// when that call returns false. Without the screen the first test is already true, so the covers
// are not asked at all.
void CloseLikeBack(PoliceDecalPopup& popup) {
    // The back key also takes the locked livery off the car; without the screen there is nothing to take off.
    if (!CarCustomisationUI::instance || !GarageCovers::Close()) popup.Close();
}

}  // namespace

void BuildColorSpectrumPopup(Object& root) {
    ColorSpectrumPopup& popup = BuildPopup<ColorSpectrumPopup>(
        root, {"Customise.SpectrumPopup.Title", "Customise.SpectrumPopup.Message", "paint", kPurple},
        CustomiseOptions::COLORS, CarCustomisation::ColorSpectrumIndex);
    // Beside the ways of paying for this car's spectrum, the pack that opens it on every car; its grant makes the
    // screen open the spectrum and close this popup.
    const Node panel = Node(*popup.popup).Find("panel");
    // Added after `BuildPopup` has finished the panel, so the pack stands below the row with the
    // ways of paying.
    const Node pack = ui::Column(panel, kTight).Named("spectrum_pack");
    Caption(pack, Tr("Customise.Or")).Tint(kMuted).UpperCase();
    const Node buy = Secondary(pack, "buy_spectrum_pack", "", {}).MinSize(200, kButtonHeight);
    IAPColorSpectrum& button = buy->Add<IAPColorSpectrum>();
    button._packToPurchase = IAP_StorePacks::COLOR_SPECTRUM;
    button.autoInit = true;
    button._IAPValue = buy.As<ui::Text>();
    button.SourceForGA = "customisation_spectrum_popup";
    button._hideButtonOnPurchase = true;
}

namespace {

/// Beside the popup's ways of paying, the option sold as a store product, for a car whose price row names one.
void AddStoreOption(Object& popup, CustomiseOptions kind, int option) {
    // `popup` has to be the visible part, `popup.popup`, of something made by `BuildPopup`, whose
    // panel is found by name.
    const Node column = ui::Column(Node(popup).Find("panel"), kTight).Named("store_option");
    Caption(column, Tr("Customise.Or")).Tint(kMuted).UpperCase();
    const Node buy = Secondary(column, "buy_product", "", {}).MinSize(200, kButtonHeight);
    PurchaseButton& button = buy->Add<PurchaseButton>();
    button.button = buy.As<ui::Button>();
    button.value = buy->GetInChildren<ui::Text>(true);
    button.source = "customisation_popup";
    // The sale sits on the column rather than on the button, so its object covers both the "or"
    // caption and the button, and hiding that object removes the two together.
    IAPCustomiseOption& sale = column->Add<IAPCustomiseOption>();
    sale.customiseOption = kind;
    sale.optionIndex = option;
    sale.IAPButton = button;
}

}  // namespace

void BuildNeonSpectrumPopup(Object& root) {
    const NeonSpectrumPopup& popup =
        BuildPopup<NeonSpectrumPopup>(root, {"Customise.NeonPopup.Title", "Customise.NeonPopup.Message", "neon", kBlue},
                                      CustomiseOptions::NEONS, CarCustomisation::NeonSpectrumIndex);
    AddStoreOption(*popup.popup, CustomiseOptions::NEONS, CarCustomisation::NeonSpectrumIndex);
}

// The police livery is a single option, sold under index 0 in both the slots and the store offer.
void BuildPoliceDecalPopup(Object& root) {
    const PoliceDecalPopup& popup = BuildPopup<PoliceDecalPopup>(
        root, {"Customise.PolicePopup.Title", "Customise.PolicePopup.Message", "police", kRed},
        CustomiseOptions::POLICE_DECAL, 0, CloseLikeBack);
    AddStoreOption(*popup.popup, CustomiseOptions::POLICE_DECAL, 0);
}

// Sells the same option as the popup above, with another message and with the default close, which
// leaves the garage's covers alone. It is not among the builders given to the screen below.
void BuildPoliceStopPopup(Object& root) {
    const PoliceDecalPopup& popup = BuildPopup<PoliceDecalPopup>(
        root, {"Customise.PolicePopup.Title", "Customise.PoliceStop.Message", "police", kRed},
        CustomiseOptions::POLICE_DECAL, 0);
    AddStoreOption(*popup.popup, CustomiseOptions::POLICE_DECAL, 0);
}

// Puts the screen together on `screenObject`. The customisation panels and popups are built in any
// case; the parts that move the garage's own panels follow after the check for `hud`. The slides
// must come after `BuildKinds` and `BuildButtonsPanel`, which store the panels they dereference.
void BuildCustomisationScreen(Object& screenObject, BaseGarage& garage) {
    const Node screen = screenObject;
    BaseGarageUIManager* hud = screenObject.Get<BaseGarageUIManager>();

    const Node area = ui::Box(screen, "customise").Fill({kMargin, kTopBarHeight, kMargin, kMargin});
    CarCustomisationUI& customisation = area->Add<CarCustomisationUI>();
    customisation._CustomisePanel = area;
    BuildKinds(area, customisation);
    BuildFinishStrip(area);
    BuildButtonsPanel(area, customisation);
    BuildPricingPanel(area);

    const Node popups = ui::AddCanvas(screen, "CustomisePopups", kOverlayOrder);
    // The three kinds of popup share one canvas, ordered as an overlay.
    customisation.colorSpectrumParentPopupCanvas = customisation.neonSpectrumParentPopupCanvas =
        customisation.policeDecalParentPopupCanvas = popups;
    // The screen gets functions, not finished objects: the popup's contents are built when one of
    // these is run on a root object.
    customisation.colorSpectrumPopupPrefab = {BuildColorSpectrumPopup};
    customisation.neonSpectrumPopupPrefab = {BuildNeonSpectrumPopup};
    customisation.policeDecalPopupPerfabs = {BuildPoliceDecalPopup};
    // A car model has lights of that name too, so the screen is handed its own.
    customisation.LightControls = BuildGarageLights(screenObject);

    // Without the garage's interface there is nothing to make room for, so the panel handler and
    // the slides are left out.
    if (!hud) return;
    // The garage's area makes room for an open kind, and comes back with the garage's controls.
    if (hud->addCarsParentTransform) customisation.garageStage = hud->addCarsParentTransform;
    if (hud->CarCategoryScrollPanel) customisation.garagePanels.push_back(hud->CarCategoryScrollPanel);
    if (hud->FadePanel) customisation.garagePanels.push_back(hud->FadePanel);
    GarageCovers::controlsShown.Add(customisation, [&customisation] {
        if (customisation.garageStage) customisation.garageStage->SetActive(true);
    });
    // Moves the button left by the width of the kinds list plus a gap, 176 + kGap, so the two do
    // not overlap at the right edge.
    if (garage.NextButton) Node(*garage.NextButton).At(ui::kRight, {-(kKindsWidth + kGap), 0});

    UIPanelDisplayHandler& panels = area->Add<UIPanelDisplayHandler>();
    // The parameter's name does not tell the direction; the offset does. "Up" lifts the bar by
    // 140, but "Down" moves the category list 320 to the left and the options panel 320 downwards.
    if (Object* bar = screenObject.FindChild("top_bar")) panels.TopbarPanel = AddSlide(*bar, "Up", true, {0, 140});
    if (hud->CarCategoryScrollPanel)
        panels.CategoryScrollerPanel = AddSlide(*hud->CarCategoryScrollPanel, "Down", true, {-320, 0});
    panels.CarCustomisePanel = AddSlide(*customisation._CustomiseButtonsPanel, "Down", true, {0, -320});
    // The one slide with the opposite sense: the list is away while "Show" is false. It moves
    // right by 176 + 80 = 256, more than its own width, so that it clears the edge.
    panels.CarCustomiseOptionPanel =
        AddSlide(*customisation._CustomiseOptionPanel, "Show", false, {kKindsWidth + 80, 0});
    if (hud->FadePanel) panels.FadePanel = AddFade(*hud->FadePanel, "FadeIn");
    if (hud->dragPanel) {
        panels.fadeDetectGO = hud->dragPanel;
        ui::Control* drag = hud->dragPanel->Get<ui::Control>();
        // Remembers between events whether the present touch has become a drag. It is shared
        // because the drag and release handlers are separate closures that must see the same flag.
        auto turning = std::make_shared<bool>(false);
        if (drag) {
            // A touch on the car closes a price that stands open.
            drag->pressed.Bind(panels, [&panels](const ui::Touch&) { panels.CloseVisiblePanels(); });
            drag->dragged.Bind(panels, [&panels, turning] {
                // `exchange` sets the flag and returns its old value, so the panels are hidden on
                // the first drag event and the later ones do nothing. Press, drag, drag, release
                // gives one `Show(false)` and one `Show(true)`.
                if (std::exchange(*turning, true)) return;
                panels.Show(false);
            });
            drag->released.Bind(panels, [&panels, turning] {
                // A tap without a drag finds the flag false and leaves here, so it does not bring
                // back panels that it did not hide. After a drag the flag is cleared for the next
                // touch.
                if (!std::exchange(*turning, false)) return;
                panels.Show(true);
            });
        }
    }
}
