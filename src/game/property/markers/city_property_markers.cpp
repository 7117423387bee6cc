#include "game/property/markers/city_property_markers.h"

#include <limits>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constants/scene_names.h"
#include "game/freedrive/parking/marker_layout.h"
#include "game/freedrive/scenes/city_markers.h"
#include "game/level/session/game_manager.h"
#include "game/property/markers/property_accessor.h"
#include "game/property/markers/property_marker.h"
#include "game/theme/palette.h"
#include "game/vehicle/cameras/my_car_camera.h"
#include "game/vehicle/my_car_control.h"
#include "world/roads/road_network.h"
#include "world/town/city.h"

namespace {

// Metres.
constexpr float kSearch = 120;  ///< How far the building chosen may lie from the place authored.
constexpr float kBeforeJunction = 12;
constexpr float kApart = 45;              ///< Between two property markers.
constexpr float kFromLots = 70;           ///< From a lay-by, where the rides, events and test drives wait.
constexpr float kLead = 40;               ///< Before the marker, where a car moved to it starts.
constexpr float kClearOfParkedCars = 16;  ///< Along the strip round the bay, room for a car pulling in.
constexpr float kLine = 0.18f;
constexpr float kSignHeight = 4.4f, kSignRadius = 1.2f;
constexpr float kBeaconRadius = 2.1f, kBeaconHeight = 7;
constexpr float kBuildingHeight = 14;  ///< Of the tap's collider: enough to cover the ground floors.
constexpr char kSharedMarker[] = "PI.REDCYCLES.Text";

MyCarControl* Car() {
    const GameManager* level = GameManager::Current();
    return level ? level->myCar.Get() : nullptr;
}

/// Where a property's marker goes: the parking strip before its building's front.
struct Placement {
    const town::BuildingSite* building = nullptr;
    PathPose pose;
};

/// The bay lies in the parking strip along the kerb that the building stands behind, beside the lane of a car that
/// has the building on its right. Out of the lane, no car that only waits in the traffic stands in it.
std::optional<PathPose> BayBefore(const RoadNetwork& roads, const town::BuildingSite& building, LanePoint& lane) {
    const Vec3 into = building.front.forward;
    const Vec3 way = glm::normalize(Vec3(-into.z, 0, into.x));
    // The kerbside lane is the one of that way that runs nearest the front.
    float nearest = std::numeric_limits<float>::max();
    for (float out = 2; out < 16; out += 1) {
        const LanePoint found = roads.NearestLane(building.front.position - into * out, way);
        const PathPose pose = roads.PoseAt(found);
        Vec3 gap = pose.position - building.front.position;
        gap.y = 0;
        if (glm::dot(pose.forward, way) < 0.95f || glm::length(gap) >= nearest) continue;
        nearest = glm::length(gap);
        lane = found;
    }
    if (lane.lane == kNoId) return std::nullopt;
    const Lane& kerbside = roads.lanes.at(static_cast<size_t>(lane.lane));
    if (kerbside.road == kNoId) return std::nullopt;
    const RoadProfile& profile = roads.roads.at(static_cast<size_t>(kerbside.road)).profile;
    if (!profile.parking || profile.strip < marker_layout::kBay.y) return std::nullopt;
    return roads.PoseAt(lane).Shifted(kerbside.width / 2 + profile.strip / 2);
}

/// The nearest building of the plan's kind to its place whose bay has room: a run of lane before it for the car
/// that is put there, no junction just after it, and no other marker or lay-by near it.
Placement Place(const RoadNetwork& roads, const std::vector<town::BuildingSite>& frontages, const PropertyPlan& plan,
                const std::vector<Vec3>& taken) {
    std::vector<const town::BuildingSite*> candidates;
    for (const town::BuildingSite& site : frontages) {
        const Vec2 front(site.front.position.x, site.front.position.z);
        if (site.kind == plan.kind && glm::distance(front, plan.near) < kSearch) candidates.push_back(&site);
    }
    const auto from = [&](const town::BuildingSite* site) {
        return glm::distance(Vec2(site->front.position.x, site->front.position.z), plan.near);
    };
    std::ranges::stable_sort(candidates, {}, from);
    for (const town::BuildingSite* site : candidates) {
        LanePoint lane;
        const std::optional<PathPose> bay = BayBefore(roads, *site, lane);
        if (!bay) continue;
        const PathPose& pose = *bay;
        const float length = roads.lanes.at(static_cast<size_t>(lane.lane)).path.Length();
        if (lane.distance < kLead || length - lane.distance < kBeforeJunction) continue;
        const auto near = [&](Vec3 other) { return glm::distance(other, pose.position) < kApart; };
        if (std::ranges::any_of(taken, near)) continue;
        bool byLot = false;
        for (const Road& road : roads.roads)
            for (const Lot& lot : road.lots)
                byLot = byLot || glm::distance(lot.centre.position, pose.position) < kFromLots;
        if (!byLot) return {site, pose};
    }
    return {};
}

MaterialPtr Light() {
    static const MaterialPtr material = Material::Unlit({1, 1, 1, 1}, nullptr, Blend::Additive);
    return material;
}

/// The marker's body: its bay painted on the lane in the properties' colour, a column of light over it and a lit sign
/// with a house at the kerb, facing the approach.
Object& AddBody(Object& marker) {
    using marker_layout::kBay;
    const Color colour = theme::kPurple;
    Object& body = marker.AddChild("markerrenderer");
    MeshBuilder bay;
    bay.glow = 0.75f;
    bay.color = colour;
    marker_layout::AddBayOutline(bay, kLine);
    const float x = kBay.x / 2, z = kBay.y / 2;
    bay.glow = 0.35f;
    for (float across = -z + 0.5f; across < z - 0.3f; across += 0.55f)
        bay.Ribbon({{-x + 0.4f, 0.05f, across}, {x - 0.4f, 0.05f, across}}, 0.06f);
    MeshRenderer& paint = AddMesh(body.AddChild("Bay"), bay.Build(), marker_layout::Glowing());
    paint.castsShadows = false;
    paint.drawDistance = 300;

    MeshBuilder beacon;
    constexpr int kBands = 5;
    for (int band = 0; band < kBands; ++band) {
        const float strength = 0.42f * (1 - static_cast<float>(band) / kBands);
        beacon.color = Color(colour.r * strength, colour.g * strength, colour.b * strength, 1);
        beacon.Cylinder({0, kBeaconHeight * band / kBands, 0}, {0, kBeaconHeight * (band + 1) / kBands, 0},
                        kBeaconRadius, kBeaconRadius, 28, false);
    }
    MeshRenderer& light = AddMesh(body.AddChild("Beacon"), beacon.Build(), Light());
    light.castsShadows = false;
    light.drawDistance = 300;

    MeshBuilder sign;
    sign.color = Color::Hex(0x2b2f38);
    sign.Cylinder({0, 0, 0}, {0, kSignHeight - kSignRadius, 0}, 0.06f, 0.06f, 8);
    sign.glow = 0.8f;
    sign.color = Color::Hex(0xffffff);
    sign.Cylinder({0.04f, kSignHeight, 0}, {-0.04f, kSignHeight, 0}, kSignRadius + 0.06f, kSignRadius + 0.06f, 24);
    sign.color = colour;
    sign.Cylinder({0.06f, kSignHeight, 0}, {-0.06f, kSignHeight, 0}, kSignRadius - 0.02f, kSignRadius - 0.02f, 24);
    // A house on the disc's face (its local +X, towards a car on the approach): a body, a roof of two slopes and a
    // door.
    sign.color = Color::Hex(0xffffff);
    const float face = 0.09f;
    sign.Box({face, kSignHeight - 0.22f, 0}, {0.04f, 0.62f, 0.78f});
    for (float side : {-1.f, 1.f}) {
        MeshBuilder::Scope slope = sign.Push({face, kSignHeight + 0.3f, side * 0.26f}, {side * 38.f, 0, 0});
        sign.Box({0, 0, 0}, {0.04f, 0.14f, 0.72f});
    }
    sign.color = colour;
    sign.Box({face + 0.01f, kSignHeight - 0.36f, 0}, {0.04f, 0.34f, 0.2f});
    MeshRenderer& post = AddMesh(body.AddChild("Sign", kForward * (z + 0.7f)), sign.Build(), marker_layout::Glowing());
    post.drawDistance = 300;
    return body;
}

/// The building that the town signed with the property's name, and the bay before it.
Placement SignedSite(const City& city, const PropertyPlan& plan) {
    const auto signs = [&](const town::BuildingSite& site) { return site.sign == plan.entity; };
    const auto site = std::ranges::find_if(city.Frontages(), signs);
    if (site == city.Frontages().end()) return {};
    LanePoint lane;
    const std::optional<PathPose> bay = BayBefore(city.Roads(), *site, lane);
    return bay ? Placement{&*site, *bay} : Placement{};
}

void AddProperty(Object& parent, CityPropertyMarkers& holder, const City& city, const PropertyPlan& plan) {
    const auto [building, pose] = SignedSite(city, plan);
    if (!building) {
        LogError("Property markers: no " + std::string(plan.kind) + " has room for " + plan.entity);
        return;
    }
    const RoadNetwork& roads = city.Roads();
    const Vec3 into = building->front.forward;

    Object& object = parent.AddChild(plan.entity, pose.position, EulerOf(LookRotation(pose.Right())));
    PropertyAccessorMainParker& marker = object.Add<PropertyAccessorMainParker>();
    marker.clearOfParkedCars = kClearOfParkedCars;
    auto& accessor = object.Add<PropertyInvestment::Game::PropertyAccessor>();
    accessor.investmentEntityName = plan.entity;
    marker.propertyAccessor = accessor;
    Object& body = AddBody(object);
    marker.markerrenderer = body;
    // Under the body, so that a hidden marker cannot be parked in.
    marker_layout::AddParkerPoints(marker, body);
    marker_layout::AddCarSpawn(marker, roads, pose, kLead);
    body.SetActive(false);

    // The building's collider, on a layer of its own, which nothing but the tap's ray meets.
    const Vec3 middle = building->front.position + into * (building->depth / 2) + kUp * (kBuildingHeight / 2);
    Object& walls = parent.AddChild(plan.entity + " Building", middle, EulerOf(LookRotation(into)));
    walls.SetLayer(PropertyBuildingLayer());
    AddTriggerBox(walls, {building->width, kBuildingHeight, building->depth});
    PropertyAccessorOnTap& tap = walls.Add<PropertyAccessorOnTap>();
    tap.accessor = accessor;
    tap.mainParker = marker;
    tap.layerMask = ~(1u << PropertyBuildingLayer());
    holder.propertyAccessorMainParkers.emplace_back(marker);
}

}  // namespace

