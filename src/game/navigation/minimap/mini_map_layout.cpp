#include <map>

#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/node.h"
#include "game/navigation/minimap/map_texture.h"
#include "game/navigation/minimap/mini_map_view.h"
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
constexpr float kLabelWidth = 150, kLabelHeight = 22;  ///< Units that two place names keep apart.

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
        MiniMapEntry& item = place.Add<MiniMapEntry>();
        item.kind = MapIconKind::Place;
        item.InfoItem = plan.key;
    }
}

/// Writes the names of the places under their icons on the full map, and "you are here" over the car.
class MapLabels : public Component {
public:
    Ref<MapPicture> picture;
    Ref<Object> youAreHere;

    void LateUpdate() override {
        const auto map = MiniMapView::instance;
        if (!picture || !map) return;
        const Vec2 half = Self().Get<ui::Frame>()->LaidOutSize() / 2.f;
        auto inside = [&](Vec2 at) { return std::abs(at.x) < half.x - 40 && std::abs(at.y) < half.y - 20; };
        // A label that would cover one already placed waits until the map is zoomed in.
        std::vector<Vec2> placed;
        auto clear = [&](Vec2 at) {
            for (const Vec2& other : placed)
                if (std::abs(other.x - at.x) < kLabelWidth && std::abs(other.y - at.y) < kLabelHeight) return false;
            placed.push_back(at);
            return true;
        };
        for (const Ref<MiniMapEntry>& item : map->miniMapItems) {
            if (!item || !item->IsPlace()) continue;
            Ref<Object>& label = labels[item.Get()];
            if (!label) {
                const Node words = theme::Caption(Node(Self()), item->label).OneLine().Tint(theme::kNavy).Outline(3);
                words.As<ui::Text>().outlineColor = kWhite.WithAlpha(0.9f);
                label = words;
            }
            const Vec3 at = item->Self().Position();
            const Vec2 local = picture->ToLocal({at.x, at.z}) + Vec2(0, -30);
            label->SetActive(inside(local) && clear(local));
            label->Get<ui::Frame>()->SetPosition(local);
        }
        if (youAreHere && map->m_Target) {
            const Vec3 car = map->m_Target->Position();
            const Vec2 local = picture->ToLocal({car.x, car.z}) + Vec2(0, 40);
            youAreHere->Get<ui::Frame>()->SetPosition(local);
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

void BuildSmallMap(Node canvas, MiniMapView& view, MinimapUIHandler& handler) {
    const Node disc = ui::Shape(canvas, "minimap", theme::kNavy)
                          .At(ui::kTopRight, kMinimapCorner)
                          .Size(kMinimapDisc)
                          .Round()
                          .Rim(kWhite, 3)
                          .Shadow(18);
    MapPicture& picture = Node(ui::Box(disc, "map")).Size(kMinimapSize)->Add<MapPicture>();
    picture.map = view;
    handler.minimapGroup = canvas;
}

/// The first-time lesson: a prompt beside the small map, a hand on the full map, a hand at the start button.
void BuildLesson(Node canvas, Node fullMap, MinimapUIHandler& handler) {
    MinimapTutorialManager& lesson = handler.Self().Add<MinimapTutorialManager>();
    const Node tap =
        theme::Glass(canvas, "minimap_lesson").At(ui::kTopRight, kLessonCorner).Row(theme::kTight, {theme::kTight, 4});
    theme::Icon(tap, "hand", 26).Tint(theme::kAmber).Pulsing();
    theme::Caption(tap, Tr("Minimap.Onboarding.Open")).OneLine();
    lesson.tapObject = tap;
    lesson.markerTutorialHand =
        Node(theme::Icon(fullMap, "hand", 64)).At(ui::kCentre, {70, -70}).Tint(theme::kAmber).Pulsing(1.15f);
    const Node drive = ui::Column(fullMap, 4).At(ui::kBottom, {104, 92});
    const Node cue = theme::Glass(drive, "drive_lesson").Row(theme::kTight, {theme::kGap, theme::kTight});
    theme::Label(cue, Tr("Minimap.Onboarding.Drive")).OneLine();
    theme::Icon(drive, "down", 40).Tint(theme::kAmber).Pulsing(1.15f);
    lesson.startDrivingHand = drive;
}

void BuildFullMap(Node root, MiniMapView& view, MinimapUIHandler& handler) {
    const Node screen = theme::Screen(root, "FullMap", theme::kOverlayOrder);
    handler.fullMapScreen = screen;
    MapPicture& picture = Node(ui::Box(screen, "full_map")).Fill()->Add<MapPicture>();
    picture.map = view;
    picture.full = true;
    picture.round = false;
    MapLabels& labels = Node(ui::Box(screen, "labels")).Fill()->Add<MapLabels>();
    labels.picture = picture;
    const Node here = theme::Glass(Node(labels.Self()), "you_are_here").Row(theme::kTight, {theme::kTight, 4});
    theme::Caption(here, Tr("Minimap.YouAreHere")).OneLine();
    labels.youAreHere = here;
    handler.youAreHereText = here;

    const Node title = theme::Glass(screen, "map_title")
                           .At(ui::kTopLeft, {theme::kMargin, -theme::kMargin})
                           .Row(theme::kTight, {theme::kGap, theme::kTight});
    theme::Icon(title, "map", 28).Tint(theme::kAmber);
    handler.waterMarkText = Ref<ui::Text>(&theme::Title(title, "").OneLine().As<ui::Text>());

    theme::IconButton(screen, "close", "close", {handler, &MinimapUIHandler::CloseFullScreenMap})
        .At(ui::kTopRight, {-theme::kMargin, -theme::kMargin});
    const Node zoom = ui::Column(screen, theme::kTight).At(ui::kRight, {-theme::kMargin, 0});
    theme::IconButton(zoom, "zoom_in", "plus", {handler, &MinimapUIHandler::ZoomIn});
    theme::IconButton(zoom, "zoom_out", "minus", {handler, &MinimapUIHandler::ZoomOut});

    const Node hint = theme::Glass(screen, "place_marker")
                          .At(ui::kBottom, {0, theme::kMargin})
                          .Row(theme::kTight, {theme::kGap, theme::kTight});
    theme::Icon(hint, "pin", 28).Tint(theme::kAmber);
    theme::Label(hint, Tr("Minimap.MarkDestination")).OneLine();
    handler.placeMarker = hint;

    const Node actions = ui::Row(screen, theme::kGap).At(ui::kBottom, {0, theme::kMargin});
    handler.clearButton = theme::Secondary(actions, "clear", Tr("Minimap.Clear"),
                                           {handler, [&handler] { handler.RemoveMarker(true); }}, "trash");
    handler.startdriveButton =
        theme::Primary(actions, "start_driving", Tr("Minimap.StartDriving"),
                       {handler, [&handler] { handler.CloseFullScreen("start_driving"); }}, "play");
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

}  // namespace

void BuildMinimapScene(Object& root, const std::string& cityName, bool washington) {
    const City& city = HoldCity(root, cityName);

    RoadGraphPathFinder& finder = root.AddChild("RoadGraph").Add<RoadGraphPathFinder>();
    finder.graph = GraphOf(city);
    root.AddChild("DynamicNavigationManager").Add<DynamicNavigationManager>();

    MiniMapView& view = root.AddChild("MiniMap2D[Ingame]").Add<MiniMapView>();
    view.city = &city;
    view.picture = &MapPictureOf(city);
    view.fullHalfHeight = washington ? 1000 : 700;
    AddPlaces(root, city.Roads(), washington);

    MinimapUIHandler& handler = root.AddChild("MinimapUIHandler").Add<MinimapUIHandler>();
    handler.washington = washington;
    const Node canvas = theme::Screen(root, "Minimap", theme::kHudOrder + 1);
    canvas.As<ui::Canvas>().referenceSize = kHudScale;
    BuildSmallMap(canvas, view, handler);
    BuildArrivalNotice(theme::Screen(root, "MinimapNotices", theme::kHudOrder + 2));
    BuildFullMap(root, view, handler);
    BuildLesson(canvas, Node(*handler.fullMapScreen), handler);
}
