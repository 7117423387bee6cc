/*
 * Places the lamps at both ends of a car and records what lights up. AddLamps picks a builder for
 * each end: clusters laid flat onto the body, or free-standing round lenses on pods, mudguards or
 * a beam. Cluster styles are tables of pieces in metres, which AddCluster bends, scales and passes
 * on by role. A lens yields both a visible shape and a second one in the LitLamp for its lamp
 * kind, along with the point its light comes from.
 */
#include <map>

#include "world/cars/parts/coachwork.h"

namespace coach {
namespace {

enum Role { kHousing, kBezel, kMain, kSignal, kReverse };

/// One shape of a lamp cluster, in metres from the cluster's middle; x runs outwards.
struct Piece {
    Role role;
    Vec2 center, size;
    float radius = 0.012f;
};

struct Cluster {
    float slope = 0;  ///< How steeply it climbs outwards.
    float wedge = 0;  ///< How much taller it grows outwards, per metre.
    std::vector<Piece> pieces;
};

// Stands for an ellipse when used as a radius. OutlineOf compares it exactly, so no real corner
// radius may be 1.
constexpr float kRound = 1;

// clang-format off
const std::map<std::string, Cluster> kHeadlamps = {
    {"swept", {0.16f, 1.7f, {{kHousing, {0, 0}, {0.43f, 0.135f}, 0.05f}, {kMain, {0.085f, 0.01f}, {0.085f, 0.074f}, kRound},
        {kMain, {-0.025f, 0.01f}, {0.068f, 0.07f}, kRound}, {kMain, {-0.02f, -0.044f}, {0.31f, 0.017f}},
        {kSignal, {0.165f, 0.004f}, {0.036f, 0.07f}}}}},
    {"slim", {0.07f, 0.8f, {{kHousing, {0, 0}, {0.44f, 0.115f}, 0.025f}, {kMain, {-0.01f, 0.033f}, {0.38f, 0.02f}},
        {kMain, {0.06f, -0.012f}, {0.085f, 0.045f}}, {kMain, {-0.05f, -0.012f}, {0.085f, 0.045f}},
        {kSignal, {0.16f, -0.012f}, {0.06f, 0.045f}}}}},
    {"blade", {0.3f, 3.2f, {{kHousing, {0, 0}, {0.44f, 0.1f}, 0.02f}, {kMain, {-0.01f, -0.025f}, {0.37f, 0.022f}},
        {kMain, {0.09f, 0.014f}, {0.16f, 0.028f}}, {kSignal, {0.193f, 0}, {0.022f, 0.06f}}}}},
    {"round", {0, 0, {{kBezel, {0.02f, 0}, {0.23f, 0.23f}, kRound}, {kMain, {0.02f, 0}, {0.18f, 0.18f}, kRound},
        {kSignal, {0.06f, -0.165f}, {0.11f, 0.045f}}}}},
    {"twin", {0, 0, {{kHousing, {0, 0}, {0.41f, 0.175f}, 0.07f}, {kBezel, {0.09f, 0}, {0.16f, 0.16f}, kRound},
        {kBezel, {-0.085f, 0}, {0.16f, 0.16f}, kRound}, {kMain, {0.09f, 0}, {0.122f, 0.122f}, kRound},
        {kMain, {-0.085f, 0}, {0.122f, 0.122f}, kRound}, {kSignal, {0.08f, -0.125f}, {0.16f, 0.035f}}}}},
    {"square", {0, 0, {{kHousing, {0, 0}, {0.39f, 0.165f}, 0.02f}, {kMain, {-0.112f, 0}, {0.125f, 0.115f}},
        {kMain, {0.028f, 0}, {0.125f, 0.115f}}, {kSignal, {0.142f, 0}, {0.07f, 0.115f}}}}},
    {"oval", {0.2f, 0, {{kHousing, {0.02f, 0.01f}, {0.26f, 0.22f}, kRound}, {kMain, {0.02f, 0.02f}, {0.18f, 0.15f}, kRound},
        {kSignal, {0.02f, -0.075f}, {0.08f, 0.025f}}}}},
    {"stack", {0.1f, 0, {{kHousing, {0.07f, -0.02f}, {0.17f, 0.27f}, 0.04f}, {kMain, {0.07f, 0.065f}, {0.115f, 0.055f}},
        {kMain, {0.07f, -0.005f}, {0.115f, 0.055f}}, {kSignal, {0.07f, -0.09f}, {0.115f, 0.04f}}}}},
    {"bar", {0.1f, 0, {{kHousing, {0, 0}, {0.42f, 0.085f}, 0.03f}, {kMain, {-0.03f, 0}, {0.31f, 0.04f}},
        {kSignal, {0.165f, 0}, {0.05f, 0.04f}}}}},
};

// Here, as in the table above, "slim" must exist because ClusterNamed falls back on it. In "twin"
// the signal and reverse lenses lie inside the red ones and show only because AddLens puts them a
// layer higher.
const std::map<std::string, Cluster> kTailLamps = {
    {"slim", {0.06f, 1.3f, {{kHousing, {0, 0}, {0.48f, 0.125f}, 0.04f}, {kMain, {0, 0.02f}, {0.44f, 0.056f}, 0.025f},
        {kSignal, {0.11f, -0.032f}, {0.18f, 0.028f}}, {kReverse, {-0.09f, -0.032f}, {0.16f, 0.028f}}}}},
    {"block", {0, 0.7f, {{kHousing, {0.02f, 0}, {0.38f, 0.185f}, 0.04f}, {kMain, {0.02f, 0.028f}, {0.35f, 0.1f}, 0.03f},
        {kSignal, {0.11f, -0.055f}, {0.16f, 0.042f}}, {kReverse, {-0.07f, -0.055f}, {0.15f, 0.042f}}}}},
    {"round", {0, 0, {{kBezel, {0.04f, 0}, {0.19f, 0.19f}, kRound}, {kMain, {0.04f, 0}, {0.15f, 0.15f}, kRound},
        {kSignal, {-0.115f, 0.025f}, {0.075f, 0.075f}, kRound}, {kReverse, {-0.115f, -0.055f}, {0.06f, 0.06f}, kRound}}}},
    {"twin", {0, 0, {{kHousing, {0, 0}, {0.41f, 0.18f}, 0.085f}, {kMain, {0.1f, 0}, {0.145f, 0.145f}, kRound},
        {kMain, {-0.09f, 0}, {0.145f, 0.145f}, kRound}, {kSignal, {0.1f, 0}, {0.07f, 0.07f}, kRound},
        {kReverse, {-0.09f, 0}, {0.06f, 0.06f}, kRound}}}},
    {"triple", {0, 0, {{kHousing, {0, 0}, {0.47f, 0.185f}, 0.03f}, {kMain, {0, 0.052f}, {0.42f, 0.036f}},
        {kMain, {0, 0.002f}, {0.42f, 0.036f}}, {kSignal, {0.11f, -0.052f}, {0.2f, 0.036f}},
        {kReverse, {-0.115f, -0.052f}, {0.19f, 0.036f}}}}},
    {"tall", {0, 0, {{kHousing, {0.13f, -0.08f}, {0.17f, 0.37f}, 0.03f}, {kMain, {0.13f, 0}, {0.135f, 0.17f}, 0.02f},
        {kSignal, {0.13f, -0.135f}, {0.135f, 0.075f}}, {kReverse, {0.13f, -0.215f}, {0.135f, 0.06f}}}}},
    {"bar", {0, 0, {{kHousing, {0, -0.015f}, {0.44f, 0.125f}, 0.03f}, {kMain, {0, 0}, {0.41f, 0.05f}},
        {kSignal, {0.11f, -0.052f}, {0.18f, 0.028f}}, {kReverse, {-0.1f, -0.052f}, {0.17f, 0.028f}}}}},
};
// clang-format on

/// The nose or the tail, as the lamps see it.
struct End {
    float direction;  ///< Along z.
    Ink lens;
    // Reverse has no entry, as AddLens uses it for a lens that is neither main nor signal.
    Lamp main, signal;
};
constexpr End kNose{1, kClearLens, Lamp::Head, Lamp::FrontSignal};
constexpr End kTail{-1, kRedLens, Lamp::Tail, Lamp::RearSignal};

const Cluster& ClusterNamed(const std::map<std::string, Cluster>& styles, const std::string& name) {
    return styles.at(styles.contains(name) ? name : "slim");
}

Outline OutlineOf(const Coachwork& work, const Cluster& cluster, const Piece& piece, float scale) {
    Outline outline = piece.radius == kRound
                          ? Ellipse(piece.center, piece.size / 2.f, work.Steps(14, 6))
                          : work.Panel(piece.center - piece.size / 2.f, piece.center + piece.size / 2.f, piece.radius);
    // Wedge and slope act before the scale, so a style keeps its shape at any size. For "swept",
    // the point (0.2, 0.05) rises to 0.05 * 1.34 + 0.032 = 0.099. The wedge factor must stay
    // positive or a piece turns over; "blade" comes closest, with about 0.3 at x = -0.22.
    for (Vec2& point : outline)
        point = scale * Vec2(point.x, point.y * (1 + cluster.wedge * point.x) + cluster.slope * point.x);
    return outline;
}

// The lens is made twice: a tinted decal, and a copy in plain paint ink 0.7 of a layer higher for
// the lit state. From afar the small lenses lose their decal but still register the lit copy.
void AddLens(Coachwork& work, const View& view, const Outline& outline, const End& end, Role role) {
    const Ink ink = role == kMain ? end.lens : role == kSignal ? kAmberLens : Gloss(Color::Hex(0xc9ced6));
    const float layer = role == kMain ? 6 : 7;
    Skin lens = work.bodySkin.Copy(view, outline);
    // An outline that misses the body gives no facets; going on would take a centre from empty
    // bounds.
    if (lens.Facets().empty()) return;
    if (!work.IsFar() || role == kMain) work.decals.Add(Skin(lens).Dye(ink).Lift(work.LayerHeight(layer)));

    LitLamp& lit = work.Lit(role == kMain ? end.main : role == kSignal ? end.signal : Lamp::Reverse);
    lit.lenses.Wrap(lens.Dye(kPaint).Lift(work.LayerHeight(layer + 0.7f)));
    Bounds bounds;
    for (const Skin::Facet& facet : lens.Facets()) bounds.Include(facet.corners.front().position);
    // Only the first lens of a lamp kind sets a centre, so a cluster with three main pieces has
    // one light point, in front of the piece listed first.
    if (lit.centers.empty()) lit.centers.push_back(bounds.Centre() + view.toward * 0.12f);
}

// Layers 4 to 7 stack housing, bezel, main lens and small lenses, so the order of pieces in a
// table does not decide what covers what.
void AddCluster(Coachwork& work, const Cluster& cluster, const View& view, const End& end, float scale) {
    for (const Piece& piece : cluster.pieces) {
        const Outline outline = OutlineOf(work, cluster, piece, scale);
        if (piece.role == kHousing) {
            work.Decal(view, outline, kPiano, 4);
        } else if (piece.role != kBezel) {
            AddLens(work, view, outline, end, piece.role);
        } else if (!work.IsFar()) {
            work.Decal(view, outline, kChrome, 5);
        }
    }
}

/// A lens that stands by itself, facing along z.
void AddRoundLens(Coachwork& work, Vec3 center, float radius, float direction, Ink ink, Lamp lamp) {
    const Vec3 facing = kForward * direction;
    work.half.With(ink).Disc(center, facing, radius, work.half.Segments(14));
    work.Lit(lamp).lenses.With(kPaint).Disc(center + facing * 0.006f, facing, radius, 10);
    // Unlike AddLens, this adds a centre on every call, so a second lens for the same lamp kind
    // brings a second light point.
    work.Lit(lamp).centers.push_back(center + facing * 0.1f);
}

/// A bowl on a stalk, as old cars carry beside the radiator.
void AddPodLamp(Coachwork& work) {
    const CarDescription& car = work.car;
    // Takes whichever lies further back: 0.12 behind the nose, or 1.15 wheel radii ahead of the
    // front axle.
    const float z = std::min(work.body.front - 0.12f, work.body.axles.front() + car.wheels.radius * 1.15f);
    const float x = std::min(work.body.HalfWidth(z) + 0.13f, car.body.width / 2 - 0.16f);
    const Vec3 center(x, std::min(car.wheels.radius * 2 + 0.1f, car.body.nose + 0.02f), z);
    Sculpt& mesh = work.half.With(kChrome);
    mesh.Cylinder(center - kForward * 0.12f, center, 0.09f, 0.125f, mesh.Segments(14));
    mesh.Ball(center - kForward * 0.12f, {0.09f, 0.09f, 0.1f});
    mesh.Rod(center - kForward * 0.08f, {x - 0.25f, center.y - 0.25f, z - 0.2f}, 0.022f);
    AddRoundLens(work, center + kForward * 0.004f, 0.103f, 1, kClearLens, Lamp::Head);

    const Vec3 signal = center + Vec3(0.03f, 0.145f, -0.01f);
    // The ink is set again because AddRoundLens left this same mesh on the lens ink.
    mesh.With(kChrome).Rod(signal - kForward * 0.1f, signal, 0.04f);
    AddRoundLens(work, signal + kForward * 0.004f, 0.032f, 1, kAmberLens, Lamp::FrontSignal);
}

/// A line of light from one cluster to the other.
void AddLightBar(Coachwork& work, const View& view, Vec3 spot, const End& end) {
    // Ends 0.1 inwards of the cluster's middle. The "bar" housings reach at least 0.21 inwards
    // before scaling, so the two overlap and no gap shows at the join.
    work.Decal(view, Rectangle({-1, spot.y - 0.035f}, {spot.x - 0.1f, spot.y + 0.02f}), kPiano, 4);
    AddLens(work, view, Rectangle({-1, spot.y - 0.018f}, {spot.x - 0.1f, spot.y + 0.004f}), end, kMain);
}

float ScaleFor(float halfWidth) {
    // Clusters are drawn for a half width of 0.86. At 0.5 the ratio would be 0.58 and is held at
    // 0.65.
    return Clamp(halfWidth / 0.86f, 0.65f, 1.15f);
}

void AddHeadlamps(Coachwork& work) {
    const BodyShape& shape = work.car.body;
    // Measured at the same point as the face in AddGrille, so lamps and grille follow the same
    // width.
    const float halfWidth = work.body.HalfWidth(work.body.front - shape.frontRound * 0.5f);
    const float x = halfWidth * 0.69f;
    // The lower the nose, the further the lamps climb onto the top of it.
    const float lowness = InverseLerp(0.62f, 0.4f, shape.nose - shape.clearance);
    // At lowness 0, a body 0.62 high, the lamps sit 0.115 plus a part of the edge below the nose;
    // at 1, a height of 0.4, they sit 0.015 above it. The second limit stops them riding up on
    // tall noses.
    const float y = std::min(shape.nose - Lerp(0.115f + shape.edge * 0.3f, -0.015f, lowness), shape.clearance + 0.72f);
    const Vec3 spot = work.OnFront(x, y);
    // The view tips upwards as the lamps climb, so the cluster is laid onto the top of the nose
    // and not only its front.
    const Vec3 toward(0.12f + shape.frontRound * 0.42f, Lerp(0.03f, 0.75f, lowness), 1);
    AddCluster(work, ClusterNamed(kHeadlamps, work.car.headlamps), View::At(spot, toward, 0.4f), kNose,
               ScaleFor(halfWidth));
    if (work.car.headlamps == "bar") AddLightBar(work, work.FrontView(), spot - kUp * (0.05f * lowness), kNose);
}

void AddTailLamps(Coachwork& work) {
    const BodyShape& shape = work.car.body;
    const float halfWidth = work.body.HalfWidth(work.body.rear + shape.rearRound * 0.5f);
    const Vec3 spot = work.OnRear(halfWidth * 0.67f, shape.tail - 0.12f - shape.edge * 0.45f);
    const View view = View::At(spot, {0.08f + shape.rearRound * 0.45f, 0.05f, -1}, 0.4f);
    AddCluster(work, ClusterNamed(kTailLamps, work.car.tailLamps), view, kTail, ScaleFor(halfWidth));
    if (work.car.tailLamps == "bar") AddLightBar(work, work.RearView(), spot, kTail);
}

/// Lamps in a little housing on each rear mudguard.
void AddFenderLamps(Coachwork& work) {
    const CarDescription& car = work.car;
    const Vec3 center(car.body.width / 2 - car.wheels.width * 0.7f, car.wheels.radius * 1.85f,
                      work.body.axles.back() - work.body.archRadius * 1.3f - 0.1f);
    const Vec3 reach(0.085f, 0.13f, 0);
    // The block runs forwards from the centre, so its rear face is at the centre's z and the
    // lenses below sit 0.004 behind it.
    work.half.With(kChrome).Block(center - reach, center + reach + kForward * 0.36f, 0.03f);
    AddRoundLens(work, center + Vec3(0, 0.045f, -0.004f), 0.07f, -1, kRedLens, Lamp::Tail);
    AddRoundLens(work, center + Vec3(0.035f, -0.07f, -0.004f), 0.036f, -1, kAmberLens, Lamp::RearSignal);
    AddRoundLens(work, center + Vec3(-0.038f, -0.07f, -0.004f), 0.028f, -1, kEnamel, Lamp::Reverse);
}

/// A lorry's lamps sit on a beam under its load.
void AddLampBeam(Coachwork& work) {
    // Height and z match the plate that AddFascias hangs on such a car, so change them together.
    const float x = work.car.body.width / 2 - 0.05f, y = work.car.wheels.radius * 1.45f, z = work.car.Z(1);
    work.half.With(kPlastic).Block({0, y - 0.11f, z}, {x, y + 0.11f, z + 0.12f});
    AddRoundLens(work, {x - 0.12f, y, z - 0.005f}, 0.075f, -1, kAmberLens, Lamp::RearSignal);
    AddRoundLens(work, {x - 0.3f, y, z - 0.005f}, 0.085f, -1, kRedLens, Lamp::Tail);
    AddRoundLens(work, {x - 0.48f, y, z - 0.005f}, 0.06f, -1, kEnamel, Lamp::Reverse);
}

}  // namespace

void AddLamps(Coachwork& work) {
    (work.car.headlamps == "pod" ? AddPodLamp : AddHeadlamps)(work);
    const BodyShape& shape = work.car.body;
    if (shape.end < 1) return AddLampBeam(work);
    // With fenders and less than 0.55 between clearance and tail, the lamps move to the mudguards.
    // Without fenders the cluster stays on the tail, however low.
    const bool tailTooLow = !shape.fenders.empty() && shape.tail - shape.clearance < 0.55f;
    (tailTooLow ? AddFenderLamps : AddTailLamps)(work);
}

}  // namespace coach