const std::vector<PropertyPlan>& LaProperties() {
    // Each by the kind of business it houses: shops downtown and on the market streets, hotels on the seafront, sheds
    // by the docks, villas in the suburb, towers in the two centres; and under its name, the shop window of its trade.
    // Never destroyed: a city is made on a thread of its own, which can still be naming its buildings at exit.
    static const std::vector<PropertyPlan>& plans = *new std::vector<PropertyPlan>{
        {"PI.REDCYCLES.Text", "ShopHouse", {-151.2f, -310.6f}, town::ShopWindow::SurfShop},
        {"PI.SUNSETMOTEL.Text", "Hotel", {-270.6f, -407.0f}, town::ShopWindow::CornerCafe},
        {"PI.PALMGARAGE.Text", "Warehouse", {394.4f, 129.6f}, town::ShopWindow::Hardware},
        {"PI.HARBORLOFTS.Text", "Warehouse", {456.1f, -290.4f}, town::ShopWindow::CityBank},
        {"PI.BLUEWAVE.Text", "ShopHouse", {50.6f, -378.3f}, town::ShopWindow::CornerCafe},
        {"PI.GOLDENCRUST.Text", "ShopHouse", {-244.3f, -198.1f}, town::ShopWindow::Bakery},
        {"PI.IRONPULSE.Text", "ShopHouse", {28.9f, -107.7f}, town::ShopWindow::CityBank},
        {"PI.STARLIGHT.Text", "ShopHouse", {99.2f, 249.4f}, town::ShopWindow::Records},
        {"PI.OCEANCREST.Text", "Hotel", {-78.1f, -427.9f}, town::ShopWindow::Pizza},
        {"PI.MAPLELEAF.Text", "ShopHouse", {-93.4f, 212.5f}, town::ShopWindow::Books},
        {"PI.TOWERPLAZA.Text", "Tower", {88.1f, -8.9f}, town::ShopWindow::Boutique},
        {"PI.QUICKFIX.Text", "Warehouse", {500.4f, -105.2f}, town::ShopWindow::Hardware},
        {"PI.NEONARCADE.Text", "ShopHouse", {292.6f, 800.6f}, town::ShopWindow::ToyBox},
        {"PI.GREENBASKET.Text", "ShopHouse", {61.5f, 936.6f}, town::ShopWindow::Grocery},
        {"PI.HILLCREST.Text", "House", {-400.4f, -201.8f}, town::ShopWindow::Flowers},
        {"PI.RIVERWALK.Text", "ShopHouse", {248.6f, 647.9f}, town::ShopWindow::Boutique},
        {"PI.SKYLINE.Text", "Tower", {-29.6f, 132.6f}, town::ShopWindow::CityBank},
        {"PI.SPARKLE.Text", "ShopHouse", {-249.4f, -69.3f}, town::ShopWindow::Pharmacy},
    };
    return plans;
}

