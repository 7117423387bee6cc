#include "game/freedrive/testdrive/test_drive_layout.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/localisation.h"
#include "engine/text/world_text.h"
#include "engine/ui/frame.h"
#include "engine/ui/graphics.h"
#include "game/content/car_paths.h"
#include "game/core/constants/scene_names.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/freedrive/parking/marker_layout.h"
#include "game/freedrive/scenes/city_markers.h"
#include "game/freedrive/testdrive/ow_test_drive_view.h"
#include "game/freedrive/testdrive/test_drive_marker.h"
#include "game/freedrive/testdrive/test_drive_ui_manager.h"
#include "game/navigation/minimap/mini_map_icons.h"
#include "game/theme/theme.h"
#include "game/upsell/upsell_stage.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

using ui::Node;

namespace {

using marker_layout::Glowing;
using marker_layout::kBay;

constexpr Color kTeal = Color::Hex(0x17c9b6);  ///< The test drives' own colour, unlike any other marker's.
constexpr int kCards = 3;

// Metres.
constexpr float kLine = 0.18f;
constexpr float kSignHeight = 2.6f;
constexpr Vec2 kBoard{3.4f, 2.4f};    ///< Across, then up.
constexpr float kIconHeight = 4.2f;   ///< Of the floating icon over the bay.
constexpr float kIconRadius = 1.15f;  ///< Of its disc.

/// The words of the sign, one of which each marker shows.
constexpr const char* kLabels[] = {"Garage.TestDrive.Tag", "TestDriveIt.Text", "LetsDrive.Text"};

MeshRenderer& AddGlow(Object& object, MeshBuilder& mesh) {
    MeshRenderer& renderer = AddMesh(object, mesh.Build(), Glowing());
    renderer.castsShadows = false;
    renderer.drawDistance = 300;
    return renderer;
}

/// A car seen from its side, in the YZ plane around the origin, `scale` metres long.
void CarShape(MeshBuilder& mesh, float scale, float depth) {
    const float s = scale / 1.2f;
    mesh.Box({0, 0.02f * s, 0}, {depth, 0.26f * s, 1.2f * s});
    mesh.Box({0, 0.26f * s, -0.06f * s}, {depth, 0.24f * s, 0.62f * s});
    for (float z : {-0.38f * s, 0.38f * s})
        mesh.Cylinder({-depth * 0.7f, -0.12f * s, z}, {depth * 0.7f, -0.12f * s, z}, 0.15f * s, 0.15f * s, 16);
}

/// A steering wheel facing X, around the origin, `radius` metres across to its rim.
void WheelShape(MeshBuilder& mesh, float radius, float depth) {
    const float rim = radius * 0.15f;
    {
        MeshBuilder::Scope facing = mesh.Push({0, 0, 0}, {0, 0, 90});
        mesh.Torus({0, 0, 0}, radius - rim, rim, 28, 8);
    }
    mesh.Cylinder({-depth * 0.7f, 0, 0}, {depth * 0.7f, 0, 0}, radius * 0.26f, radius * 0.26f, 16);
    for (float angle : {90.f, -90.f, 180.f}) {
        MeshBuilder::Scope spoke = mesh.Push({0, 0, 0}, {angle, 0, 0});
        mesh.Box({0, radius * 0.45f, 0}, {depth, radius * 0.6f, rim * 1.4f});
    }
}

/// A soft teal glow around the floating icon, so that the bay is found from down the road.
void AddHalo(Object& holder, float radius) {
    MeshBuilder halo;
    constexpr int kRings = 4;
    for (int ring = 0; ring < kRings; ++ring) {
        const float strength = 0.16f * (1 - static_cast<float>(ring) / kRings);
        halo.color = Color(kTeal.r * strength, kTeal.g * strength, kTeal.b * strength, 1);
        const float r = radius * (1.25f + 0.28f * static_cast<float>(ring));
        halo.Cylinder({0.02f, 0, 0}, {-0.02f, 0, 0}, r, r, 32);
    }
    MeshRenderer& glow = AddMesh(holder.AddChild("Halo"), halo.Build(), marker_layout::Light());
    glow.castsShadows = false;
    glow.drawDistance = 300;
}

/// An icon on a teal disc in a white rim, facing X both ways.
void AddIconDisc(Object& holder, bool wheel, float radius) {
    MeshBuilder mesh;
    mesh.glow = 0.8f;
    mesh.color = kWhite;
    mesh.Cylinder({0.05f, 0, 0}, {-0.05f, 0, 0}, radius + 0.08f, radius + 0.08f, 32);
    mesh.color = kTeal;
    mesh.Cylinder({0.07f, 0, 0}, {-0.07f, 0, 0}, radius, radius, 32);
    mesh.color = kWhite;
    if (wheel) {
        WheelShape(mesh, radius * 0.72f, 0.2f);
    } else {
        CarShape(mesh, radius * 1.45f, 0.2f);
    }
    AddGlow(holder, mesh);
}

/// Bobs, and turns slowly, so that the icon reads from every side and as something to reach.
void AddSpin(Object& icon, Object& turning) {
    Animator& animator = icon.Add<Animator>();
    const Vec3 at = icon.LocalPosition();
    animator.AddState("Bob", 4).Position(icon, Curve<Vec3>({{0, at}, {2, at + kUp * 0.3f}, {4, at}})).Loop();
    UpsellTurntable& turntable = turning.Add<UpsellTurntable>();
    turntable.degreesPerSecond = 60;
    turntable.yaw = 0;
}

/// The body of a marker: its bay painted on the road, a floating icon over it and a sign at the kerb with the
/// same icon over one of the labels.
Object& AddBody(TestDriveMarker& marker) {
    Object& body = marker.Self().AddChild("markerrenderer");
    MeshBuilder bay;
    bay.glow = 0.75f;
    bay.color = kTeal;
    marker_layout::AddBayOutline(bay, kLine);
    const float x = kBay.x / 2, z = kBay.y / 2, lift = 0.05f;
    bay.glow = 0.35f;
    // Chevrons along the bay, pointing the lane's way.
    for (float along = -x + 1; along < x - 0.6f; along += 1.1f) {
        bay.Ribbon({{along + 0.45f, lift, -z + 0.45f}, {along, lift, 0}, {along + 0.45f, lift, z - 0.45f}}, 0.12f);
    }
    AddGlow(body.AddChild("Bay"), bay);
    marker_layout::AddLightColumn(body, kTeal, 6, 1.5f, 0.34f);

    // The floating icons, one shown: 0 a car, 1 a steering wheel.
    for (bool wheel : {false, true}) {
        Object& icon = body.AddChild(wheel ? "IconWheel" : "IconCar", kUp * kIconHeight);
        Object& disc = icon.AddChild("Disc");
        AddIconDisc(disc, wheel, kIconRadius);
        AddHalo(disc, kIconRadius);
        AddSpin(icon, disc);
        marker.carIcons.emplace_back(icon);
    }

    Object& sign = body.AddChild("Sign", kForward * (z + 0.6f));
    MeshBuilder post;
    post.color = Color::Hex(0x2b2f38);
    for (float side : {-1.f, 1.f})
        post.Cylinder({0, 0, side * kBoard.x * 0.4f}, {0, kSignHeight, side * kBoard.x * 0.4f}, 0.06f, 0.06f, 8);
    post.glow = 0.6f;
    post.color = kWhite;
    post.color = kTeal;
    post.Box({0, kSignHeight + kBoard.y / 2 - 0.3f, 0}, {0.1f, kBoard.y + 0.16f, kBoard.x + 0.16f});
    post.glow = 0.3f;
    post.color = theme::kNavy;
    post.Box({0, kSignHeight + kBoard.y / 2 - 0.3f, 0}, {0.14f, kBoard.y, kBoard.x});
    MeshRenderer& board = AddMesh(sign, post.Build(), Glowing());
    board.drawDistance = 300;
    Object& badge = sign.AddChild("Badge", {0, kSignHeight + kBoard.y - 1.02f, 0});
    AddIconDisc(badge, false, 0.62f);

    // Each label reads from both ways along the lane.
    for (const char* key : kLabels) {
        Object& label = sign.AddChild("Label", {0, kSignHeight + 0.02f, 0});
        for (float side : {-1.f, 1.f}) {
            Object& face = label.AddChild("Face", {side * 0.09f, 0, 0}, {0, side < 0 ? 90.f : -90.f, 0});
            WorldText& words = face.Add<WorldText>();
            words.text = text::Upper(Tr(key));
            words.size = 0.46f;
            words.color = kWhite;
            words.drawDistance = 120;
            marker.labelWords.push_back({words, key});
        }
        marker.lableTextRenders.emplace_back(label);
    }
    return body;
}

void AddMarker(Object& parent, const TestDriveMarkerPlan& plan, const RoadNetwork& roads) {
    PathPose pose;
    if (!marker_layout::PoseInLot(roads, plan.lot, plan.along, pose)) {
        LogError("Test drives: no lay-by named " + plan.lot);
        return;
    }
    MainParkerPoint& parker = marker_layout::AddMarker(parent, "TestDrive " + plan.lot, pose);
    TestDriveMarker& marker = parker.Self().Add<TestDriveMarker>();
    Object& body = AddBody(marker);
    // Under the body, so that a hidden marker cannot be parked in.
    marker_layout::AddParkerPoints(parker, body);
    // The car to try takes the place of the parked one, in the bay and the lane's way.
    Object& spawn = parker.Self().AddChild("CarSpawn");
    spawn.SetPose({pose.position, LookRotation(pose.forward)});
    parker.spawnPint = spawn;
    marker.markerrenderer = body;
    body.SetActive(false);
    // The town posts its parking sign a taper's length and a metre before the lay-by opens.
    const Lot& lot = *roads.FindLot(plan.lot);
    const float reach = std::abs(lot.to - lot.from) / 2 + Lot::kTaper + 1;
    marker.townParkingSign = lot.centre.position - lot.centre.forward * reach;
}

OWTestDriveView& AddCard(Node row, TestDriveUIManager& manager, int number) {
    const std::string suffix = std::to_string(number);
    const Node card = theme::Card(row, "card_" + suffix).Width(340).Column(theme::kTight, theme::kGap);
    OWTestDriveView& view = card->Add<OWTestDriveView>();
    const Node stage = theme::Well(card, "stage").Size(308, 174);
    view.loadingImg = theme::Spinner(stage, 48).At(ui::kCentre);
    const Node picture = ui::Picture(stage, "car", "").Size(300, 169).At(ui::kCentre);
    view.carImage = &picture.As<ui::Image>();
    view.carTitle = &theme::Title(card, "").OneLine().As<ui::Text>();
    const Node buttons = ui::Column(card, theme::kTight).FillWidth();
    view.testDriveBtn = theme::VideoButton(buttons, "test_drive_" + suffix, Tr("TestDriveIt.Text"),
                                           {view, &OWTestDriveView::WatchTestDriveVideo})
                            .FillWidth();
    view.onlyDriveBtn = theme::Primary(buttons, "drive_" + suffix, Tr("Garage.Drive.Button"),
                                       {view, &OWTestDriveView::OnlyDriveNow}, "play")
                            .FillWidth();
    view.SetClose();
    (void)manager;
    return view;
}

/// The list: a title, three cards, the next cards and the close button, over the city.
void BuildCarList(Object& root, TestDriveUIManager& manager) {
    const Node canvas = theme::Screen(root, "TestDriveList", theme::kScreenOrder);
    const Node scrim = theme::Scrim(canvas, "carListPanel");
    manager.carListPanel = scrim;
    const Node panel = theme::Panel(scrim, "panel").At(ui::kCentre).Column(theme::kGap, {theme::kWide, theme::kMargin});
    const Node top = ui::Row(panel, theme::kTight).Align({0.5f, 0.5f});
    theme::Icon(top, "car", 40).Tint(kTeal);
    // A long title shrinks rather than widen the panel past its cards.
    manager.titleText = &theme::Heading(top, "").OneLine().MaxWidth(980).As<ui::Text>();
    manager.closeButton = theme::CloseButton(panel, {manager, [&manager] { manager.Close(true); }});
    const Node cards = ui::Row(panel, theme::kGap);
    for (int card = 1; card <= kCards; ++card) manager.tDriveViews.emplace_back(AddCard(cards, manager, card));
    theme::Secondary(panel, "next", Tr("OW.TestDrive.Next"), {manager, &TestDriveUIManager::NextList}, "next");
    scrim->SetActive(false);
}

}  // namespace

