/*
 * Makes the icon objects of map entries and drives them. At its start an entry builds an icon from
 * a template under the map's `IconsParent`, dresses it and registers with the map. `UpdateItem`
 * then works out where the icon belongs and how large it should be, `StepAside` may shift it, and
 * `EaseSize` brings its size gradually to the wanted one. The icon itself runs its timed effects
 * as routines: appearing, fading its circle or name, and dying. A tap on a place's icon starts
 * navigation to it and shows its name for a while.
 */
#include "game/navigation/minimap/mini_map_icons.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/base/clocks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "engine/ui/layout.h"
#include "engine/ui/node.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_common.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/theme/palette.h"
#include "game/theme/theme.h"

using namespace minimap::common;

namespace {

constexpr float kTextShown = 3;                     ///< Seconds that a tapped place shows its name.
constexpr float kPlaceSmall = 30, kPlaceFull = 60;  ///< Units: a place's icon on the small and the full map.
constexpr float kPlaceLift = 10, kPlaceLiftFull = 40;
constexpr float kCircleFade = 1;    ///< Seconds.
constexpr float kCircleScale = 10;  ///< Units of the picture across for a metre of a circle area's radius.

// Indexed by the number of the kind, so the rows must keep the order of the enumerators.
std::array<MapIconLook, static_cast<size_t>(MapIconKind::Count)>& Looks() {
    static std::array<MapIconLook, static_cast<size_t>(MapIconKind::Count)> looks{{
        {"ui/icons/person", theme::kGreen},
        {"ui/icons/speed", theme::kRed},
        {"ui/icons/parking", theme::kBlue},
        {"ui/icons/home", theme::kPurple},
        {"ui/icons/bolt", Color::Hex(0xff7a1f)},
        {"ui/icons/car", theme::kSlate},
        {"ui/icons/flag", theme::kNavy},
    }};
    return looks;
}

constexpr float kIconShadow = 5;  ///< Units of the disc's soft shadow at its full size.

/// The icon template: a coloured disc in a white rim with the pictogram, a circle area, a name label above it and
/// its appear animations.
void BuildIconTemplate(Object& root) {
    ui::Node node(root);
    root.Add<ui::Frame>().size = {20, 20};
    // The frame must not fit itself to its contents, because `EaseSize` sets its size.
    root.Get<ui::Frame>()->fitsWidth = root.Get<ui::Frame>()->fitsHeight = false;
    ui::Group& group = root.Add<ui::Group>();
    // Touches pass through to the map by default; `CreateIcon` turns blocking on for places.
    group.blocksTouches = false;
    ui::Image& disc = root.Add<ui::Image>();
    // Far more than half of any size the icon takes, so the shape stays a circle.
    disc.radius = 9999;
    disc.rimWidth = 2;
    disc.rimColor = kWhite;
    disc.shadowSize = kIconShadow;
    MiniMapIcon& icon = root.Add<MiniMapIcon>();
    icon.m_CanvasGroup = group;

    // The pictogram spans 62 percent of the disc and so grows and shrinks with it.
    const ui::Node glyph = ui::Picture(node, "Icon", "ui/icons/flag").Span({0.19f, 0.19f}, {0.81f, 0.81f});
    icon.TargetGraphic = Ref<ui::Image>(&glyph.As<ui::Image>());

    const ui::Node circle = ui::Shape(node, "CircleArea", kWhite).Size(20).Round();
    icon.CircleAreaRect = Ref<ui::Frame>(circle->Get<ui::Frame>());

    const ui::Node label = theme::Glass(node, "Label").At(ui::kTop, {0, 34}).Row(0, {theme::kTight, 3});
    icon.infoAlpha = Ref<ui::Group>(&label->Add<ui::Group>());
    icon.InfoText = Ref<ui::Text>(&theme::Caption(label, "").OneLine().As<ui::Text>());
    icon.textAreaBackground = label;
    // The name is as wide as it needs, not as narrow as the icon.
    label->Get<ui::Frame>()->floats = true;
    label->Get<ui::Frame>()->maxWidth = 480;
    icon.InfoText->Self().Get<ui::Frame>()->maxWidth = 460;

    // Type 1 pops the icon in; type 2 lets it grow from half its size.
    Animator& animator = root.Add<Animator>();
    // Runs on unscaled time, so the effects also play while game time is slowed or stopped.
    animator.useUnscaledTime = true;
    // Idle lasts until `PlayEffect` sets "Type"; the two numbers must match the ones it sends.
    animator.AddState("Idle").OnInteger("Type", 1, "Pop").OnInteger("Type", 2, "Grow");
    animator.AddState("Pop", 0.3f).Scale(root, {{0, Vec3(0.2f)}, {0.18f, Vec3(1.18f)}, {0.3f, Vec3(1)}}).Then("Shown");
    animator.AddState("Grow", 0.4f).Scale(root, {{0, Vec3(0.5f)}, {0.4f, Vec3(1)}}).Then("Shown");
    animator.AddState("Shown");
    icon.Anim = animator;
}

}  // namespace

