/*
 * Puts walkers together from a figure, a collider and the components that move them. AddWalker
 * pairs an animator with a MoveForward, which holds still or moves according to the animator's
 * state. The crossing walker and the cyclist wait for their PedestrianRoadSign to be started,
 * while the school child is set walking at once and steered by a SmartPedestrian. Those components
 * look up states, triggers and tags by name, so a name has to change on both sides together.
 */
#include "game/traffic/walkers/walker_figures.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/traffic/ai/ai_looks.h"
#include "game/traffic/lanes/road_user.h"
#include "game/traffic/lanes/traffic_agents.h"
#include "game/traffic/scenery/hazard_props.h"
#include "world/figures/figure.h"

namespace walker_figures {
namespace {

constexpr int kLooks = 16;
constexpr Vec3 kPersonSize{0.55f, 1.7f, 0.5f};  // Metres.
constexpr Vec3 kCyclistSize{0.6f, 1.8f, 1.8f};

// Metres a second.
constexpr float kChildPace = 1.1f;
constexpr float kCrossingPace = 1.7f;
constexpr float kCyclingPace = 3.5f;

/// Returns the collider's object, which is what a car hides when it hits a "Pedestrian".
Object& AddSolid(Object& object, Vec3 size, std::string_view tag) {
    object.tag = tag;
    // Raised by half its height, so that the box stands on the object's origin: 1.7 m tall puts
    // the centre at 0.85 m.
    object.Add<BoxCollider>(size, kUp * size.y / 2.0f);
    return object;
}

void MakeRoadUser(Object& root, Vec3 size) {
    AddKinematicBody(root).interpolate = false;
    RoadUser& user = root.Add<RoadUser>();
    user.size = size;
    user.isPedestrian = true;
}

/// The states that `MoveForward` and `PedestrianRoadSign` switch between. The figure's legs follow by themselves.
Animator& AddWalker(Object& root, float pace) {
    // MoveForward does not move its object while the animator is in this state, so the name is
    // taken from there.
    const std::string stand(MoveForward::kStandStill);
    Animator& animator = root.Add<Animator>();
    animator.AddState(stand).OnBool("walking", true, "walk");
    animator.AddState("walk")
        .OnEnter(RandomStateSpeed{})
        .OnBool("walking", false, stand)
        .OnTrigger("StopTrigger", "startled");
    // Left only by the trigger that MoveForward sets when its wait is over; clearing "walking" has
    // no effect in this state.
    animator.AddState("startled").OnTrigger("WalkingTrigger", "walk");
    root.Add<MoveForward>().speed = pace;
    return animator;
}

/// The walker stops for a car that comes inside this.
void AddPersonalSpace(Object& root) {
    // Reaches from 0.2 m behind the walker to 1.4 m ahead: 0.6 m less and plus half of 1.6 m.
    AddTriggerBox(root.AddChild("Personal space"), {1, 2, 1.6f}, {0, 1, 0.6f});
}

/// Steps down from the kerb and up again at the far side.
class KerbStepper : public Component {
public:
    void LateUpdate() override {
        // The ray starts 0.35 m ahead and ends 1 m below the walker, so the height begins to
        // change before the kerb is reached. At 1 m a second a kerb of 0.15 m takes 0.15 s, in
        // which a walker at 1.7 m a second covers about 0.26 m.
        const std::optional<RayHit> ground =
            physics::Raycast(Self().Position() + Self().Forward() * 0.35f + kUp * 0.5f, -kUp, 1.5f);
        if (!ground || !ground->collider->HasTag("Street")) return;
        Vec3 position = Self().Position();
        position.y = MoveTowards(position.y, ground->point.y, clocks::DeltaTime());
        Self().SetPosition(position);
    }
};

void BuildChild(Object& root, bool isBoy) {
    static const MeshPtr bag = [] {
        MeshBuilder mesh;
        mesh.Box(Vec3(0), {0.36f, 0.42f, 0.18f});
        return mesh.Build();
    }();
    static const MaterialPtr cloth = Material::Lit();

    FigureLook look = FigureLook::Child(Rng().Range(0, 3));
    look.skirt = !isBoy;
    look.hair = isBoy ? FigureLook::Hair::Short : FigureLook::Hair::Ponytail;
    Object& schoolBag = BuildFigure(root, look).hips->AddChild("School bag", {0, 0.3f, -0.2f});
    AddMesh(schoolBag, bag, cloth).drawDistance = 60;

    SchoolKidCustomise& outfit = root.Add<SchoolKidCustomise>();
    // The random pattern goes on the bag, not on the clothes. SchoolKidCustomise requires this
    // object and its renderer when it starts.
    outfit.Body = schoolBag;
    outfit.isBoy = isBoy;
    AddSolid(root, kPersonSize * 0.7f, "Pedestrian");
}

}  // namespace

void BuildTrafficPedestrian(Object& root) {
    MakeRoadUser(root, kPersonSize);
    Object& figure = root.AddChild("Walker");
    BuildFigure(figure, FigureLook::Passerby(Rng().Range(0, kLooks)));

    TrafficPedestrian& pedestrian = root.Add<TrafficPedestrian>();
    pedestrian.figure = figure;
    pedestrian.solid = AddSolid(figure.AddChild("Colliders").AddChild("Collider"), kPersonSize, "Pedestrian_mobile");
}

void BuildCrossingWalker(Object& root, uint32_t look) {
    MakeRoadUser(root, kPersonSize);
    // The remainder makes any number a valid look: 35 gives 35 % 16 = 3.
    BuildFigure(root, FigureLook::Passerby(static_cast<int>(look % kLooks)));
    AddSolid(root, kPersonSize, "Pedestrian");
    AddWalker(root, kCrossingPace);
    AddPersonalSpace(root);
    root.Add<PedestrianRoadSign>();
    root.Add<KerbStepper>();
}

void BuildCyclist(Object& root) {
    MakeRoadUser(root, kCyclistSize);
    hazard_props::BuildBicycle(root.AddChild("Bicycle"));
    FigureLook look = FigureLook::Passerby(3);
    look.hat = FigureLook::Hat::Helmet;
    look.hatColor = Color::Hex(0xf7c22b);
    look.skirt = false;
    Figure& rider = BuildFigure(root.AddChild("Rider", {0, 0.3f, -0.22f}, {10, 0, 0}), look);
    rider.sitting = 0.3f;
    rider.reaching = 1;
    AddSolid(root, kCyclistSize, "Pedestrian");
    AddWalker(root, kCyclingPace);
    root.Add<PedestrianRoadSign>();
}

void BuildSchoolChild(Object& root, bool isBoy) {
    MakeRoadUser(root, kPersonSize);
    BuildChild(root, isBoy);
    // No PedestrianRoadSign starts this walker, so the flag is set here; without it the child
    // would not leave "stand".
    AddWalker(root, kChildPace).SetBool("walking", true);
    AddPersonalSpace(root);
    root.Add<SmartPedestrian>();
}

void BuildStandingChild(Object& root, bool isBoy) {
    // Without a body, a RoadUser or a mover, the child is solid but stays where it is put.
    BuildChild(root, isBoy);
}

void BuildWorker(Object& root, bool walks) {
    BuildFigure(root, FigureLook::RoadWorker()).reaching = walks ? 0 : 0.6f;
    // The walking worker gets neither a collider nor a mover here.
    if (!walks) AddSolid(root, kPersonSize, "Pedestrian");
}

}  // namespace walker_figures
