/*
 * Models the street furniture in code and hands out one shared copy of each piece. A builder
 * function sets the brush with Paint or Use, adds shapes that take on that brush, and returns the
 * mesh with its collision box and, for lamps, the place of the bulb. Coordinates are metres from
 * the foot of the piece, with the road towards -Z. The first call of ModelOf builds the whole
 * list, and later calls only index it, so its order has to follow the enum.
 */
#include "world/props/furniture.h"

#include "world/props/surfaces.h"

namespace props {
namespace {

constexpr std::uint32_t kIron = 0x39424d, kWood = 0xb57a45, kSafetyOrange = 0xff6a13, kChalk = 0xf7f5ef;
constexpr std::uint32_t kLampLight = 0xfff1c9;

// The arm reaches out over the road towards -Z, but the collision box covers only the lower 4 m of
// the pole, so traffic can pass under the lamp. The foot starts at -0.3 m to leave no gap where
// the ground is uneven.
FurnitureModel StreetLamp() {
    MeshBuilder mesh;
    Paint(mesh, 0x66717d);
    mesh.Cylinder({0, -0.3f, 0}, {0, 7.4f, 0}, 0.14f, 0.07f, 5, false);
    Strut(mesh, {0, 7.35f, 0}, {0, 8.1f, -0.8f}, 0.06f);
    Strut(mesh, {0, 8.1f, -0.8f}, {0, 8.25f, -2.4f}, 0.06f);
    Pillar(mesh, {0, 8.17f, -2.8f}, {0.4f, 0.16f, 1});
    Paint(mesh, kLampLight, 1);
    mesh.Cylinder({0, 8.18f, -2.85f}, {0, 7.98f, -2.85f}, 0.3f, 0, 4, false);
    return {mesh.Data(), {0.25f, 4, 0.25f}, {0, 8, -2.85f}};
}

FurnitureModel ParkLamp() {
    MeshBuilder mesh;
    Paint(mesh, 0x23402f);
    mesh.Lathe({{0.19f, -0.2f}, {0.07f, 1}, {0.05f, 4.4f}}, 5);
    mesh.Cylinder({0, 5, 0}, {0, 5.35f, 0}, 0.4f, 0, 5, false);
    Paint(mesh, kLampLight, 1);
    mesh.Cylinder({0, 4.4f, 0}, {0, 5, 0}, 0.13f, 0.3f, 5, false);
    return {mesh.Data(), {0.25f, 4, 0.25f}, {0, 4.7f, 0}};
}

FurnitureModel Bench() {
    MeshBuilder mesh;
    Paint(mesh, kWood);
    Pillar(mesh, {0, 0.42f, 0}, {1.8f, 0.07f, 0.5f});
    Pillar(mesh, {0, 0.58f, 0.25f}, {1.8f, 0.34f, 0.06f});
    Paint(mesh, kIron);
    for (float x : {-0.75f, 0.75f}) Pillar(mesh, {x, 0, 0.04f}, {0.07f, 0.6f, 0.48f});
    return {mesh.Data(), {1.8f, 0.9f, 0.5f}};
}

FurnitureModel Bin() {
    MeshBuilder mesh;
    Paint(mesh, 0x2f7350);
    mesh.Lathe({{0.26f, 0}, {0.33f, 0.85f}, {0, 1.02f}}, 6);
    return {mesh.Data(), {0.55f, 1, 0.55f}};
}

FurnitureModel Hydrant() {
    MeshBuilder mesh;
    Paint(mesh, 0xe03127);
    mesh.Lathe({{0.15f, 0}, {0.15f, 0.65f}, {0, 0.85f}}, 6);
    Pillar(mesh, {0, 0.44f, 0}, {0.5f, 0.14f, 0.14f});
    return {mesh.Data(), {0.3f, 0.8f, 0.3f}};
}

FurnitureModel Mailbox() {
    MeshBuilder mesh;
    Paint(mesh, kChalk);
    Strut(mesh, {0, -0.3f, 0}, {0, 1.05f, 0}, 0.06f);
    Paint(mesh, 0x2d4f8f);
    Pillar(mesh, {0, 1.05f, 0}, {0.26f, 0.28f, 0.52f});
    return {mesh.Data(), {0.3f, 1.33f, 0.52f}};
}

FurnitureModel Planter() {
    MeshBuilder mesh;
    Paint(mesh, 0xc9683f);
    Pillar(mesh, Vec3{0}, {1.9f, 0.5f, 0.7f});
    for (float x : {-0.55f, 0.f, 0.55f}) {
        // Use rather than Paint, because Paint would switch back to the plain surface. It must run
        // for each ball, as the middle one has its own colour.
        Use(mesh, Surface::Leaves, Color::Hex(x == 0 ? 0xffd23f : 0xff6fa8));
        mesh.Sphere({x, 0.6f, 0}, {0.42f, 0.34f, 0.38f}, 5, 2);
    }
    return {mesh.Data(), {1.9f, 0.6f, 0.7f}};
}

FurnitureModel CafeTable() {
    MeshBuilder mesh;
    Paint(mesh, kChalk);
    Strut(mesh, Vec3{0}, {0, 2.4f, 0}, 0.035f);
    mesh.Disc({0, 0.75f, 0}, kUp, 0.45f, 6);
    mesh.Cylinder({0, 2.15f, 0}, {0, 2.6f, 0}, 1.15f, 0, 6);
    Paint(mesh, kIron);
    mesh.Mirrored([&] {
        Pillar(mesh, {0.75f, 0, 0}, {0.38f, 0.45f, 0.38f});
        Pillar(mesh, {0.94f, 0.45f, 0}, {0.04f, 0.42f, 0.38f});
    });
    // The box ends at 0.9 m, above the table top but well below the canopy, which starts at 2.15
    // m.
    return {mesh.Data(), {1.8f, 0.9f, 0.8f}};
}

FurnitureModel ParkingMeter() {
    MeshBuilder mesh;
    Paint(mesh, kIron);
    Strut(mesh, Vec3{0}, {0, 1.1f, 0}, 0.045f);
    Paint(mesh, 0x2f6fc4);
    Pillar(mesh, {0, 1.1f, 0}, {0.24f, 0.38f, 0.16f});
    return {mesh.Data(), {0.24f, 1.48f, 0.2f}};
}

FurnitureModel UtilityPole() {
    MeshBuilder mesh;
    Paint(mesh, 0x80603f);
    mesh.Cylinder({0, -0.5f, 0}, {0, kUtilityPoleHeight + 0.5f, 0}, 0.18f, 0.12f, 5, false);
    // Two cross-arms, at 9.5 m and 8.6 m. The upper one has to stay at kUtilityPoleHeight, the
    // height that the header promises for the wires.
    for (float drop : {0.f, 0.9f})
        Strut(mesh, {0, kUtilityPoleHeight - drop, -1.1f}, {0, kUtilityPoleHeight - drop, 1.1f}, 0.08f);
    return {mesh.Data(), {0.3f, 4, 0.3f}};
}

FurnitureModel BusShelter() {
    MeshBuilder mesh;
    // Takes only the bench's mesh. Its collision box is not needed, since the shelter's own box is
    // 4.2 m wide and 1.1 m deep and encloses it.
    mesh.Append(Bench().mesh);
    Paint(mesh, kIron);
    for (float x : {-2.1f, 0.f, 2.1f}) Strut(mesh, {x, -0.3f, 0.55f}, {x, 2.6f, 0.55f}, 0.07f);
    Paint(mesh, 0xa9d8ec, 0.5f);
    Pillar(mesh, {0, 0.4f, 0.55f}, {4.2f, 1.9f, 0.04f});
    Paint(mesh, 0x1f5fb8);
    mesh.Box({0, 2.65f, -0.1f}, {4.7f, 0.16f, 1.8f});
    return {mesh.Data(), {4.2f, 2.6f, 1.1f}};
}

FurnitureModel Parasol() {
    MeshBuilder mesh;
    Paint(mesh, kChalk);
    Strut(mesh, {0, -0.3f, 0}, {0, 2.5f, 0}, 0.04f);
    mesh.Cylinder({0, 2.1f, 0}, {0, 2.6f, 0}, 1.6f, 0, 8, true);
    Pillar(mesh, {1.1f, 0, 0.6f}, {0.7f, 0.25f, 1.9f});
    // Only the pole is solid; the low slab beside it and the canopy lie outside the box.
    return {mesh.Data(), {0.2f, 2.5f, 0.2f}};
}

FurnitureModel LifeguardHut() {
    MeshBuilder mesh;
    Paint(mesh, kChalk);
    for (float x : {-1.3f, 1.3f}) {
        // The legs splay: each foot is 1.3 * 1.2 = 1.56 m from the middle on both axes, its top
        // 1.3 m.
        for (float z : {-1.3f, 1.3f}) Strut(mesh, {x * 1.2f, -0.6f, z * 1.2f}, {x, 2, z}, 0.11f);
    }
    mesh.Box({0, 2.1f, 0}, {4, 0.2f, 4});
    Paint(mesh, 0x59c8e0);
    Pillar(mesh, {0, 2.2f, 0}, {2.8f, 2.2f, 2.8f});
    Paint(mesh, 0x27425f);
    // Two crossed boxes make the windows on all four sides. Each is 2.85 m long against walls of
    // 2.8 m, so it stands out by 2.5 cm and does not flicker against the wall.
    Pillar(mesh, {0, 3.2f, 0}, {2.85f, 0.8f, 2});
    Pillar(mesh, {0, 3.2f, 0}, {2, 0.8f, 2.85f});
    Paint(mesh, 0xe8483d);
    // Turns the four-sided cone by 45 degrees to line its sides up with the walls. The turn lasts
    // as long as this variable, so it has to be a named one that outlives the Cylinder call.
    const auto turned = mesh.Push({0, 4.4f, 0}, {0, 45, 0});
    mesh.Cylinder(Vec3{0}, kUp, 2.8f, 0, 4);
    return {mesh.Data(), {3, 4, 3}};
}

FurnitureModel Sailboat() {
    MeshBuilder mesh;
    Paint(mesh, kChalk);
    mesh.Prism({{-5, -1.3f}, {2, -1.6f}, {6, 0}, {2, 1.6f}, {-5, 1.3f}}, -0.3f, 1);
    mesh.Extrude({{-4.6f, 2}, {0.6f, 2}, {0.6f, 13}}, -0.03f, 0.03f);
    Paint(mesh, 0xf0553d);
    mesh.Extrude({{1, 1.6f}, {5.6f, 1.3f}, {1, 11.5f}}, -0.03f, 0.03f);
    // Without a collision box: the size stays zero, and AddObstacle then adds no collider.
    return {mesh.Data()};
}

FurnitureModel Container() {
    constexpr Vec3 kSize{12, 2.6f, 2.5f};
    MeshBuilder mesh;
    // One tile of the ribbed texture every 3 m, so the 12 m side shows four.
    Use(mesh, Surface::Ribbed, kWhite, 3);
    Pillar(mesh, Vec3{0}, kSize);
    return {mesh.Data(), kSize};
}

FurnitureModel Rock() {
    MeshBuilder mesh;
    Paint(mesh, 0xa59a8c);
    mesh.Sphere({0, 0.3f, 0}, {1.3f, 1, 1}, 6, 3);
    // Scales each vertex by 0.8 to 1.2 about the foot. The factor depends on the position alone,
    // so vertices that share a place along a seam move together and the surface does not crack
    // open.
    mesh.Modify(0, [](Vertex& vertex) {
        vertex.position *= 1 + 0.2f * std::sin(vertex.position.x * 7 + vertex.position.z * 4);
    });
    // The normals of the smooth ball no longer fit the displaced surface.
    mesh.SmoothNormals(5);
    return {mesh.Data(), {2, 1.2f, 1.6f}};
}

FurnitureModel Snowman() {
    MeshBuilder mesh;
    Paint(mesh, 0xffffff);
    // Each pair is the height of a ball's centre and its radius. The lowest, at 0.5 m with a
    // radius of 0.65 m, sinks 0.15 m into the ground; the others overlap the ball below. The scarf
    // at 1.66 m sits where the head begins: 1.98 - 0.32.
    for (Vec2 ball : {Vec2{0.5f, 0.65f}, Vec2{1.35f, 0.46f}, Vec2{1.98f, 0.32f}}) {
        mesh.Sphere(kUp * ball.x, Vec3{ball.y}, 7, 4);
    }
    Paint(mesh, 0xd3202a);
    mesh.Cylinder(kUp * 1.66f, kUp * 1.8f, 0.34f, 0.3f, 7, false);
    Paint(mesh, kSafetyOrange);
    mesh.Cylinder({0, 1.98f, -0.25f}, {0, 1.95f, -0.65f}, 0.06f, 0, 4, false);
    Paint(mesh, 0x1b1e24);
    mesh.Lathe({{0.38f, 2.2f}, {0.22f, 2.26f}, {0.24f, 2.6f}, {0, 2.6f}}, 7);
    return {mesh.Data(), {1.1f, 2.6f, 1.1f}};
}

/// Orange with reflective white bands, narrowing from one radius to the other.
void Banded(MeshBuilder& mesh, float height, float bottomRadius, float topRadius) {
    constexpr int kBands = 5;
    for (int band = 0; band < kBands; ++band) {
        const float from = 1.f * band / kBands;
        const float to = (band + 1.f) / kBands;
        Paint(mesh, band % 2 ? kChalk : kSafetyOrange, 0.35f);
        // Both ends of a band are interpolated with the same fractions as its neighbours, so the
        // bands meet without a step. For the cone, band 1 runs from 0.17 m to 0.34 m while its
        // radius falls from 0.176 m to 0.142 m. Only the last band gets a lid, as the other ends
        // are hidden.
        mesh.Cylinder(kUp * (height * from), kUp * (height * to), Lerp(bottomRadius, topRadius, from),
                      Lerp(bottomRadius, topRadius, to), 8, band + 1 == kBands);
    }
}

FurnitureModel Cone() {
    MeshBuilder mesh;
    Paint(mesh, 0x2a2d33);
    Pillar(mesh, Vec3{0}, {0.52f, 0.05f, 0.52f});
    Banded(mesh, 0.85f, 0.21f, 0.04f);
    return {mesh.Data(), {0.4f, 0.85f, 0.4f}};
}

FurnitureModel Drum() {
    MeshBuilder mesh;
    Paint(mesh, 0x2a2d33);
    mesh.Cylinder(Vec3{0}, kUp * 0.1f, 0.44f, 0.42f, 8);
    Banded(mesh, 1.15f, 0.35f, 0.28f);
    return {mesh.Data(), {0.7f, 1.15f, 0.7f}};
}

FurnitureModel Barricade() {
    constexpr int kStripes = 6;
    constexpr float kStripe = 0.4f;
    MeshBuilder mesh;
    for (float x : {-1.f, 1.f}) {
        Paint(mesh, 0xc9ced4);
        Pillar(mesh, {x, 0, 0.05f}, {0.07f, 1.35f, 0.07f});
        Pillar(mesh, {x, 0, 0}, {0.09f, 0.07f, 0.8f});
        Paint(mesh, 0xffb81c, 1);
        mesh.Sphere({x, 1.45f, 0.05f}, {0.12f, 0.12f, 0.07f}, 6, 3);
    }
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        for (int rail = 0; rail < 2; ++rail) {
            // Adding the rail shifts the pattern by one stripe, so that orange on one rail stands
            // over white on the other.
            Paint(mesh, (stripe + rail) % 2 ? kChalk : kSafetyOrange, 0.35f);
            // The offset of 2.5 centres the six stripes: their middles run from -1 m to 1 m, and
            // their edges reach the 2.4 m of the collision box.
            Pillar(mesh, {(stripe - 2.5f) * kStripe, 0.5f + 0.5f * rail, 0}, {kStripe, 0.26f, 0.04f});
        }
    }
    return {mesh.Data(), {2.4f, 1.3f, 0.4f}};
}

FurnitureModel ConcreteBarrier() {
    MeshBuilder mesh;
    Paint(mesh, 0xd2cfc8);
    {
        // The profile is drawn across X and extruded along Z; the turn lays its length along X.
        // The block ends the turn before the red plates, which are placed in the piece's own axes.
        const auto turned = mesh.Push(Vec3{0}, {0, 90, 0});
        mesh.Extrude({{-0.35f, 0}, {-0.14f, 0.35f}, {-0.1f, 0.95f}, {0.1f, 0.95f}, {0.14f, 0.35f}, {0.35f, 0}}, -1.5f,
                     1.5f);
    }
    Paint(mesh, 0xd3202a, 0.35f);
    // At 0.6 m the wall is just under 0.25 m thick, so plates 0.27 m deep show on both faces.
    for (float x : {-1.f, 0.f, 1.f}) Pillar(mesh, {x, 0.6f, 0}, {0.5f, 0.25f, 0.27f});
    return {mesh.Data(), {3, 0.95f, 0.6f}};
}

FurnitureModel Crate() {
    MeshBuilder mesh;
    Paint(mesh, 0xcf9d5f);
    Pillar(mesh, Vec3{0}, Vec3{1.1f});
    Paint(mesh, 0x9c6c38);
    // The battens stand out 3 cm on each side. The top one ends at 1.09 m, just below the lid at
    // 1.1 m, so the two surfaces do not coincide.
    for (float y : {0.f, 0.49f, 0.97f}) Pillar(mesh, kUp * y, {1.16f, 0.12f, 1.16f});
    return {mesh.Data(), Vec3{1.15f}};
}

}  // namespace

const FurnitureModel& ModelOf(Furniture piece) {
    // Kept through exit, for a town that is still being made on a worker thread.
    static const auto& models = *new std::vector<FurnitureModel>{
        StreetLamp(),   ParkLamp(),  Bench(),           Bin(),         Hydrant(),    Mailbox(),
        Planter(),      CafeTable(), ParkingMeter(),    UtilityPole(), BusShelter(), Parasol(),
        LifeguardHut(), Sailboat(),  Container(),       Rock(),        Snowman(),    Cone(),
        Drum(),         Barricade(), ConcreteBarrier(), Crate(),
    };
    // The enum value is the index, unchecked: a new piece needs its entry at the same position in
    // both lists.
    return models[static_cast<int>(piece)];
}

}  // namespace props
