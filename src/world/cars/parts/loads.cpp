/*
 * Builds what stands behind the cab, from an open bed to a mixer drum. AddLoad first adds the
 * frame if the body stops short, then runs the builder whose table name equals the car's load. The
 * builders other than AddBed measure from a Deck, where z falls towards the tail. Shapes for
 * `half` are given at x of zero or more, those for `whole` span both signs of x. An ink set by
 * With stays on the mesh until the next With, so the order of calls decides the colours.
 */
#include "world/cars/parts/coachwork.h"

namespace coach {
namespace {

/// The room for a load behind a lorry's cab.
struct Deck {
    float halfWidth, floor, front, rear;

    // The floor lies 0.14 above the tops of the wheels: a radius of 0.5 puts it at 1.14.
    explicit Deck(const Coachwork& work)
        : halfWidth(work.car.body.width / 2),
          floor(work.car.wheels.radius * 2 + 0.14f),
          front(work.body.rear - 0.08f),
          rear(work.car.Z(1) + 0.02f) {}

    // Share 0 is the cab end and share 1 the tail, so a larger share gives a smaller z.
    float Along(float share) const { return Lerp(front, rear, share); }
};

void AddBed(Coachwork& work) {
    const BodySurface& body = work.body;
    const float rearZ = body.rear + work.car.body.rearRound * 0.5f + work.car.body.edge + 0.06f;
    // The higher value wins, so the tub's floor stays above the wheels: radius 0.4 and deck 1.2
    // give 0.87 against 0.78.
    const float floor = std::max(work.car.wheels.radius * 2 + 0.07f, work.car.body.deck - 0.42f);
    // Takes the narrower end of the tub, because a tapering body would otherwise let a corner
    // through its side.
    const float halfWidth =
        std::min(body.HalfWidth(rearZ), body.HalfWidth(work.cabin.rear)) - body.ShoulderInset() - 0.04f;
    SinkTub(work, halfWidth, work.cabin.rear - 0.08f, rearZ, floor, kPlastic);
}

void AddChassis(Coachwork& work) {
    const Deck deck(work);
    const float radius = work.car.wheels.radius, gap = work.body.archRadius;
    Sculpt& mesh = work.half.With(kPlastic);
    mesh.Block({0, radius * 1.1f, deck.front + 0.3f}, {0.5f, deck.floor, deck.rear + 0.05f});
    // Spans from the second axle to the last, so two axles get a guard over the rear one and three
    // a guard over both rear ones. `at(1)` needs at least two axles.
    const float frontZ = work.body.axles.at(1) + gap, rearZ = work.body.axles.back() - gap;
    const float top = radius + gap + 0.03f;
    // Points are (z, y): up the front, over the wheels and down the tail, then back along the
    // underside 0.04 lower.
    const Outline guard{{frontZ + 0.08f, radius},       {frontZ - 0.12f, top + 0.04f},  {rearZ + 0.12f, top + 0.04f},
                        {rearZ - 0.08f, radius * 0.6f}, {rearZ - 0.04f, radius * 0.6f}, {rearZ + 0.15f, top},
                        {frontZ - 0.15f, top},          {frontZ + 0.04f, radius}};
    mesh.Blade(guard, 0.5f, deck.halfWidth);
    // The tank is at most 1.22 long and stops at least 0.12 ahead of the guard. Where 0.3 or less
    // remains there is none.
    const float tankEnd = std::max(frontZ + 0.2f, deck.front - 1.3f);
    const Vec3 tank(deck.halfWidth - 0.36f, radius * 1.4f, deck.front - 0.08f);
    if (tank.z - tankEnd > 0.3f) mesh.With(kChrome).Rod(tank, {tank.x, tank.y, tankEnd}, 0.29f);
}

/// A closed body with a band along its sides and two doors at the back.
void AddBoxBody(Coachwork& work, float bottom, float top, Ink walls, Ink band) {
    const Deck deck(work);
    const float x = deck.halfWidth + 0.02f, y = Lerp(deck.floor, top, 0.25f);
    work.whole.With(walls).Block({-x, bottom, deck.front}, {x, top, deck.rear}, 0.07f);
    // Stands 0.006 proud of the walls at the sides but stops 0.08 short of both ends, so that it
    // shows on the sides only.
    work.whole.With(band).Block({-x - 0.006f, y, deck.front - 0.08f}, {x + 0.006f, y + 0.26f, deck.rear + 0.08f});
    work.whole.With(kPlastic).Block({-0.008f, bottom + 0.08f, deck.rear - 0.004f},
                                    {0.008f, top - 0.08f, deck.rear + 0.02f});
    work.half.With(kSteel).Rod({0.2f, bottom + 0.1f, deck.rear - 0.01f}, {0.2f, top - 0.1f, deck.rear - 0.01f}, 0.018f);
}

void AddBox(Coachwork& work) {
    const Deck deck(work);
    const float top = work.car.cabin.height + 0.55f;
    AddBoxBody(work, deck.floor, top, kEnamel, work.car.paint.b > 0.9f ? work.Accent() : kPaint);
    work.half.With(work.Accent()).Disc({deck.halfWidth + 0.03f, top - 0.7f, deck.Along(0.5f)}, kRight, 0.42f, 6);
}

void AddAmbulance(Coachwork& work) {
    const Deck deck(work);
    const float top = work.car.cabin.height + 0.45f;
    AddBoxBody(work, deck.floor - 0.04f, top, kPaint, work.Accent());
    Sculpt& mesh = work.half;
    // Each bar runs through the centre, so three of them 60 degrees apart make a star with six
    // arms.
    for (const float angle : {0.f, 60.f, 120.f}) {
        const auto turned = mesh.Push({deck.halfWidth + 0.025f, top - 0.5f, deck.Along(0.5f)}, {angle, 0, 0});
        mesh.With(Gloss(Color::Hex(0x1f5fd6))).Box(Vec3(0), {0.01f, 0.6f, 0.16f});
    }
    mesh.With(kGlass).Box({0.55f, top - 0.5f, deck.rear}, {0.5f, 0.45f, 0.02f});
    for (const float z : {deck.front - 0.1f, deck.rear + 0.1f})
        mesh.With(kBlueLens).Box({deck.halfWidth - 0.12f, top + 0.03f, z}, {0.2f, 0.1f, 0.16f});
}

void AddFireBody(Coachwork& work) {
    const Deck deck(work);
    const float top = work.car.cabin.height - 0.1f;
    AddBoxBody(work, deck.floor, top, kPaint, work.Accent());
    Sculpt& mesh = work.half;
    // Each shutter covers 0.28 of the deck, so they run from 0.05 to 0.33, 0.36 to 0.64 and 0.67
    // to 0.95, with 0.03 between them.
    for (const float share : {0.05f, 0.36f, 0.67f}) {
        mesh.With(Gloss(Color::Hex(0xb9bfc8)));
        mesh.Block({deck.halfWidth, deck.floor + 0.1f, deck.Along(share)},
                   {deck.halfWidth + 0.035f, top - 0.16f, deck.Along(share + 0.28f)});
    }
    const Vec3 foot(0.3f, top + 0.16f, deck.rear + 0.1f), head(0.3f, top + 0.55f, work.AlongRoof(0.6f));
    mesh.With(kPlastic).Block({0, top, deck.Along(0.75f)}, {0.42f, top + 0.2f, deck.Along(0.95f)});
    mesh.With(kEnamel).Rod(foot, head, 0.045f);
    mesh.Rod(foot + kUp * 0.2f, head + kUp * 0.2f, 0.03f);
    for (float share = 0.03f; share < 1; share += work.IsFar() ? 0.24f : 0.08f) {
        const Vec3 joint = Lerp(foot, head, share);
        // Zeroing x starts the rung in the middle of the ladder, so this half reaches from there
        // to the rail.
        mesh.Rod(joint * Vec3(0, 1, 1), joint, 0.022f);
        mesh.Rod(joint, joint + kUp * 0.2f, 0.02f);
    }
}

void AddTanker(Coachwork& work) {
    const Deck deck(work);
    const float radius = 0.88f, length = deck.front - deck.rear;
    Sculpt& mesh = work.whole;
    // The hatches and cradles must come before the Push below, since from there on the mesh works
    // in the barrel's lying frame.
    for (const float share : {0.3f, 0.7f}) {
        const Vec3 hatch(0, deck.floor + 2 * radius, deck.Along(share));
        mesh.With(kSteel).Rod(hatch - kUp * 0.1f, hatch + kUp * 0.08f, 0.24f);
        mesh.With(kPlastic).Box({0, deck.floor + 0.15f, hatch.z}, {1.5f, 0.34f, 0.25f});
    }
    // Turning by 90 degrees sends the lathe's y along +z, from the tail to the cab, and the scale
    // widens the round section to 1.056 on either side of the middle.
    const auto lying = mesh.Push({0, deck.floor + radius, deck.rear}, {90, 0, 0}, {1.2f, 1, 1});
    const Outline barrel{
        {0, 0},     {radius * 0.7f, 0.08f}, {radius, 0.3f}, {radius, length - 0.3f}, {radius * 0.7f, length - 0.08f},
        {0, length}};
    mesh.With({Slot::Metal, work.car.accent}).Lathe(barrel, mesh.Segments(20));
    mesh.With(kPaint).Lathe({{radius + 0.01f, length * 0.42f}, {radius + 0.01f, length * 0.58f}}, mesh.Segments(20));
}

void AddTipper(Coachwork& work) {
    const Deck deck(work);
    const float top = deck.floor + 1.15f, x = deck.halfWidth - 0.06f;
    Sculpt& mesh = work.half.With(work.Accent());
    mesh.Blade({{deck.front, deck.floor}, {deck.front, top}, {deck.rear - 0.1f, top}, {deck.rear + 0.3f, deck.floor}},
               0, x);
    mesh.Blade({{deck.front - 0.15f, top},
                {deck.front, top},
                {deck.front + 0.05f, top + 0.38f},
                {deck.front + 0.8f, top + 0.44f},
                {deck.front - 0.1f, top + 0.48f}},
               0, x);
    mesh.With(kPaint).Block({x - 0.08f, top - 0.1f, deck.front}, {x + 0.07f, top + 0.05f, deck.rear - 0.1f});
    for (const float share : {0.1f, 0.35f, 0.6f, 0.85f})
        mesh.Block({x, deck.floor, deck.Along(share)}, {x + 0.06f, top, deck.Along(share) - 0.14f});
    work.whole.With(Matte(Color::Hex(0xc9a66b)))
        .Ball({0, top - 0.05f, deck.Along(0.52f)}, {x * 0.92f, 0.42f, (deck.front - deck.rear) * 0.46f});
}

void AddLogs(Coachwork& work) {
    const Deck deck(work);
    constexpr float kRadius = 0.24f;
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 4 - row; ++i) {
            // Rows of 4, 3 and 2 are centred on x = 0, the lowest at -0.72, -0.24, 0.24 and 0.72.
            // A rise of 1.75 radii, just over the square root of 3, lets the upper logs rest in
            // the hollows below without cutting into them.
            const Vec2 at((i - (3 - row) / 2.f) * 2 * kRadius, deck.floor + 0.1f + kRadius * (1 + 1.75f * row));
            const float rear = deck.rear + 0.1f * ((i + row) % 3);
            work.whole.With(Matte(Color::Hex(i % 2 ? 0x6b4426 : 0x7d5230)))
                .Rod({at, deck.front - 0.1f}, {at, rear}, kRadius);
            work.whole.With(Matte(Color::Hex(0xe2bd83))).Disc({at, rear - 0.005f}, -kForward, kRadius * 0.85f, 10);
        }
    }
    for (const float share : {0.12f, 0.5f, 0.86f}) {
        const Vec3 knee(deck.halfWidth - 0.1f, deck.floor + 0.05f, deck.Along(share));
        work.half.With(work.Accent())
            .Pipe({knee * Vec3(0, 1, 1), knee - kRight * 0.08f, knee + kUp * 0.1f, knee + kUp * 1.2f}, 0.055f);
    }
}

