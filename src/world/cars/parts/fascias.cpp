/*
 * Dresses the two ends of a car with grille, bumper bars, badge, number plate and exhausts.
 * AddFascias is the way in and hands one Coachwork to the helpers, which read the car's
 * description and add to its decals or meshes. Grille styles are data: holes in shares of the
 * nose, which AddGrille turns into metres through a Face. Flat shapes overlap on purpose, and the
 * layer number they are given settles which one shows.
 */
#include <map>

#include "world/cars/parts/coachwork.h"
#include "world/cars/parts/plate.h"

namespace coach {
namespace {

/// The upright part of the nose.
struct Face {
    float halfWidth, bottom, top;

    /// x as a share of the half width, y as a share of the height.
    Vec2 At(Vec2 share) const { return {share.x * halfWidth, bottom + share.y * (top - bottom)}; }
};

enum class Bars { None, Dark, Bright, Upright };

/// A hole in the face, in shares of it. Its top is `flare` wider than its bottom.
struct Opening {
    Vec2 low, high;
    // In metres, unlike the corners: OutlineOf passes it on without scaling it by the face.
    float radius = 0.04f;
    // A share of the half width. Points are pushed outwards by it according to their height, so a
    // hole clear of the centre leans, and a negative value draws the top in.
    float flare = 0;
    Bars bars = Bars::None;
    bool framed = false;
};

constexpr Opening kLowerIntake{{-1, 0.1f}, {0.5f, 0.34f}, 0.04f, -0.08f};
constexpr Opening kCornerIntake{{0.62f, 0.12f}, {0.87f, 0.42f}, 0.04f, 0.02f, Bars::Dark};

const std::map<std::string, std::vector<Opening>> kGrilles = {
    {"wide", {{{-1, 0.58f}, {0.38f, 0.93f}, 0.05f, 0.04f, Bars::Bright, true}, kLowerIntake, kCornerIntake}},
    {"full", {{{-1, 0.6f}, {0.9f, 0.98f}, 0.04f, 0, Bars::Dark}, {{-1, 0.12f}, {0.66f, 0.34f}, 0.04f, -0.08f}}},
    {"slats", {{{-1, 0.47f}, {0.43f, 0.94f}, 0.02f, 0, Bars::Bright, true}}},
    {"bars", {{{-1, 0.47f}, {0.46f, 0.93f}, 0.03f, 0, Bars::Upright}}},
    {"upright", {{{-1, 0.25f}, {0.36f, 1}, 0.05f, 0, Bars::Upright, true}}},
    {"mouth", {{{-1, 0.12f}, {0.54f, 0.58f}, 0.07f, -0.1f, Bars::Dark}, kCornerIntake}},
    {"hex", {{{-1, 0.16f}, {0.36f, 0.84f}, 0.07f, 0.1f, Bars::Dark, true}, kCornerIntake}},
    {"oval", {{{-0.42f, 0.2f}, {0.42f, 0.62f}, 0.3f, 0, Bars::Bright, true}}},
    {"split",
     {{{0.34f, 0.12f}, {0.84f, 0.68f}, 0.04f, 0.06f, Bars::Dark}, {{-1, 0.12f}, {0.27f, 0.46f}, 0.02f, -0.06f}}},
};

Outline OutlineOf(const Coachwork& work, const Face& face, const Opening& opening, float margin) {
    const Vec2 low = face.At(opening.low) - Vec2(margin), high = face.At(opening.high) + Vec2(margin);
    Outline outline = work.Panel(low, high, opening.radius + margin);
    // Nothing moves at the bottom and the full flare applies at the top: with a half width of 0.8
    // and a flare of -0.1, the top moves in by 0.08 and the middle by 0.04.
    for (Vec2& point : outline) point.x += opening.flare * face.halfWidth * InverseLerp(low.y, high.y, point.y);
    return outline;
}

// Bars are copied out of the hole's own skin, which trims them to its slanted sides and round
// corners, so the strokes may overrun it.
void AddBars(Coachwork& work, const Skin& hole, const Face& face, const Opening& opening) {
    const Vec2 low = face.At(opening.low), high = face.At(opening.high);
    const auto bar = [&](Vec2 from, Vec2 to, float width, Ink ink) {
        work.decals.Add(hole.Copy(work.FrontView(), Stroke(from, to, width)).Dye(ink).Lift(work.LayerHeight(3)));
    };
    if (opening.bars == Bars::Upright) {
        const bool fine = opening.framed;
        // Starting about half a pitch from the centre line keeps the middle gap like the others
        // once the far side mirrors this one. The end ignores flare; the upright styles have none.
        for (float x = fine ? 0.022f : 0.05f; x < high.x; x += fine ? 0.045f : 0.1f)
            bar({x, low.y}, {x, high.y}, fine ? 0.016f : 0.04f, fine ? kChrome : kPaint);
        return;
    }
    // Counts gaps, not bars: a hole 0.2 high gives 3, hence two bars. The lower limit of 2 ensures
    // at least one.
    const int count = std::clamp(static_cast<int>((high.y - low.y) / 0.055f), 2, 7);
    for (int i = 1; i < count; ++i) {
        const float y = Lerp(low.y, high.y, static_cast<float>(i) / count);
        bar({-1, y}, {2, y}, 0.014f, opening.bars == Bars::Bright ? kChrome : kPlastic);
    }
}

// Rim, hole and bars lie on layers 2, 2.6 and 3, so the hole covers all but the edge of the rim
// and the bars stand over the hole. From afar only the hole is left.
void AddOpening(Coachwork& work, const Face& face, const Opening& opening) {
    const View view = work.FrontView();
    if (opening.framed && !work.IsFar()) work.Decal(view, OutlineOf(work, face, opening, 0.016f), kChrome, 2);
    const Skin hole = work.bodySkin.Copy(view, OutlineOf(work, face, opening, 0)).Dye(kVoid);
    if (opening.bars != Bars::None && !work.IsFar()) AddBars(work, Skin(hole).Lift(0.001f), face, opening);
    work.decals.Add(Skin(hole).Lift(work.LayerHeight(2.6f)));
}

void AddTeeth(Coachwork& work, const Face& face) {
    const View view = work.FrontView();
    const float bottom = face.At({0, 0.12f}).y, top = face.At({0, 0.62f}).y, end = face.halfWidth * 0.96f;
    work.Decal(view, work.Panel({-1, bottom}, {end, top}, 0.12f), Matte(Color::Hex(0x6e0f1a)), 3);
    constexpr float kTooth = 0.13f;
    // Upper teeth span x to x + 0.13 while lower ones centre on x, so they interlock. A whole
    // upper tooth must fit: an end at 0.7 gives five.
    for (float x = 0; x + kTooth < end; x += kTooth) {
        work.Decal(view, {{x, top}, {x + kTooth, top}, {x + kTooth / 2, top - 0.12f}}, kEnamel, 4);
        work.Decal(view, {{x - kTooth / 2, bottom}, {x + kTooth / 2, bottom}, {x, bottom + 0.1f}}, kEnamel, 4);
    }
}

void AddGrille(Coachwork& work) {
    const BodyShape& shape = work.car.body;
    Face face{work.body.HalfWidth(work.body.front - shape.frontRound * 0.5f), work.body.Bottom(work.body.front),
              shape.nose - shape.edge * 0.55f};
    if (work.car.grille == "teeth") return AddTeeth(work, face);
    // Without lamps beside it, a radiator fills the whole nose.
    if (work.car.headlamps == "pod" && work.car.grille == "upright") face.halfWidth *= 2;
    // Guards the lookup below, as `at` throws on an unknown name; such a car keeps a closed nose.
    if (!kGrilles.contains(work.car.grille)) return;
    for (const Opening& opening : kGrilles.at(work.car.grille)) AddOpening(work, face, opening);
}

/// A bar around one end, from the centre line (`from`) to the corner (`to`).
void AddBumperBar(Coachwork& work, float from, float to) {
    const CarDescription& car = work.car;
    // Places run around the body from 0 at the middle of the nose to 3 at the middle of the tail,
    // so a start below 1 means the front.
    const float direction = from < 1 ? 1.f : -1.f;
    const float height = car.body.nose - car.body.clearance;
    const float radius = Clamp(height * 0.085f, 0.04f, 0.1f) * (car.bumpers == "black" ? 1.2f : 1);
    const float y = work.body.Wall(from, 0).y + (height > 0.66f || car.body.outboard > 0 ? radius : height * 0.36f);
    // With fenders the bar must reach past the narrow body, to 0.05 short of the car's half width:
    // a width of 1.7 and a wall at 0.6 give a factor of 1.33.
    const float widen = car.body.fenders.empty() ? 1.02f : (car.body.width / 2 - 0.05f) / work.body.Wall(to, 0.3f).x;
    MeshBuilder::Ring path;
    const int steps = work.Steps(8, 3);
    for (int i = 0; i <= steps; ++i) {
        const Vec3 wall = work.body.Wall(Lerp(from, to, static_cast<float>(i) / steps), 0.3f);
        path.push_back({wall.x * widen, y, wall.z + direction * radius * 0.5f});
    }
    Sculpt& mesh = work.half.With(car.bumpers == "black" ? kPlastic : kChrome);
    mesh.Tube(path, radius, mesh.Segments(8));
    if (!work.IsFar()) mesh.Ball(path.back(), Vec3(radius));
}

void AddPlate(Coachwork& work, Vec3 center, float direction) {
    // Plates are modelled facing forwards and turned round for the tail. The result is kept in a
    // name so that the placement lasts for the shapes below.
    const auto facing = work.whole.Push(center, {0, direction > 0 ? 0 : 180, 0});
    Sculpt& mesh = work.whole;
    if (work.IsFar())
        return mesh.With(kEnamel).Polygon(
            {{-0.2f, -0.05f, 0.03f}, {0.2f, -0.05f, 0.03f}, {0.2f, 0.05f, 0.03f}, {-0.2f, 0.05f, 0.03f}}, kForward);
    mesh.With(kPlastic).Block({-0.215f, -0.062f, -0.05f}, {0.215f, 0.062f, 0.016f});
    mesh.With(kEnamel).Block({-0.2f, -0.05f, 0}, {0.2f, 0.05f, 0.02f});
    mesh.With(Matte(Color::Hex(0x1d2b52)));
    LetterPlate(mesh, RegistrationOf(work.car.id), {0.34f, 0.06f}, 0.0215f);
}

void AddExhausts(Coachwork& work, float halfWidth, float y) {
    const int pipes = work.car.power >= 300 ? 2 : 1;
    for (int i = 0; i < pipes; ++i) {
        const Vec3 tip = work.OnRear(halfWidth * 0.6f - i * 0.105f, y) - kForward * 0.05f;
        work.half.With(kChrome).Rod(tip + kForward * 0.2f, tip, 0.045f);
        work.half.With(kVoid).Disc(tip - kForward * 0.002f, -kForward, 0.034f, 10);
    }
}

void AddTail(Coachwork& work) {
    const BodyShape& shape = work.car.body;
    const float bottom = work.body.Bottom(work.body.rear), halfWidth = work.body.HalfWidth(work.body.rear);
    // Top of the lower strip. With the bottom at 0.2 and the tail at 0.9, 27% would be 0.189, so
    // the 0.17 limit applies and the strip ends at 0.37.
    const float valance = bottom + std::min(0.17f, (shape.tail - bottom) * 0.27f);
    const View view = work.RearView();
    const Outline diffuser{
        {-1, 0}, {halfWidth, 0}, {halfWidth * 0.92f, bottom}, {halfWidth * 0.76f, valance}, {-1, valance}};
    if (work.car.bumpers != "chrome") work.Decal(view, diffuser, kPlastic, 3);
    // The wall is sampled slightly off centre, then the product sets x to 0 to centre the plate.
    AddPlate(work,
             work.OnRear(0.01f, Lerp(valance, shape.tail, work.car.bumpers == "chrome" ? 0.42f : 0.3f)) * Vec3(0, 1, 1),
             -1);
    if (work.IsFar()) return;
    AddExhausts(work, halfWidth, bottom + 0.06f);
    const float lid = Lerp(valance, shape.tail, 0.14f);
    work.Decal(view, Stroke({-1, lid}, {halfWidth * 1.1f, lid}, 0.007f), kSeam);
}

void AddBadge(Coachwork& work) {
    const Vec2 center(0, work.AlongBonnet(0) - work.car.body.edge - std::max(0.f, work.car.body.noseRake) - 0.09f);
    if (center.y < work.cabin.front + 0.1f) return;
    const Outline diamond{center + Vec2(0, 0.04f), center + Vec2(0.03f, 0), center - Vec2(0, 0.05f),
                          center - Vec2(0.03f, 0)};
    work.Decal(View::Top(), diamond, kChrome, 3);
}

}  // namespace

void AddFascias(Coachwork& work) {
    const CarDescription& car = work.car;
    const bool hasBars = car.bumpers == "chrome" || car.bumpers == "black";
    AddGrille(work);
    if (hasBars) AddBumperBar(work, 0, 0.9f);
    if (!work.IsFar()) AddBadge(work);
    // The body stops short of the car's end, so there is no tail to dress. The plate goes where
    // AddLampBeam puts its beam.
    if (car.body.end < 1) return AddPlate(work, {0, car.wheels.radius * 1.45f, car.Z(1)}, -1);
    if (hasBars) AddBumperBar(work, 3, 2.1f);
    AddTail(work);
}

}  // namespace coach