void SignPropertySites(std::string_view city, const RoadNetwork& roads, std::vector<town::BuildingSite>& frontages) {
    if (city != VNLGameConstants::cityNameLA) return;
    std::vector<Vec3> taken;
    for (const PropertyPlan& plan : LaProperties()) {
        const auto [building, pose] = Place(roads, frontages, plan, taken);
        if (!building) continue;
        taken.push_back(pose.position);
        town::BuildingSite& site = frontages.at(static_cast<size_t>(building - frontages.data()));
        site.sign = plan.entity;
        site.window = plan.window;
    }
}

int PropertyBuildingLayer() {
    static const int layer = LayerNamed("PropertyBuilding");
    return layer;
}

void BuildPropertyMarkers(Object& root, const CityMarkers& markers) {
    if (markers.city != VNLGameConstants::cityNameLA) return;
    const City& city = HoldCity(root, markers.city);
    Object& properties = root.AddChild("PropertyMarkers");
    CityPropertyMarkers& holder = properties.Add<CityPropertyMarkers>();
    for (const PropertyPlan& plan : LaProperties()) AddProperty(properties, holder, city, plan);
}

// Moves.

bool CityPropertyMarkers::MoveCarTo(const PropertyAccessorMainParker& marker) {
    MyCarControl* car = Car();
    if (!car || !marker.spawnPint) return false;
    const Vec3 from = marker.spawnPint->Position();
    Vec3 towards = marker.Self().Position() - from;
    towards.y = 0;
    car->MoveVehicleToPosition(from);
    if (glm::length(towards) > 0) car->MoveVehicleToRotation(LookRotation(glm::normalize(towards)));
    return true;
}