// `CreateIcon` reads the look once, so a change here does not reach icons already made. A kind
// outside the table throws.
void SetMapIconLook(MapIconKind kind, MapIconLook look) {
    Looks().at(static_cast<size_t>(kind)) = std::move(look);
}

const MapIconLook& MapIconLookOf(MapIconKind kind) {
    return Looks().at(static_cast<size_t>(kind));
}

void RegisterMiniMapIconTemplate() {
    // Called for each icon made, but it registers just once.
    if (!HasTemplate(MiniMapSettings::kIconTemplate))
        RegisterTemplate(MiniMapSettings::kIconTemplate, BuildIconTemplate);
}

// The id is a position in the list of maps found now, not a lasting name. With one map, 0 gives
// that map, while 1 and -1 give null.
MiniMapView* MiniMapUtils::GetMiniMap(int id) {
    const std::vector<MiniMapView*> maps = FindComponents<MiniMapView>();
    return id >= 0 && id < std::ssize(maps) ? maps[id] : nullptr;
}

// Items.

Vec3 MiniMapEntry::TargetPosition() const {
    return (Target ? Target->Position() : Self().Position()) + OffSet;
}

void MiniMapEntry::OnStart() {
    worldPosition = &Self();
    MiniMapView* map = MiniMapUtils::GetMiniMap(0);
    // Without a map the entry stays unregistered and has no icon; the other methods test for that
    // before they act.
    if (!map) {
        LogInfo("You need a MiniMap in scene for use MiniMap Items.");
        return;
    }
    miniMap = map;
    // The icon must exist before the circle area is set, since `SetCircleArea` does nothing
    // without it. The entry is registered even when no icon was made, and `UpdateItem` then
    // returns at once.
    if (!map->hasError && IsEnabled()) CreateIcon(*map);
    if (ShowCircleArea) SetCircleArea(CircleAreaRadius, CircleAreaColor);
    map->RegisterItem(*this);
}

