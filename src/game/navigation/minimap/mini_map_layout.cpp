#include "game/navigation/minimap/mini_map_layout.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/navigation/minimap/destination_reached_notification.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_picture.h"
#include "game/navigation/minimap/mini_map_pointer.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/navigation/minimap/minimap_city.h"
#include "game/navigation/minimap/minimap_layer.h"
#include "game/navigation/minimap/minimap_route_line.h"
#include "game/navigation/minimap/minimap_spawner.h"
#include "game/navigation/minimap/minimap_tutorial_manager.h"
#include "game/navigation/minimap/minimap_ui_handler.h"
#include "game/navigation/minimap/you_are_here_rotation.h"
#include "game/navigation/routing/dynamic_navigation_manager.h"
#include "game/theme/theme.h"
#include "world/town/city.h"

namespace {

using ui::Node;

/// The small map stands on the driving HUD's canvas scale, so that it keeps its place beside the HUD's buttons at
/// every screen shape: left of the column of ways out (respawn, garage, pause), clear of the top bar and of the road.
const Vec2 kHudScale{1000, 600};
constexpr float kMinimapSize = 140;  ///< Units across the small map's disc.
constexpr float kMinimapRim = 5;
constexpr float kMinimapDisc = kMinimapSize + 2 * kMinimapRim;
/// The disc's top right corner: a gap left of the respawn button (its middle 174.8 from the right, 58 across) and
/// below the top bar.
const Vec2 kMinimapCorner{-218, -43};
/// The first-time prompt's top right corner: under the disc, ending left of the camera buttons.
const Vec2 kLessonCorner{-150, kMinimapCorner.y - kMinimapDisc - 8};
constexpr float kLabelGap = 8;        ///< Units that two place names keep apart.
constexpr float kLabelBelow = -30;    ///< Units from a place's point to the middle of its name.
constexpr float kPlaceIconLift = 40;  ///< Units that a place's icon stands over its point on the full map.

/// A rectangle of the full map, by its middle and size in units, and the item that it belongs to.
struct Box {
    Vec2 at;
    Vec2 size;
    const MiniMapEntry* owner = nullptr;
};

/// A labelled place of a city that the full map offers as a destination, by the name of a lay-by or a site.
struct PlacePlan {
    const char* where;
    const char* key;
};

const std::vector<PlacePlan>& PlacesOf(bool washington) {
    static const std::vector<PlacePlan> la{
        {"Hillside School", "Places.HillsideSchool"}, {"Fire House", "Places.FireHouse"},
        {"Toll Plaza", "Places.TollPlaza"},           {"Harbour Bridge", "Places.HarbourBridge"},
        {"Ridge Tunnel", "Places.RidgeTunnel"},       {"Cannery Dock", "Places.CanneryDock"},
        {"Supermarket", "Places.Supermarket"},        {"Sports Ground", "Places.SportsGround"},
        {"Summit View", "Places.SummitView"},         {"Freight Yard", "Places.FreightYard"},
    };
    static const std::vector<PlacePlan> washingtonPlaces{
        {"Mall Lay-by", "Places.TheMall"},         {"Dome Lay-by", "Places.TheDome"},
        {"Riverside Lay-by", "Places.Riverside"},  {"Central Bridge", "Places.CentralBridge"},
        {"Harbor Street Lay-by", "Places.Harbor"}, {"Ninth Street Bridge", "Places.NinthStreetBridge"},
    };
    return washington ? washingtonPlaces : la;
}

void AddPlaces(Object& root, const RoadNetwork& roads, bool washington) {
    Object& places = root.AddChild("Places");
    for (const PlacePlan& plan : PlacesOf(washington)) {
        Vec3 at{0};
        if (const Lot* lot = roads.FindLot(plan.where)) {
            at = lot->centre.position;
        } else if (const Site* site = roads.FindSite(plan.where)) {
            at = roads.roads.at(site->road).centre.PointAt(site->Middle());
        } else {
            continue;
        }
        Object& place = places.AddChild(plan.key);
        place.SetPosition(at);
        MiniMapItem& item = place.Add<MiniMapItem>();
        item.kind = MapIconKind::Place;
        item.InfoItem = plan.key;
        item.buildingName = plan.key;
        item.BorderOffScreen = 16;
        item.OffScreenSize = 22;
        item.m_Effect = 1;
    }
}

/// Writes the names of the places under their icons on the full map, and "you are here" over the car.
class MapLabels : public Component {
public:
    Ref<MiniMapPicture> picture;
    Ref<Object> youAreHere;