void AddMixer(Coachwork& work) {
    const Deck deck(work);
    const float length = deck.front - deck.rear - 0.6f;
    Sculpt& mesh = work.whole.With(kPlastic);
    mesh.Block({-0.4f, deck.floor, deck.front - 0.1f}, {0.4f, deck.floor + 1, deck.front - 0.5f}, 0.06f);
    mesh.Block({-0.45f, deck.floor, deck.rear + 0.7f}, {0.45f, deck.floor + 1.2f, deck.rear + 0.4f}, 0.06f);
    mesh.With(kSteel).Rod({0, deck.floor + 1.1f, deck.rear + 0.45f}, {0, deck.floor + 0.45f, deck.rear - 0.05f}, 0.16f);
    // Points the drum's axis backwards and 10 degrees up, so its mouth is higher than its base.
    const auto tilted = mesh.Push({0, deck.floor + 0.8f, deck.front - 0.4f}, {-80, 0, 0});
    const int segments = mesh.Segments(20);
    mesh.With(work.Accent()).Lathe({{0, 0}, {0.7f, 0.05f}, {1, length * 0.25f}}, segments);
    mesh.With(kPaint).Lathe({{1, length * 0.25f}, {1, length * 0.48f}}, segments);
    mesh.With(work.Accent()).Lathe({{1, length * 0.48f}, {0.45f, length}, {0.45f, length}, {0, length}}, segments);
}

/// The coupling of a tractor unit.
void AddCoupling(Coachwork& work) {
    const Deck deck(work);
    // With two axles both terms are the same, and the plate sits right above that axle.
    const Vec3 center(0, deck.floor, (work.body.axles.at(1) + work.body.axles.back()) / 2);
    work.whole.With(kSteel).Rod(center, center + kUp * 0.12f, 0.46f);
    work.whole.With(kChrome).Block({-0.75f, deck.floor, deck.front + 0.06f},
                                   {0.75f, deck.floor + 0.45f, deck.front - 0.4f}, 0.04f);
}

// A name must equal the car's load exactly, and AddMirror also tests for "bed".
constexpr Extra kLoads[] = {
    {"bed", AddBed},       {"box", AddBox},       {"ambulance", AddAmbulance},
    {"fire", AddFireBody}, {"tanker", AddTanker}, {"tipper", AddTipper},
    {"logs", AddLogs},     {"mixer", AddMixer},   {"tractor", AddCoupling},
};

}  // namespace

void AddLoad(Coachwork& work) {
    if (work.car.body.end < 1) AddChassis(work);
    for (const Extra& load : kLoads) {
        if (load.name == work.car.load) load.add(work);
    }
}

}  // namespace coach