void MiniMapEntry::CreateIcon(MiniMapView& map) {
    RegisterMiniMapIconTemplate();
    // The entry's own template comes first, then the one in the settings, then the built-in one.
    // The last choice is a temporary string, which the const reference keeps alive until the
    // function ends.
    const std::string& path = useCustomIconPrefab && !CustomIconPrefab.empty() ? CustomIconPrefab
                              : MiniMapSettings::Instance                      ? MiniMapSettings::Instance->IconPrefab
                                                          : std::string(MiniMapSettings::kIconTemplate);
    if (!map.IconsParent) return;
    Object* made = Instantiate(path, &map.IconsParent->Self());
    if (!made || !made->Get<MiniMapIcon>()) return;
    iconObject = made;
    iconItem = made->Get<MiniMapIcon>();
    iconItem->miniMapItem = this;
    graphic = iconItem->TargetGraphic;
    rect = made->Get<ui::Frame>();
    iconsParent = map.IconsParent;
    circleAreaRect = iconItem->CircleAreaRect;
    const MapIconLook& look = MapIconLookOf(kind);
    if (auto* disc = made->Get<ui::Image>()) disc->color = look.color;
    if (graphic) {
        // An entry's own sprite replaces just the pictogram; the disc keeps the colour of its
        // kind.
        graphic->sprite = Icon.empty() ? look.sprite : Icon;
        graphic->color = IconColor;
    }
    made->SetLocalPosition(Vec3(0));
    if (!Target) Target = &Self();
    iconItem->delay = RenderDelay;
    iconItem->DeathIcon = DeathIcon;
    iconItem->PlayEffect(m_Effect);
    if (IsPlace()) {
        iconItem->SetText(InfoItem);
        iconItem->WorldPosition = &Self();
        made->name = text::Upper(Tr(InfoItem));
        label = made->name;
        // Only a place can be driven to: its tap is its own and never reaches the map beneath.
        ui::Node(*made).OnClick({*iconItem, &MiniMapIcon::ShowText});
        if (iconItem->m_CanvasGroup) iconItem->m_CanvasGroup->blocksTouches = true;
    }
}

void MiniMapEntry::UpdateItem(MiniMapView& map, float) {
    if (!Target || !graphic || !rect || !iconsParent || !map.miniMapCamera) return;
    // Moved before `TargetPosition` is read, so that an entry which is its own target is placed by
    // this frame's position: 100 units ahead of the followed object.
    if (isCentreMarker && map.m_Target) {
        Object& followed = *map.m_Target;
        Self().SetPosition(followed.Position() + followed.Forward() * 100.f);
    }
    const Vec2 size = iconsParent->LaidOutSize();
    const Vec2 half = size / 2.f;
    const Vec3 world = TargetPosition();
    screenPos = map.miniMapCamera->WorldToViewport(map.OnPlane({world.x, world.z}));
    Vec2 at = map.PicturePosition(world, size);
    clampedX = clampedY = false;
    if (OffScreen) {
        // With a half size of 100 and a border of 10, an icon at 120 is kept at 90 and counts as
        // clamped. The floor of zero keeps the lower bound from passing the upper one when the
        // border is wider than the picture.
        const Vec2 limit = glm::max(half - BorderOffScreen, Vec2(0));
        const Vec2 kept = glm::clamp(at, -limit, limit);
        clampedX = kept.x != at.x;
        clampedY = kept.y != at.y;
        at = kept;
    }
    held = clampedX || clampedY;
    // For interactable entries this overrides whatever `Size` was set before, at every update.
    if (isInteractable) Size = MiniMapVariables::isFullScreen ? kPlaceFull : kPlaceSmall;
    float used = Size;
    if (!map.useCompassRotation) {
        if (clampedX || clampedY) used = OffScreenSize;
    } else if (map.m_Target) {
        // On the compass ring when the place lies beyond it.
        const Vec3 toItem = world - map.m_Target->Position();
        // Turning the offset by the inverse of the camera's rotation gives it in the camera's
        // axes, so x and y are right and up on the map. The depth is dropped.
        const Vec3 seen = glm::inverse(map.miniMapCamera->Self().Rotation()) * toItem;
        Vec2 flat(seen.x, seen.y);
        flat = glm::length(flat) > 1e-4f ? glm::normalize(flat) * 0.5f : Vec2(0);
        const Vec2 ring = flat * map.CompassSize;
        // The ring lies half of `CompassSize` from the middle. With 180, a place at 120 is drawn
        // on the ring at 90 in the off-screen size, while one at 60 stays where it is.
        if (glm::length(ring) <= glm::length(at) || clampedX || clampedY) {
            at = ring;
            used = OffScreenSize;
            held = true;
        }
    }
    position = Vec3(at, 0);
    // Raises a place's icon above its spot. `position` and the circle area keep the spot without
    // this lift.
    const float lift = isInteractable ? (MiniMapVariables::isFullScreen ? kPlaceLiftFull : kPlaceLift) : 0;
    rect->SetPosition(at + Vec2(0, lift));
    // A circle moved under the mask's root no longer travels with the icon, so it is placed here,
    // allowing for the shift of `IconsParent`. Left under the icon, it needs no help.
    if (circleAreaRect && circleAreaRect->Self().Parent() != iconObject.Get())
        circleAreaRect->SetPosition(at + Vec2(iconsParent->Self().LocalPosition()));
    // Only noted here; `EaseSize` changes the frame.
    wantedSize = used * map.IconMultiplier;
    if (!map.iconsAlwaysFacingUp) {
        // With the rig at 90 degrees and the target at 30 the icon turns by 60, and the label is
        // turned back by 60 so that its text stays level.
        const float turn = (map.rig ? map.rig->EulerAngles().y : 0) - (Target ? Target->EulerAngles().y : 0);
        iconObject->SetLocalEuler({0, 0, turn});
        if (keepTextAlwaysFacingUp && iconItem->textAreaBackground)
            iconItem->textAreaBackground->SetLocalEuler({0, 0, -turn});
    } else if (map.canvasRenderMode == MiniMapView::CanvasRenderMode::ScreenSpace) {
        iconObject->SetRotation(Quat(1, 0, 0, 0));
    } else {
        iconObject->SetLocalEuler(Vec3(0));
    }
}