    void LateUpdate() override {
        const auto map = MiniMapView::instance;
        if (!picture || !map) return;
        const Vec2 half = Self().Get<ui::Frame>()->LaidOutSize() / 2.f;
        // A label shows whole or not at all.
        auto inside = [&](Vec2 at, Vec2 size) {
            return std::abs(at.x) + size.x / 2 < half.x - 4 && std::abs(at.y) + size.y / 2 < half.y - 4;
        };
        // A label keeps clear of every icon but its own place's, of the destination's pin, of the car, of the labels
        // placed before it and of the full map's buttons and notes; where it would cover one it waits until the map is
        // moved or zoomed.
        std::vector<Box> icons;
        for (const Ref<MiniMapEntry>& item : map->miniMapItems) {
            if (!item || item->WantedSize() <= 0) continue;
            icons.push_back({item->IconAt(), Vec2(item->WantedSize()), item.Get()});
        }
        // Nor does one cover the destination's pin.
        const ui::Rect pin = picture->PinRect();
        if (!pin.IsEmpty()) icons.push_back({pin.Centre(), pin.Size()});
        std::vector<Box> placed;
        const std::vector<ui::Rect> chrome = map->ChromeIn(*Self().Get<ui::Frame>());
        // Nor the car, nor the note over it, which like the car's icon waits while a button or note would cover it.
        if (map->PlayerIconTransform && (!map->playerShown || map->playerShown->alpha > 0))
            icons.push_back({map->PlayerIconTransform->Position(), map->PlayerIconTransform->size});
        if (youAreHere && map->m_Target) {
            const Vec3 car = map->m_Target->Position();
            const Vec2 local = picture->ToLocal({car.x, car.z}) + Vec2(0, 40);
            ui::Frame& note = *youAreHere->Get<ui::Frame>();
            note.SetPosition(local);
            const bool hidden = MeetsAny(ui::Rect::Around(local, note.LaidOutSize()).Grown(kLabelGap / 2), chrome);
            youAreHere->Get<ui::Group>()->alpha = hidden ? 0.f : 1.f;
            if (youAreHere->IsActive() && !hidden) icons.push_back({local, note.LaidOutSize()});
        }
        auto clear = [&](const Box& label) {
            const ui::Rect own = ui::Rect::Around(label.at, label.size).Grown(kLabelGap / 2);
            if (MeetsAny(own, chrome)) return false;
            const auto overlaps = [&](const Box& other, float gap) {
                const Vec2 apart = (label.size + other.size) / 2.f + gap;
                return std::abs(other.at.x - label.at.x) < apart.x && std::abs(other.at.y - label.at.y) < apart.y;
            };
            for (const Box& icon : icons) {
                if (icon.owner != label.owner && overlaps(icon, 0)) return false;
            }
            return std::ranges::none_of(placed, [&](const Box& other) { return overlaps(other, kLabelGap); });
        };
        for (const Ref<MiniMapEntry>& item : map->miniMapItems) {
            if (!item || !item->IsPlace()) continue;
            Ref<Object>& label = labels[item.Get()];
            if (!label) {
                const Node words = theme::Caption(Node(Self()), item->label).OneLine().Tint(theme::kNavy).Outline(3);
                words.As<ui::Text>().outlineColor = kWhite.WithAlpha(0.9f);
                label = words;
            }
            // A name goes with its icon: where the icon waits, or is held at the border for a place beyond it, so
            // does the name. Under the destination's pin it stays, for the pin marks the place.
            if ((item->WantedSize() <= 0 && !item->underPin) || item->held) {
                label->SetActive(false);
                continue;
            }
            const Vec3 at = item->Self().Position();
            const Vec2 point = picture->ToLocal({at.x, at.z});
            const Vec2 size = label->Get<ui::Frame>()->LaidOutSize();
            // Under the place's point, else over its icon, else beside it on either hand.
            // A place under the destination's pin is named round the pin, which stands in for its icon.
            const float icon = item->underPin && !pin.IsEmpty() ? pin.Size().x : item->WantedSize();
            const float beside = icon / 2 + size.x / 2 + kLabelGap / 2;
            const Vec2 offsets[] = {
                {0, kLabelBelow},
                {0, kPlaceIconLift + icon / 2 + size.y / 2 + 2},
                {beside, kPlaceIconLift},
                {-beside, kPlaceIconLift},
            };
            std::optional<Box> spot;
            for (const Vec2& offset : offsets) {
                const Box candidate{point + offset, size, item.Get()};
                if (inside(candidate.at, size) && clear(candidate)) {
                    spot = candidate;
                    break;
                }
            }
            label->SetActive(spot.has_value());
            if (!spot) continue;
            placed.push_back(*spot);
            label->Get<ui::Frame>()->SetPosition(spot->at);
        }
    }

private:
    std::map<const MiniMapEntry*, Ref<Object>> labels;
};

std::shared_ptr<const RoadGraph> GraphOf(const City& city) {
    static std::map<std::string, std::shared_ptr<const RoadGraph>> graphs;
    auto& graph = graphs[city.Name()];
    if (!graph) graph = RoadGraph::FromNetwork(city.Roads());
    return graph;
}

constexpr Color kBeyond = Color::Hex(0x74c0ec);  ///< Whatever lies past the picture is sea.
constexpr float kPlayerIcon = 34;                ///< Units, tip to tail.
constexpr float kCallSeconds = 8;                ///< How long the small map calls before the lesson may give up.

/// The rig above the car and its camera, which sees the minimap layer alone.
void BuildRig(Object& root, MiniMapView& view) {
    Object& rig = root.AddChild("MapRig", {0, MiniMapView::kRigHeight, 0}, {90, 0, 0});
    Object& eye = rig.AddChild("MiniMapCamera", {0, 0, -MiniMapView::kSmallDistance});
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = MiniMapView::kFieldOfView;
    camera.nearPlane = 1;
    camera.farPlane = 1000;  // Beyond the full map's 300 metres down to the plane, and the small map's 550.
    camera.background = Camera::Background::Solid;
    camera.backgroundColor = kBeyond;
    camera.shadows = false;
    camera.order = -10;
    // The map reads the same by day and by night, without fog.
    Environment flat;
    flat.fogDensity = 0;
    flat.night = 0;
    camera.environment = flat;
    view.rig = rig;
    view.miniMapCamera = camera;
    view.MiniMapLayer = minimap::Layer();
    Object& line = root.AddChild("Arrows_minimap Line");
    line.Add<MinimapRouteLine>().map = view;
    line.SetLayer(view.MiniMapLayer, true);
}

/// The car on the map: an arrow, with a pulse that the full map switches on.
void BuildPlayerIcon(Node icons, MiniMapView& view) {
    const Node player = ui::Picture(icons, "player", "ui/minimap/player").Size(kPlayerIcon);
    view.PlayerIcon = Ref<ui::Image>(&player.As<ui::Image>());
    view.playerShown = Ref<ui::Group>(&player->Add<ui::Group>());
    view.PlayerIconSprite = "ui/minimap/player";
    const Node pulse = ui::Box(player, "pulse").Fill();
    const Node halo = ui::Shape(pulse, "halo", theme::kAmber.WithAlpha(0)).Size(kPlayerIcon * 1.4f).Round();
    Animator& animator = pulse->Add<Animator>();
    animator.useUnscaledTime = true;
    animator.AddState("Pulse", 1.2f)
        .Scale(halo, {{0, Vec3(0.6f)}, {1.2f, Vec3(1.6f)}})
        .Track({{0, 0}, {0.15f, 0.45f}, {1.2f, 0}},
               [image = Ref<ui::Image>(&halo.As<ui::Image>())](float alpha) {
                   if (image) image->color = theme::kAmber.WithAlpha(alpha);
               })
        .Loop();
    animator.SetEnabled(false);
}

void BuildSmallMap(Node canvas, MiniMapView& view, MinimapUIHandler& handler) {
    Object& canvasObject = canvas.As<ui::Canvas>().Self();
    handler.minimapCanvasGroup = Ref<ui::Group>(&canvasObject.Add<ui::Group>());
    view.shownGroup = handler.minimapCanvasGroup;
    view.m_Canvas = Ref<ui::Canvas>(&canvas.As<ui::Canvas>());
    // Tablets keep this disc as phones have it: an 85-unit frame cannot hold the 140-unit picture and its rim, and
    // a corner 214 units up from the top right lies above the screen.
    const Node disc = ui::Shape(canvas, "minimap", theme::kNavy)
                          .At(ui::kTopRight, kMinimapCorner)
                          .Size(kMinimapDisc)
                          .Round()
                          .Rim(kWhite, 3)
                          .Shadow(18);
    view.MiniMapUIRoot = disc->Get<ui::Frame>();
    view.RootAlpha = Ref<ui::Group>(&disc->Add<ui::Group>());
    MiniMapMaskSwitch& mask = disc->Add<MiniMapMaskSwitch>();
    mask.Background = Ref<ui::Image>(disc->Get<ui::Image>());
    view.MaskHelper = mask;
    handler.tapButton = disc;
    MiniMapPicture& picture = Node(ui::Box(disc, "map")).Size(kMinimapSize)->Add<MiniMapPicture>();
    picture.MiniMap = view;
    view.smallPicture = picture;
    mask.MaskIconRoot = Node(ui::Box(Node(picture.Self()), "circle_areas")).Fill()->Get<ui::Frame>();
    const Node icons = ui::Box(Node(picture.Self()), "icons").Fill();
    view.IconsParent = icons->Get<ui::Frame>();
    BuildPlayerIcon(icons, view);
}

/// The call for attention of the small map: an amber ring that swells, the prompt beside it, and the timer that gives
/// the lesson up when the player does not react.
void BuildAttention(Node canvas, MinimapTutorialManager& lesson) {
    const Node disc = Node(canvas).Find("minimap");
    const Node ring = ui::Shape(disc, "attention", kClear).Fill().Round().Rim(theme::kAmber, 5);
    ring->SetActive(false);
    const Node call = ui::Box(disc, "attention_call").Fill();
    DistableMinimapFTUE& giveUp = call->Add<DistableMinimapFTUE>();
    lesson.minimapAnimEventScript = giveUp;
    Animator& animator = call->Add<Animator>();
    animator.useUnscaledTime = true;
    const Ref<Object> ringRef = ring, prompt = lesson.tapObject, dim = lesson.overlay1;
    auto ended = [ringRef, prompt, dim](Animator& self) {
        if (!MinimapTutorialManager::Done()) return;
        for (const Ref<Object>& object : {ringRef, prompt, dim})
            if (object) object->SetActive(false);
        self.SetEnabled(false);
    };
    // The ring swells while the map calls; a player who has not looked after a while is let be.
    auto swell = [ringRef](float t) {
        if (ringRef) ringRef->SetLocalScale(Vec3(1 + 0.07f * (1 - std::cos(t * 2 * 3.14159265f / 1.1f))));
    };
    animator.AddState("Call", kCallSeconds)
        .OnEnter([ringRef, prompt, dim](Animator&) {
            for (const Ref<Object>& object : {ringRef, prompt, dim})
                if (object) object->SetActive(true);
        })
        .Track({{0, 0}, {kCallSeconds, kCallSeconds}}, swell)
        .Event(kCallSeconds,
               [giveUp = Ref<DistableMinimapFTUE>(&giveUp)] {
                   if (giveUp) giveUp->DisableFTUE();
               })
        .OnUpdate(ended)
        .Then("Wait");
    animator.AddState("Wait", 1.1f).Track({{0, 0}, {1.1f, 1.1f}}, swell).OnUpdate(ended).Loop();
    animator.SetEnabled(false);
    lesson.minimapAnimator = animator;
    lesson.tutorialObjects.push_back(ring);
}

/// The first-time lesson: a prompt beside the small map, then on the full map the you-are-here step, the hand that
/// shows where to mark, and the hand at the start button.
void BuildLesson(Node canvas, Node fullMap, MinimapUIHandler& handler, MinimapTutorialManager& lesson) {
    const Node dim = ui::Shape(canvas, "minimap_spotlight", kClear).Fill();
    dim->SetSiblingIndex(0);
    dim.As<ui::Image>().color = theme::kNavy.WithAlpha(0.0f);
    lesson.overlay1 = dim;
    const Node tap =
        theme::Glass(canvas, "minimap_lesson").At(ui::kTopRight, kLessonCorner).Row(theme::kTight, {theme::kTight, 4});
    theme::Icon(tap, "hand", 26).Tint(theme::kAmber).Pulsing();
    theme::Caption(tap, Tr("Minimap.Onboarding.Open")).OneLine();
    lesson.tapObject = tap;
    BuildAttention(canvas, lesson);

    // Step two: the full map opens dimmed on the car; a tap anywhere goes on.
    const Node here = ui::Shape(fullMap, "lesson_here", theme::kNavy.WithAlpha(0.45f)).Fill();
    here->SetSiblingIndex(Node(fullMap).Find("labels")->SiblingIndex() + 1);
    Node(here).OnClick({lesson, &MinimapTutorialManager::EnableMinimapOnboarding_thirdStep});
    const Node go = theme::Glass(here, "lesson_here_words")
                        .At(ui::kCentre, {0, -120})
                        .Row(theme::kTight, {theme::kGap, theme::kTight});
    theme::Label(go, Tr("Minimap.Onboarding.Here")).OneLine();
    lesson.overlay2 = here;
    lesson.markDestinationHand =
        Node(theme::Icon(here, "up", 48)).At(ui::kCentre, {0, -60}).Tint(theme::kAmber).Pulsing(1.15f);

    // Step three: a light veil that lets taps through, and the hand where to mark.
    const Node veil = ui::Shape(fullMap, "lesson_mark", theme::kNavy.WithAlpha(0.18f)).Fill();
    veil.As<ui::Image>().blocksTouches = false;
    veil->SetSiblingIndex(here->SiblingIndex() + 1);
    const Node mark = theme::Glass(veil, "lesson_mark_words")
                          .At(ui::kBottom, {0, 96})
                          .Row(theme::kTight, {theme::kGap, theme::kTight});
    theme::Label(mark, Tr("Minimap.Onboarding.Mark")).OneLine();
    lesson.overlay3 = veil;
    lesson.markerTutorialHand =
        Node(theme::Icon(fullMap, "hand", 64)).At(ui::kCentre, {70, -70}).Tint(theme::kAmber).Pulsing(1.15f);

    // Step four: the hand at the start button.
    const Node drive = ui::Column(fullMap, 4).At(ui::kBottom, {104, 92});
    const Node cue = theme::Glass(drive, "drive_lesson").Row(theme::kTight, {theme::kGap, theme::kTight});
    theme::Label(cue, Tr("Minimap.Onboarding.Drive")).OneLine();
    theme::Icon(drive, "down", 40).Tint(theme::kAmber).Pulsing(1.15f);
    lesson.startDrivingHand = drive;
    // The lesson's words and hands are notes of the full map too, while their step shows them.
    for (const Node part : {go, Node(*lesson.markDestinationHand), mark, Node(*lesson.markerTutorialHand), drive})
        handler.miniMap->fullMapChrome.emplace_back(part->Get<ui::Frame>());
    lesson.tutorialObjects.insert(lesson.tutorialObjects.end(),
                                  {lesson.overlay1, lesson.overlay2, lesson.overlay3, lesson.tapObject,
                                   lesson.markDestinationHand, lesson.markerTutorialHand, lesson.startDrivingHand});
}

void BuildFullMap(Node root, MiniMapView& view, MinimapUIHandler& handler, MinimapTutorialManager& lesson) {
    const Node screen = theme::Screen(root, "FullMap", theme::kOverlayOrder);
    handler.fullMapScreen = screen;
    MiniMapPicture& picture = Node(ui::Box(screen, "full_map")).Fill()->Add<MiniMapPicture>();
    picture.MiniMap = view;
    picture.full = true;
    picture.round = false;
    view.fullPicture = picture;
    MapLabels& labels = Node(ui::Box(screen, "labels")).Fill()->Add<MapLabels>();
    labels.picture = picture;
    const Node here = theme::Glass(Node(labels.Self()), "you_are_here").Row(theme::kTight, {theme::kTight, 4});
    theme::Caption(here, Tr("Minimap.YouAreHere")).OneLine();
    here->Add<ui::Group>();
    here->Add<YouAreHereRotation>();
    labels.youAreHere = here;
    lesson.youAreHereText = here;

    // Shown once the first-time lesson is over: the city's name, the zoom and the way to the events.
    const Node toggles = ui::Box(screen, "map_toggles").Fill();
    handler.mapTogglePanel = toggles;
    const Node title = theme::Glass(toggles, "map_title")
                           .At(ui::kTopLeft, {theme::kMargin, -theme::kMargin})
                           .Row(theme::kTight, {theme::kGap, theme::kTight});
    theme::Icon(title, "map", 28).Tint(theme::kAmber);
    handler.waterMarkText = Ref<ui::Text>(&theme::Title(title, "").OneLine().As<ui::Text>());
    const Node side = ui::Column(toggles, theme::kTight).At(ui::kRight, {-theme::kMargin, 0});
    theme::IconButton(side, "zoom_in", "plus", {handler, &MinimapUIHandler::ZoomIn});
    theme::IconButton(side, "zoom_out", "minus", {handler, &MinimapUIHandler::ZoomOut});
    handler.eventListButton =
        theme::IconButton(side, "map_events", "list", {handler, &MinimapUIHandler::EventButtonClick});

    handler.closeButton = theme::IconButton(screen, "close", "close", {handler, &MinimapUIHandler::CloseFullScreenMap})
                              .At(ui::kTopRight, {-theme::kMargin, -theme::kMargin});

    const Node hint = theme::Glass(screen, "place_marker")
                          .At(ui::kBottom, {0, theme::kMargin})
                          .Row(theme::kTight, {theme::kGap, theme::kTight});
    theme::Icon(hint, "pin", 28).Tint(theme::kAmber);
    theme::Label(hint, Tr("Minimap.MarkDestination")).OneLine();
    handler.placeMarker = hint;

    const Node actions = ui::Row(screen, theme::kGap).At(ui::kBottom, {0, theme::kMargin});
    lesson.buttonsObject = actions;
    lesson.clearButton = theme::Secondary(actions, "clear", Tr("Minimap.Clear"),
                                          {handler, [&handler] { handler.RemoveMarker(true); }}, "trash");
    lesson.startdriveButton =
        theme::Primary(actions, "start_driving", Tr("Minimap.StartDriving"),
                       {lesson, &MinimapTutorialManager::EnableMinimapOnboarding_fifthStep}, "play");
    for (const Node part :
         {title, side, Node(*handler.closeButton), hint, Node(*lesson.clearButton), Node(*lesson.startdriveButton)})
        view.fullMapChrome.emplace_back(part->Get<ui::Frame>());
    screen->SetActive(false);
}

void BuildArrivalNotice(Node canvas) {
    DestinationReachedNotification& notice = canvas->Add<DestinationReachedNotification>();
    const Node panel = theme::Panel(canvas, "destination_reached")
                           .At(ui::kTop, {0, -24})
                           .Row(theme::kGap, {theme::kMargin, theme::kGap})
                           .PopIn();
    theme::Icon(panel, "flag", 40).Tint(theme::kGreen);
    notice.reachText = Ref<ui::Text>(&theme::Heading(panel, "").OneLine().As<ui::Text>());
    notice.notificationPanel = panel;
    panel->SetActive(false);
}

/// The icon of an in-world marker: not a place to drive to, a little smaller on the map's border.
void BuildMarkerIcon(Object& root, MapIconKind kind) {
    MiniMapEntry& item = root.Add<MiniMapEntry>();
    item.kind = kind;
    item.isInteractable = false;
    item.Size = 24;
    item.OffScreenSize = 20;
    item.BorderOffScreen = 14;
    item.m_Effect = 1;
}

void RegisterMarkerIcons() {
    static const std::pair<const char*, MapIconKind> kinds[] = {
        {MinimapUIHandler::kPassengerPoint, MapIconKind::Passenger},
        {MinimapUIHandler::kSpeedControlPointer, MapIconKind::SpeedControl},
        {MinimapUIHandler::kValetParkingPointer, MapIconKind::Valet},
        {MinimapUIHandler::kPropertyPointer, MapIconKind::Property},
        {MinimapUIHandler::kStuntPointer, MapIconKind::Stunt},
        {MinimapUIHandler::kTestDrivePointer, MapIconKind::TestDrive},
    };
    for (const auto& [path, kind] : kinds)
        if (!HasTemplate(path)) RegisterTemplate(path, [kind](Object& root) { BuildMarkerIcon(root, kind); });
}

/// The minimap's object: the map and its rig, its screens and the controller, made once a city by the spawner.
void BuildMinimapTemplate(Object& root) {
    MiniMapView& view = root.Add<MiniMapView>();
    root.Add<MiniMapSettings>();
    view.playerColor = theme::kAmber;
    view.UpdateRate = 1;
    view.useCompassRotation = true;
    view.CompassSize = kMinimapSize - 20;
    view.ShowAreaGrid = false;
    view.ShowLevelName = view.ShowPanelInfo = false;
    view.IconMultiplier = 0.75f;
    view.MapPointerPrefab = kPointerTemplate;
    BuildRig(root, view);
    MinimapUIHandler& handler = root.AddChild("MinimapUIHandler").Add<MinimapUIHandler>();
    handler.miniMap = view;
    handler.layerMask = ~minimap::LayerMask();
    MinimapTutorialManager& lesson = handler.Self().Add<MinimapTutorialManager>();
    const Node canvas = theme::Screen(root, "Minimap", theme::kHudOrder + 1);
    canvas.As<ui::Canvas>().referenceSize = kHudScale;
    BuildSmallMap(canvas, view, handler);
    BuildArrivalNotice(theme::Screen(root, "MinimapNotices", theme::kHudOrder + 2));
    BuildFullMap(root, view, handler, lesson);
    BuildLesson(canvas, Node(*handler.fullMapScreen), handler, lesson);
}

}  // namespace