const std::vector<TestDriveMarkerPlan>& LaTestDriveMarkers() {
    static const std::vector<TestDriveMarkerPlan> plans{
        {"Ridge Lay-by", -20},
        {"Terrace Lay-by", 0},
        {"Lakeshore Lay-by", 0},
    };
    return plans;
}

const std::vector<TestDriveMarkerPlan>& WashingtonTestDriveMarkers() {
    static const std::vector<TestDriveMarkerPlan> plans{
        {"Dome Lay-by", 20},
        {"Riverside Lay-by", 20},
        {"Federal Street Lay-by", -20},
    };
    return plans;
}

void RegisterTestDrives() {
    cityMarkerExtras.push_back(BuildCityTestDrives);
    SetMapIconLook(MapIconKind::TestDrive, {"ui/icons/car", kTeal});
}

void BuildCityTestDrives(Object& root, const CityMarkers& markers) {
    const bool washington = markers.city == VNLGameConstants::cityNameWashington;
    const City& city = HoldCity(root, markers.city);
    Object& drives = root.AddChild("TestDrives");
    // The markers' parent holds nothing else: too few cars to try, and it is switched off.
    Object& placed = drives.AddChild("TestDriveMarkers");
    for (const TestDriveMarkerPlan& plan : washington ? WashingtonTestDriveMarkers() : LaTestDriveMarkers())
        AddMarker(placed, plan, city.Roads());
    TestDriveUIManager& manager = drives.AddChild("TestDriveUIManager").Add<TestDriveUIManager>();
    BuildCarList(root, manager);
}