// Includes the lift and any `StepAside`; without an icon it falls back to the last computed spot.
Vec2 MiniMapEntry::IconAt() const {
    return rect ? rect->Position() : Vec2(position);
}

void MiniMapEntry::StepAside(Vec2 offset) {
    // Adds to the position that `UpdateItem` sets afresh, so it belongs after that call and lasts
    // until the next one.
    if (rect) rect->SetPosition(rect->Position() + offset);
}

void MiniMapEntry::EaseSize(const MiniMapView&, float dt) {
    if (!rect) return;
    // Closes a share of the remaining gap: at 60 frames a second about 13 percent a frame. From an
    // eighth of a second on, the cap makes it land on the wanted size instead of overshooting.
    rect->size = glm::mix(rect->size, Vec2(wantedSize), std::min(1.f, 8 * dt));
    // The shadow shrinks with the disc, so that an icon that has shrunk away leaves no smudge on the map.
    if (auto* disc = rect->Self().Get<ui::Image>()) disc->shadowSize = std::min(kIconShadow, 0.3f * rect->size.x);
}

void MiniMapEntry::OnDestroy() {
    // Unregistering comes first, so that the map's list does not keep an entry that is going. The
    // icon hangs under `IconsParent`, not under this object, and so needs its own destruction.
    if (miniMap) miniMap->RemoveItem(*this);
    if (DestroyWithObject && iconObject) Destroy(*iconObject);
}

void MiniMapEntry::DestroyItem(bool immediate) {
    if (!graphic) {
        LogInfo("Graphic Item of " + Self().name + " not exist in scene");
        return;
    }
    // With no death icon to show there is nothing to wait for, so the icon goes at once.
    if (iconItem) iconItem->DestroyIcon(immediate || DeathIcon.empty(), DeathIcon);
}

void MiniMapEntry::SetIcon(const std::string& sprite) {
    if (iconItem) iconItem->SetIcon(sprite);
}

void MiniMapEntry::SetCircleArea(float radius, Color color) {
    if (iconItem) iconItem->SetCircleArea(radius, color);
}

void MiniMapEntry::HideCircleArea() {
    if (iconItem) iconItem->HideCircleArea();
}

void MiniMapEntry::HideItem() {
    if (iconObject) iconObject->SetActive(false);
}