Object* AddMapIcon(Object& marker, MapIconKind kind) {
    const auto handler = MinimapUIHandler::instance;
    if (!handler) return nullptr;
    RegisterMarkerIcons();
    Object* icon = Instantiate(handler->IconTemplateOf(kind), &marker);
    if (icon) icon->name = "minimap_icon";
    return icon;
}

void RegisterMinimapTemplate() {
    RegisterMiniMapIconTemplate();
    RegisterPointerTemplate();
    RegisterMarkerIcons();
    if (!HasTemplate(MinimapSpawner::kTemplate)) RegisterTemplate(MinimapSpawner::kTemplate, BuildMinimapTemplate);
}

void BuildMinimapScene(Object& root, const std::string& cityName, bool washington) {
    const City& city = HoldCity(root, cityName);

    RoadGraphPathFinder& finder = root.AddChild("RoadGraph").Add<RoadGraphPathFinder>();
    finder.graph = GraphOf(city);
    root.AddChild("DynamicNavigationManager").Add<DynamicNavigationManager>();
    minimap::BuildMinimapRoads(root, city);
    AddPlaces(root, city.Roads(), washington);

    MinimapSpawner& spawner = root.AddChild("MinimapSpawner").Add<MinimapSpawner>();
    spawner.city = &city;
    spawner.washington = washington;
}
