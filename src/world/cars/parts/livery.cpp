/*
 * Paints optional decoration onto the bodywork, with AddLivery passing a table of names and
 * functions to AddExtras. Outlines are given in one of three views: from the side as z and height,
 * from the top as x and z, or unrolled as place and share of the height. Flank and BetweenWheels
 * turn shares into metres so that a design follows the proportions of the car. Outlines may
 * overrun the car, because only the skin inside them is copied.
 */
#include "world/cars/parts/coachwork.h"

namespace coach {
namespace {

constexpr float kEverywhere = 20;  ///< Metres: beyond any car.

/// The height that lies that share of the way up the doors.
float Flank(const Coachwork& work, float share) {
    // With a clearance of 0.2, a cowl at 0.95 and an edge of 0.1, a share of 0.5 gives 0.55.
    return Lerp(work.car.body.clearance, work.car.body.cowl - work.car.body.edge * 0.5f, share);
}

/// The z that lies that share of the way from the front wheel arch to the rear one.
float BetweenWheels(const Coachwork& work, float share) {
    const BodySurface& body = work.body;
    // The result falls as the share rises. Arches of radius 0.4 on axles at 1.3 and -1.3 give 0.9
    // to -0.9, so a share of 0.25 lands at 0.45. A second axle is required, as `at` throws without
    // it, and `max` keeps the far end on a body that stops before that arch.
    return Lerp(body.axles.front() - body.archRadius, std::max(body.rear, body.axles.at(1) + body.archRadius), share);
}

void SideBand(Coachwork& work, float bottom, float top, Ink ink, float layer = 1) {
    work.Decal(View::Side(), Rectangle({-kEverywhere, bottom}, {kEverywhere, top}), ink, layer);
}

void StripeOver(Coachwork& work, float fromX, float toX) {
    const Outline stripe = Rectangle({fromX, -kEverywhere}, {toX, kEverywhere});
    Skin painted = work.bodySkin.Copy(View::Top(work.car.body.nose - 0.2f), stripe);
    if (work.car.cabin.roof != "glass") painted.Add(work.cabinSkin.Copy(View::Top(), stripe));
    work.decals.Add(painted.Dye(work.Accent()).Lift(work.LayerHeight(1.3f)));
}

void AddSideStripe(Coachwork& work) {
    SideBand(work, Flank(work, 0.62f), Flank(work, 0.72f), work.Accent());
    SideBand(work, Flank(work, 0.55f), Flank(work, 0.58f), work.Accent());
}

void AddBonnet(Coachwork& work) {
    const float rearZ = work.cabin.front - work.car.cabin.wrap, frontZ = work.body.front - work.car.body.edge - 0.16f;
    const float rearX = work.cabin.HalfWidth(rearZ) * 0.82f, frontX = work.body.HalfWidth(frontZ) * 0.4f;
    work.Decal(View::Top(), {{-1, rearZ}, {rearX, rearZ}, {frontX, frontZ}, {-1, frontZ}}, work.Accent());
}

void AddSlash(Coachwork& work) {
    // The lean: shares 0.25 to 1 are three quarters of the gap, and 0.75 of that is 0.5625, so
    // with arches 1.8 apart the top lies 1.01 behind the bottom.
    const float z = BetweenWheels(work, 0.25f), run = (z - BetweenWheels(work, 1)) * 0.75f;
    const float bottom = Flank(work, 0), top = Flank(work, 1.25f);
    float offset = 0;
    for (const float width : {0.5f, 0.18f, 0.08f}) {
        const float from = z - offset, to = from - width;
        work.Decal(View::Side(0.5f), {{from, bottom}, {to, bottom}, {to - run, top}, {from - run, top}}, work.Accent());
        // The bands start 0, 0.59 and 0.86 behind the first edge, which leaves 0.09 between
        // neighbours.
        offset += width + 0.09f;
    }
}

void AddRoundel(Coachwork& work) {
    const Vec2 center(BetweenWheels(work, 0.42f), Flank(work, 0.55f));
    work.Decal(View::Side(), Ellipse(center, Vec2(0.2f), 18), kEnamel, 2);
    work.Decal(View::Side(), Stroke(center - Vec2(0, 0.12f), center + Vec2(0, 0.12f), 0.055f), kPiano, 3);
}

/// A shield on the door.
void AddBadge(Coachwork& work) {
    const Vec2 center(BetweenWheels(work, 0.3f), Flank(work, 0.55f));
    const auto shield = [&](float size) {
        Outline outline{{0, 1},     {0.8f, 0.8f},   {0.8f, -0.1f},  {0.5f, -0.7f},
                        {0, -1.1f}, {-0.5f, -0.7f}, {-0.8f, -0.1f}, {-0.8f, 0.8f}};
        for (Vec2& point : outline) point = center + point * size;
        return outline;
    };
    work.Decal(View::Side(), shield(0.14f), Gloss(Color::Hex(0xe0ac22)), 2);
    work.Decal(View::Side(), shield(0.085f), Gloss(Color::Hex(0x1d2b52)), 3);
}

void AddCheckers(Coachwork& work) {
    const float size = work.IsFar() ? 0.2f : 0.1f;
    const int rows = work.IsFar() ? 1 : 2;
    const float bottom = Flank(work, 0.5f);
    // Cut once so that the squares are taken from a narrow band, not the whole body. Its height of
    // 0.2 equals two rows of 0.1, or the single row used from afar.
    const Skin band = work.bodySkin.Copy(View::Side(), Rectangle({-kEverywhere, bottom}, {kEverywhere, bottom + 0.2f}));
    for (int row = 0; row < rows; ++row) {
        // Runs forwards from the rear arch, as share 1 has the smaller z. Stepping two squares and
        // shifting the second row by one makes the chequer.
        for (float z = BetweenWheels(work, 1) + row * size; z < BetweenWheels(work, 0); z += 2 * size) {
            const Vec2 corner(z, bottom + row * size);
            Skin square = band.Copy(View::Side(), Rectangle(corner, corner + Vec2(size)));
            work.decals.Add(square.Dye(work.Accent()).Lift(work.LayerHeight(1)));
        }
    }
}

void AddDoorPanels(Coachwork& work) {
    // The larger share comes first because it gives the smaller z, and so the low corner.
    const Outline doors = Rectangle({BetweenWheels(work, 0.95f), Flank(work, 0.1f)}, {BetweenWheels(work, 0.05f), 3});
    work.Decal(View::Side(0.5f), doors, work.Accent());
}

void AddFlames(Coachwork& work) {
    const float start = work.body.front - 0.1f, length = work.car.body.length;
    const float reaches[] = {0.42f, 0.6f, 0.5f, 0.66f, 0.38f};
    // One tongue per entry of `reaches`, so change both together. On a car 4 long, the fourth is
    // 2.64 long, with a core of 1.74 on a higher layer.
    for (int i = 0; i < 5; ++i) {
        const float y = Flank(work, 0.25f + i * 0.15f), half = (Flank(work, 1) - Flank(work, 0)) * 0.11f;
        const auto tongue = [&](float reach, float width) -> Outline {
            return {{start, y - width},
                    {start - reach * 0.55f, y - width},
                    {start - reach, y + width * 0.6f},
                    {start - reach * 0.4f, y + width},
                    {start, y + width}};
        };
        work.Decal(View::Side(), tongue(length * reaches[i], half), Gloss(Color::Hex(0xf2570f)));
        work.Decal(View::Side(), tongue(length * reaches[i] * 0.66f, half * 0.6f), Gloss(Color::Hex(0xffcf24)), 2);
    }
}

void AddWood(Coachwork& work) {
    const Vec2 low(work.body.rear + 0.25f, Flank(work, 0.35f)), high(work.body.front - 0.45f, Flank(work, 0.88f));
    work.Decal(View::Side(), work.Panel(low, high, 0.05f), work.Accent());
    // Inset by 0.035 on all sides, which leaves the accent panel showing as a frame.
    work.Decal(View::Side(), work.Panel(low + Vec2(0.035f), high - Vec2(0.035f), 0.03f), Gloss(Color::Hex(0x7a4523)),
               2);
}

void AddSideIntake(Coachwork& work) {
    const float z = BetweenWheels(work, 0.95f);
    const Outline scoop{{z, Flank(work, 0.3f)},
                        {z + 0.18f, Flank(work, 0.26f)},
                        {z + 0.6f, Flank(work, 0.8f)},
                        {z - 0.04f, Flank(work, 0.98f)}};
    work.Decal(View::Side(), scoop, kVoid, 3);
}

void AddVents(Coachwork& work) {
    for (int i = 0; i < 3; ++i) {
        const Vec2 from(BetweenWheels(work, 0.04f), Flank(work, 0.58f + i * 0.09f));
        work.Decal(View::Side(), Stroke(from, from - Vec2(0.2f + 0.05f * i, 0), 0.028f), kVoid, 3);
    }
}

void AddLouvres(Coachwork& work) {
    for (float level = 0.3f; level < 0.8f; level += 0.1f) {
        // Taken from the glass, so the windows must exist by now, and a slat ends where the glass
        // does. Slats of 0.055 at a pitch of 0.1 leave 0.045 open between them.
        Skin slat = work.glass.Copy(View::Unrolled(), Rectangle({2.3f, level}, {4, level + 0.055f}));
        work.decals.Add(slat.Dye(kPaint).Lift(0.012f));
    }
}

void AddSunroof(Coachwork& work) {
    work.CabinDecal(View::Top(), work.Panel({-1, work.AlongRoof(0.58f)}, {0.38f, work.AlongRoof(0.2f)}, 0.06f), kGlass);
}

void AddGlowLine(Coachwork& work) {
    work.Decal(View::Unrolled(), Rectangle({0, 0.1f}, {3, 0.135f}), {Slot::Glow, work.car.accent}, 2.2f);
}

void AddTwoTone(Coachwork& work) {
    work.Decal(View::Unrolled(), Rectangle({0, 0}, {3, 0.36f}), work.Accent());
}

void AddChromeLine(Coachwork& work) {
    // AddWindow looks for this extra too and then makes the window seals chrome.
    SideBand(work, Flank(work, 0.7f), Flank(work, 0.7f) + 0.024f, kChrome, 2);
}

void AddDestination(Coachwork& work) {
    work.CabinDecal(View::Unrolled(), Rectangle({-1, 0.78f}, {0.45f, 0.93f}), kVoid);
    work.CabinDecal(View::Unrolled(), Rectangle({-1, 0.82f}, {0.3f, 0.87f}), kAmberLens, 2);
}

// The lambdas supply the edges StripeOver needs. A low edge of -1 crosses the centre line for a
// single stripe, while 0.04 stays clear of it.
constexpr Extra kLiveries[] = {
    {"stripes", [](Coachwork& work) { StripeOver(work, 0.04f, 0.25f); }},
    {"centreStripe", [](Coachwork& work) { StripeOver(work, -1, 0.16f); }},
    {"sideStripe", AddSideStripe},
    {"bonnet", AddBonnet},
    {"slash", AddSlash},
    {"roundel", AddRoundel},
    {"badge", AddBadge},
    {"checkers", AddCheckers},
    {"doorPanels", AddDoorPanels},
    {"flames", AddFlames},
    {"wood", AddWood},
    {"sideIntake", AddSideIntake},
    {"vents", AddVents},
    {"louvres", AddLouvres},
    {"sunroof", AddSunroof},
    {"glowLine", AddGlowLine},
    {"twoTone", AddTwoTone},
    {"chromeLine", AddChromeLine},
    {"destination", AddDestination},
};

}  // namespace

void AddLivery(Coachwork& work) {
    AddExtras(work, kLiveries);
}

}  // namespace coach