void MiniMapEntry::ShowItem() {
    if (iconObject) iconObject->SetActive(true);
}

void MiniMapEntry::SetIconText(const std::string& text) {
    if (iconItem) iconItem->SetText(text);
}

void MiniMapItem::OnStart() {
    // The base makes the icon and writes the name from `InfoItem`, so it must run first; the
    // building's name then replaces the shown text and the label. `infoKey` keeps the first key,
    // which `ShowText` reports as the destination.
    MiniMapEntry::OnStart();
    if (iconItem && iconItem->InfoText && !buildingName.empty()) {
        label = text::Upper(Tr(buildingName));
        iconItem->InfoText->text = label;
    }
}

// Icons.

void MiniMapIcon::OnCreate() {
    // Held off until `PlayEffect` chooses an animation; without one the icon keeps its plain
    // scale.
    if (Anim) Anim->SetEnabled(false);
    if (textAreaBackground) {
        textRect = textAreaBackground->Get<ui::Frame>();
        textAreaBackground->SetActive(false);
    }
    if (CircleAreaRect) CircleAreaRect->Self().SetActive(false);
}

void MiniMapIcon::OnEnable() {
    Start(Appear());
}

Routine MiniMapIcon::Appear() {
    if (!m_CanvasGroup) co_return;
    // Invisible but active during the delay, which counts real seconds.
    m_CanvasGroup->alpha = 0;
    co_await RealSeconds(delay);
    m_CanvasGroup->alpha = 1;
}

void MiniMapIcon::PlayEffect(int effect) {
    // Effect 1 sends type 1, the pop, and effect 0 sends type 2, the growth. Any other number
    // leaves the animator off.
    if (!Anim || (effect != 0 && effect != 1)) return;
    Anim->SetEnabled(true);
    Anim->SetInteger("Type", effect == 1 ? 1 : 2);
}

void MiniMapIcon::SetText(const std::string& key) {
    if (!InfoText || key.empty()) return;
    // The untranslated key is kept because `ShowText` needs it to name the destination.
    infoKey = key;
    InfoText->text = text::Upper(Tr(key));
    // The name's length changes with the text and language, so its surroundings are laid out
    // again.
    if (textRect) ui::LayOutAround(textRect->Self());
}

void MiniMapIcon::SetIcon(const std::string& sprite) {
    if (TargetGraphic) TargetGraphic->sprite = sprite;
}

void MiniMapIcon::SetCircleArea(float radius, Color color) {
    if (!CircleAreaRect) return;
    Object& circle = CircleAreaRect->Self();
    MiniMapMaskSwitch* mask = MiniMapMaskSwitch::instance.Get();
    // Under the mask's root when there is one; otherwise the circle remains a child of the icon.
    if (mask && mask->MaskIconRoot) circle.SetParent(&mask->MaskIconRoot->Self(), false);
    const MiniMapView* map = MiniMapUtils::GetMiniMap(0);
    // A radius of 5 with a multiplier of 1 gives a circle 50 units across.
    const float side = radius * kCircleScale * (map ? map->IconMultiplier : 1);
    CircleAreaRect->size = {side, side};
    circle.SetActive(true);
    Start(FadeCircle(color));
}

Routine MiniMapIcon::FadeCircle(Color to) {
    auto* image = CircleAreaRect ? CircleAreaRect->Self().Get<ui::Image>() : nullptr;
    if (!image) co_return;
    // Starts from the present colour, so a new colour set later blends in without a jump.
    const Color from = image->color;
    for (float t = 0; t < kCircleFade; t += clocks::UnscaledDeltaTime()) {
        image->color = Lerp(from, to, t / kCircleFade);
        co_await NextFrame();
    }
    // The loop ends before the blend is complete, so the final colour is set outright.
    image->color = to;
}

