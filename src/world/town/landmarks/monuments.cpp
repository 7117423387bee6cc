/*
 * Assembles four large monuments from stacked blocks, columns and gables, in local coordinates
 * with the front towards -Z. ColumnRow, Pediment, Steps and StoneBlock supply the repeated parts,
 * and the Build functions stack them by height, so a change to one level usually moves those above
 * it. Paint sets the colour and night glow for the shapes that follow, so the order of calls
 * matters. Obstacles are simple boxes, declared apart from the drawn shapes.
 */
#include "world/town/landmarks/landmarks.h"

// The monuments of a capital: white stone, floodlit at night, meant to be seen down a long lawn.
namespace town {
namespace {

using props::Paint;
using props::Pillar;

constexpr std::uint32_t kMarble = 0xf7f1e3, kShadowedMarble = 0xe4dccb, kBronze = 0x4f7f72;
constexpr float kFloodlit = 0.5f;  // How brightly the stone shows at night.
constexpr Color kStep = Color::Hex(0xd9d2c4);

/// A row of columns along X, standing on `foot.y`, with its middle at `foot`.
void ColumnRow(MeshBuilder& mesh, Vec3 foot, float length, int count, float height, float radius) {
    for (int i = 0; i < count; ++i) {
        // A single column stands in the middle, which also avoids dividing by zero. Seven columns
        // over 22 m run from -11 to 11, about 3.67 m apart.
        const float x = count == 1 ? 0 : length * (1.f * i / (count - 1) - 0.5f);
        const Vec3 base = foot + kRight * x;
        mesh.Cylinder(base, base + kUp * height, radius, radius * 0.88f, 8, false);
        // The capital sits on top of the shaft, so a column ends 0.4 m above the given height, and
        // beams laid on a row have to allow for it.
        mesh.Box(base + kUp * (height + 0.2f), Vec3{radius * 2.6f, 0.4f, radius * 2.6f});
        mesh.Box(base + kUp * 0.2f, Vec3{radius * 2.6f, 0.4f, radius * 2.6f});
    }
}

/// A triangular gable over a front that faces -Z, `width` wide, whose foot stands at `foot`.
void Pediment(MeshBuilder& mesh, Vec3 foot, float width, float rise, float depth) {
    // The object must live until the gable is drawn, since it holds the mesh at `foot`.
    const auto placed = mesh.Push(foot);
    mesh.Extrude({{-width / 2, 0}, {0, rise}, {width / 2, 0}}, depth, 0);
}

/// Steps across the whole front, rising `height` towards +Z.
void Steps(MeshBuilder& mesh, Vec3 front, float width, float height, int count) {
    props::Use(mesh, Surface::Plain, kStep);
    const float tread = 0.6f;
    for (int step = 0; step < count; ++step) {
        const float top = height * (step + 1) / count;
        // Every block reaches back to the same plane and down to 1 m below the foot, so no gap
        // shows under or behind a step. With a height of 2.4 and five steps, the tops are at 0.48,
        // 0.96 and so on up to 2.4.
        mesh.Box(front + Vec3{0, top / 2 - 0.5f, tread * (count - step) / 2 + step * tread},
                 {width, top + 1, tread * (count - step)});
    }
}

/// A stone hall with a cornice, solid to cars.
void StoneBlock(Stage& stage, const Mass& mass, Color color) {
    Walls(stage.body, mass, Surface::StoneFacade, color);
    FlatRoof(stage.body, mass, Color::Hex(kMarble));
    stage.Solid(mass.foot, mass.size);
}

void Floodlight(Stage& stage, Vec3 local, float radius) {
    stage.scenery.AddLight(stage.ToWorld(local), radius, false);
}

}  // namespace

void BuildDome(Stage& stage) {
    constexpr float kTerrace = 2.4f;
    MeshBuilder& mesh = stage.body;
    Plinth(mesh, {{0, 0, 2}, {112, kTerrace, 58}}, Color::Hex(0xcfc7b6));
    // The obstacle rises 1 m above the drawn terrace.
    stage.Solid({0, 0, 2}, {112, kTerrace + 1, 58});
    const Mass centre{{0, kTerrace, 2}, {44, 17, 38}};
    StoneBlock(stage, centre, Color::Hex(kMarble));
    for (float side : {-1.f, 1.f}) {
        // The wings span 22 to 54 m from the axis and so meet the middle block, whose half width
        // is 22.
        StoneBlock(stage, {{side * 38, kTerrace, 4}, {32, 14, 32}}, Color::Hex(kMarble));
        const auto turned = mesh.Push({side * 38, kTerrace, -12.3f});
        Paint(mesh, kMarble, kFloodlit);
        ColumnRow(mesh, Vec3{0}, 22, 7, 11.5f, 0.6f);
        // The beam runs from 11.6 to 13.2 m above the terrace. It overlaps the capitals, which end
        // at 11.9, and carries the gable at 13.2.
        mesh.Box({0, 12.4f, 0.6f}, {25, 1.6f, 2.4f});
        Pediment(mesh, {0, 13.2f, 0}, 25, 3.4f, 2.4f);
    }

    // The portico of the middle block, under a deep gable.
    Paint(mesh, kMarble, kFloodlit);
    ColumnRow(mesh, {0, kTerrace, -21}, 26, 8, 14, 0.75f);
    // Three metres either side of z = -19 takes the beam from the face of the gable at -22 to 1 m
    // inside the block, whose front is at -17.
    mesh.Box({0, kTerrace + 15.2f, -19}, {30, 2.4f, 6});
    Pediment(mesh, {0, kTerrace + 16.4f, -22}, 31, 6, 6);
    Steps(stage.detail, {0, 0, -31.5f}, 34, kTerrace, 5);
    // The whole row of columns is one obstacle.
    stage.Solid({0, 0, -21}, {28, 12, 3});

    // The drum, ringed by columns, and the dome over it.
    const float drumFoot = kTerrace + centre.size.y + 0.8f;
    Paint(mesh, kShadowedMarble, kFloodlit);
    // The drum's base starts 1 m lower than drumFoot, which is 20.2 m here, so that it sinks into
    // the roof. The darker stone sets off the lighter columns in front.
    mesh.Cylinder({0, drumFoot - 1, 2}, {0, drumFoot + 3, 2}, 15, 15, 20);
    mesh.Cylinder({0, drumFoot + 3, 2}, {0, drumFoot + 13, 2}, 11.5f, 11.5f, 20, false);
    Paint(mesh, kMarble, kFloodlit);
    for (int column = 0; column < 20; ++column) {
        const Vec3 foot = Vec3{0, drumFoot + 3, 2} + curves::Heading(column * 18.f) * 13.f;
        mesh.Cylinder(foot, foot + kUp * 9.f, 0.45f, 0.4f, 6, false);
    }
    // This ring starts at 12 m above drumFoot, just where the columns end: they stand on the base
    // at 3 m and are 9 m tall. At a radius of 14 it covers them, as they stand at 13.
    mesh.Cylinder({0, drumFoot + 12, 2}, {0, drumFoot + 13.6f, 2}, 14, 14, 20);
    mesh.Cylinder({0, drumFoot + 13.6f, 2}, {0, drumFoot + 16, 2}, 11.8f, 11.8f, 20, false);
    {
        // From here to the end of the block, heights count from the foot of the dome, 36.2 m above
        // the origin.
        const auto centred = mesh.Push({0, drumFoot + 16, 2});
        Paint(mesh, 0xfbf7ee, kFloodlit);
        MeshBuilder::Outline dome;
        for (int ring = 0; ring <= 8; ++ring) {
            const float angle = Radians(90.f * ring / 8);
            // Traces a quarter ellipse from the rim at radius 11.8, equal to the wall below, to
            // the crown at 13.5 m. Ring 4, at 45 degrees, gives a radius of about 8.3 and a height
            // of about 9.5.
            dome.push_back({11.8f * std::cos(angle), 13.5f * std::sin(angle)});
        }
        mesh.Lathe(dome, 20);
        Paint(mesh, kMarble, kFloodlit);
        // The lantern starts at 12.6 m, below the crown, so its foot is hidden inside the curved
        // shell.
        mesh.Cylinder({0, 12.6f, 0}, {0, 18, 0}, 2.2f, 2.2f, 10, false);
        for (int column = 0; column < 8; ++column) {
            const Vec3 foot = Vec3{0, 12.6f, 0} + curves::Heading(column * 45.f) * 2.6f;
            mesh.Cylinder(foot, foot + kUp * 5.f, 0.2f, 0.2f, 4, false);
        }
        mesh.Lathe({{3, 18}, {3, 18.6f}, {3, 18.6f}, {1.2f, 20.5f}, {0, 21}}, 10);
        Paint(mesh, kBronze);
        mesh.Cylinder({0, 21, 0}, {0, 24.5f, 0}, 0.45f, 0.3f, 6);
    }

    for (float x : {-44.f, 44.f}) {
        for (float z : {-30.f, 32.f}) stage.scenery.Add(Plant::Oak, stage.ToWorld({x, 0, z}), 0.3f + x / 200, 1.2f);
    }
    for (float x : {-30.f, 0.f, 30.f}) Floodlight(stage, {x, 8, -30}, 30);
    // Hangs 40.2 m up and 14 m in front of the dome's axis, to light the drum and dome above the
    // reach of the lower three.
    Floodlight(stage, {0, drumFoot + 20, -12}, 34);
}

void BuildObelisk(Stage& stage) {
    constexpr float kHeight = 62, kBase = 4.6f;
    MeshBuilder& mesh = stage.body;
    Paint(mesh, 0xd9d2c4);
    mesh.Cylinder({0, -1, 0}, {0, 0.25f, 0}, 17, 16.6f, 24);
    Paint(mesh, 0xe6dfd0);
    Pillar(mesh, {0, 0.25f, 0}, {kBase + 2, 1.25f, kBase + 2});
    // Four tapering faces, and a pointed cap.
    Paint(mesh, kMarble, kFloodlit);
    // The shaft narrows from 4.6 m to about 2.85 m.
    const float top = kBase * 0.62f;
    for (int face = 0; face < 4; ++face) {
        // The shaft starts at 1.5 m, on top of its base block. With 62 m of shaft and a cap of 4.5
        // m, the tip is 68 m up.
        const auto turned = mesh.Push({0, 1.5f, 0}, {0, face * 90.f, 0});
        // Half widths are the same in X and Z, so neighbouring faces share their edges after each
        // quarter turn.
        mesh.Quad({-kBase / 2, 0, -kBase / 2}, {-top / 2, kHeight, -top / 2}, {top / 2, kHeight, -top / 2},
                  {kBase / 2, 0, -kBase / 2});
        mesh.Triangle({-top / 2, kHeight, -top / 2}, {0, kHeight + 4.5f, 0}, {top / 2, kHeight, -top / 2});
    }
    stage.Solid(Vec3{0}, {kBase + 2, 6, kBase + 2});

    // A ring of flags round its foot.
    for (int flag = 0; flag < 12; ++flag) {
        const Vec3 foot = curves::Heading(flag * 30.f) * 14.f;
        Paint(stage.detail, 0xffffff);
        props::Strut(stage.detail, foot, foot + kUp * 9.f, 0.07f);
        const auto turned = stage.detail.Push(foot + kUp * 7.6f, {0, flag * 30.f + 90, 0});
        for (int band = 0; band < 3; ++band) {
            Paint(stage.detail, band == 1 ? 0xffffff : 0xd8342c);
            // Three bands of 0.45 m fill 7.6 to 8.95 m, just below the tip of the 9 m pole.
            Pillar(stage.detail, {0.9f, 0.45f * band, 0}, {1.8f, 0.45f, 0.04f});
        }
        Paint(stage.detail, 0x1f4f9c);
        // The blue field covers the half of the top band next to the pole. Its extra depth and
        // small shift bring it in front of the band's face at -Z, where the two would otherwise
        // share a plane.
        Pillar(stage.detail, {0.45f, 0.9f, -0.01f}, {0.9f, 0.45f, 0.05f});
    }
    Floodlight(stage, {0, 10, -10}, 24);
    Floodlight(stage, {0, 10, 10}, 24);
}

void BuildColonnade(Stage& stage) {
    // kColumns is the height of the columns in metres, not their number. The hall inside has the
    // same height.
    constexpr float kPodium = 3, kColumns = 11;
    const Vec3 size{44, kColumns, 26};
    MeshBuilder& mesh = stage.body;
    Plinth(mesh, {Vec3{0}, {size.x + 6, kPodium, size.z + 6}}, Color::Hex(0xe0d8c8));
    stage.Solid(Vec3{0}, {size.x + 6, kPodium + 1, size.z + 6});
    Steps(stage.detail, {0, 0, -(size.z + 6) / 2 - 4.8f}, 28, kPodium, 6);

    // The hall inside, and the columns all round it.
    const Mass cella{{0, kPodium, 1}, {size.x - 10, kColumns, size.z - 8}};
    Walls(mesh, cella, Surface::StoneFacade, Color::Hex(kShadowedMarble));
    // The obstacle takes the 44 by 26 m of the colonnade rather than the 34 by 18 m of the hall,
    // so the spaces between columns are closed to cars too.
    stage.Solid(cella.foot, {size.x, cella.size.y + kPodium, size.z});
    Paint(mesh, kMarble, kFloodlit);
    // Twelve columns over 44 m stand 4 m apart. The side rows come close to that, with seven over
    // 26 m, about 4.33 m apart.
    for (float z : {-size.z / 2, size.z / 2}) ColumnRow(mesh, {0, kPodium, z}, size.x, 12, kColumns, 0.8f);
    for (float x : {-size.x / 2, size.x / 2}) {
        const auto turned = mesh.Push({x, kPodium, 0}, {0, 90, 0});
        ColumnRow(mesh, Vec3{0}, size.z, 7, kColumns, 0.8f);
    }
    // Entablature, attic and a lit doorway.
    mesh.Box({0, kPodium + kColumns + 1.1f, 0}, {size.x + 2.4f, 2.2f, size.z + 2.4f});
    Paint(mesh, kShadowedMarble, kFloodlit);
    mesh.Box({0, kPodium + kColumns + 3.2f, 0}, {size.x - 4, 2, size.z - 4});
    Paint(mesh, 0xffe7a8, 0.9f);
    props::Panel(mesh, cella.Front() + kUp * 0.2f, {6, 8});

    for (float x : {-30.f, 30.f}) stage.scenery.Add(Plant::Cypress, stage.ToWorld({x, 0, -14}), 0.6f, 1.1f);
    Floodlight(stage, {0, 6, -size.z / 2 - 8}, 28);
}

void BuildReflectingPool(Stage& stage) {
    constexpr float kLength = 190, kWidth = 22;
    MeshBuilder& mesh = stage.body;
    props::Use(mesh, Surface::Paving, Color::Hex(0xdcd4c6), 6);
    mesh.Ground({0, 0.04f, 0}, {kWidth + 6, kLength + 6});
    props::Use(mesh, Surface::Plain, Color::Hex(0xe6dfd0));
    for (float side : {-1.f, 1.f}) {
        mesh.Box({side * (kWidth / 2 + 0.3f), 0.25f, 0}, {0.6f, 0.5f, kLength + 0.6f});
        mesh.Box({0, 0.25f, side * (kLength / 2 + 0.3f)}, {kWidth, 0.5f, 0.6f});
    }
    // The obstacle follows the outer faces of the kerbs: 23.2 m across and 191.2 m long.
    stage.Solid(Vec3{0}, {kWidth + 1.2f, 0.6f, kLength + 1.2f});
    props::Use(mesh, Surface::Water, Color::Hex(0x6fb3d6), 30);
    // The water lies 0.2 m below the top of the kerb and well above the paving, which continues
    // underneath it.
    mesh.Ground({0, 0.3f, 0}, {kWidth, kLength});
    // Elms in rows down both sides, as on a formal lawn.
    for (float z = -kLength / 2; z <= kLength / 2; z += 19) {
        for (float side : {-1.f, 1.f}) {
            // Repeat wraps the value into 0 to 1 even for negative z: -95 / 37 is about -2.57 and
            // becomes 0.43.
            stage.scenery.Add(Plant::Lime, stage.ToWorld({side * (kWidth / 2 + 12), 0, z}), Repeat(z / 37, 1), 1.15f);
        }
    }
}

}  // namespace town