void CityPropertyMarkers::MovetoNextInvestment() {
    if (!GameManager::Current() || propertyAccessorMainParkers.empty()) return;
    const auto count = static_cast<int>(propertyAccessorMainParkers.size());
    if (counter >= count || counter < 0) counter = 0;
    if (const Ref<PropertyAccessorMainParker>& marker = propertyAccessorMainParkers.at(static_cast<size_t>(counter)))
        MoveCarTo(*marker);
    counter = (counter + 1) % count;
}

void CityPropertyMarkers::MovetoRandomInvestment() {
    if (!GameManager::Current() || propertyAccessorMainParkers.empty()) return;
    const int index = Rng().Range(0, static_cast<int>(propertyAccessorMainParkers.size()));
    const Ref<PropertyAccessorMainParker> marker = propertyAccessorMainParkers.at(static_cast<size_t>(index));
    if (!marker || !MoveCarTo(*marker)) return;
    Start(&CityPropertyMarkers::SettleCamera, marker, true);
}

void CityPropertyMarkers::MovetoInvestment(const std::string& investmentEntityName) {
    if (!GameManager::Current()) return;
    const bool shared = investmentEntityName == "PI.JOEBROOKS.Text" || investmentEntityName == "PI.SMITHSON.Text";
    const std::string name = shared ? kSharedMarker : investmentEntityName;
    for (const Ref<PropertyAccessorMainParker>& marker : propertyAccessorMainParkers) {
        if (!marker || !marker->propertyAccessor || marker->propertyAccessor->investmentEntityName != name) continue;
        if (MoveCarTo(*marker)) Start(&CityPropertyMarkers::SettleCamera, marker, false);
        return;
    }
    LogError("Property markers: no marker carries " + investmentEntityName);
}

Routine CityPropertyMarkers::SettleCamera(Ref<PropertyAccessorMainParker> marker, bool startCar) {
    MyCarControl* car = Car();
    if (!car) co_return;
    if (car->Camera) car->Camera->ToggleCameraStates(false);
    if (marker) MoveCarTo(*marker);
    co_await NextFrame();
    car = Car();
    if (!car) co_return;
    if (car->Camera) car->Camera->ToggleCameraStates(true);
    if (startCar) car->StartVehicle();
}