void MiniMapIcon::HideCircleArea() {
    if (!CircleAreaRect) return;
    // Back under the icon, so that it moves and is destroyed with it again.
    CircleAreaRect->Self().SetParent(&Self(), false);
    CircleAreaRect->Self().SetActive(false);
}

void MiniMapIcon::DestroyIcon(bool immediate, const std::string& death) {
    if (immediate) {
        // A circle moved under the mask's root would outlive the icon, so it is destroyed
        // separately.
        if (CircleAreaRect && CircleAreaRect->Self().Parent() != &Self()) Destroy(CircleAreaRect->Self());
        Destroy(Self());
        return;
    }
    SetIcon(death.empty() ? DeathIcon : death);
    // `Die` waits and then calls back with `immediate` set, which ends in the branch above.
    Start(Die(DestroyIn));
}

Routine MiniMapIcon::Die(float seconds) {
    co_await Seconds(seconds);
    DestroyIcon(true);
}

void MiniMapIcon::HideText() {
    if (textAreaBackground) textAreaBackground->SetActive(false);
}

void MiniMapIcon::OnInteract(bool open) {
    // Two fades at once would both write the label's alpha.
    if (infoFade.IsRunning()) infoFade.Stop();
    infoFade = Start(InfoFade(!open));
}

Routine MiniMapIcon::InfoFade(bool fadeOut) {
    if (!fadeOut && textAreaBackground) textAreaBackground->SetActive(true);
    // At four times real time the fade takes a quarter of a second. The end is tested after the
    // alpha is written, so the last step sets exactly 0 or 1.
    for (float t = 0;; t += 4 * clocks::UnscaledDeltaTime()) {
        const float shown = std::min(t, 1.f);
        if (infoAlpha) infoAlpha->alpha = fadeOut ? 1 - shown : shown;
        if (t >= 1) break;
        co_await NextFrame();
    }
    if (fadeOut && textAreaBackground) textAreaBackground->SetActive(false);
}

// Masks.

void MiniMapMaskSwitch::ChangeMask(bool full) {
    if (Mask) Mask->sprite = full ? WorldMapMask : MiniMapMask;
    if (Background) {
        Background->sprite = full ? WorldMapBackGround : MiniMapBackGround;
        // The full map has square corners; the small one is round.
        Background->radius = full ? 0 : 9999;
    }
    for (const Ref<Object>& object : OnFullScreenDisable)
        if (object) object->SetActive(!full);
}

// The tap on a place's icon.

void MiniMapIcon::ShowText() {
    const auto handler = MinimapUIHandler::instance;
    // When a marker may not be set, the tap still shows the name but leaves the route alone.
    if (MiniMapVariables::CanSetmarker && handler && WorldPosition) {
        // The old route and marker are cleared before the new route starts.
        handler->StopNavigation();
        handler->SetMarker(false);
        handler->SetButtonStatus();
        MiniMapVariables::isIconPressed = true;
        MiniMapVariables::Destination = PlaceWord(infoKey);
        handler->DestroyMarker();
        handler->StartNavigation(WorldPosition.Get());
        handler->StartPlacing(WorldPosition->Position());
        Parameters shown{{"button_name", "position"}, {"city_name", CityWord(handler->washington)}};
        AddCar(shown, minimap::selectedCar(), false);
        std::swap(shown[3], shown[4]);
        shown.emplace_back("destination", MiniMapVariables::Destination);
        Report("display_minimap", std::move(shown));
    }
    // Moved behind all its siblings in the order, so that it is drawn over its neighbours while
    // its name shows.
    Self().SetSiblingIndex(static_cast<int>(Self().Parent() ? Self().Parent()->ChildCount() : 0));
    if (textAreaBackground) textAreaBackground->SetActive(true);
    // An earlier fade may have left the label transparent.
    if (infoAlpha) infoAlpha->alpha = 1;
    // Each tap asks for its own hiding: the earliest one still waiting hides the name.
    After(kTextShown, &MiniMapIcon::HideText);
}
