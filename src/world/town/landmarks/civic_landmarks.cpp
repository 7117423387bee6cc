/*
 * Builds the town's everyday public buildings and park pieces from boxes, lathed outlines and sign
 * boards, in coordinates local to the stage. Hall, Forecourt, ClockTower and Flagpole are shared
 * parts, and each Build function places them by hand-set measures round the middle of the plot,
 * with the front towards -Z. Shapes go into the stage's body or detail mesh, while obstacles for
 * cars are declared separately with Solid and need not match the drawn outline. Plants and lights
 * go straight to the scenery, so their positions pass through ToWorld first.
 */
#include "world/town/landmarks/landmarks.h"

namespace town {
namespace {

using props::Paint;
using props::Pillar;

constexpr std::uint32_t kMarble = 0xf7f1e3;
constexpr Color kTrim = Color::Hex(kMarble);
constexpr Color kSlate = Color::Hex(0x5d6878);

/// A solid, windowed, flat-roofed hall.
void Hall(Stage& stage, const Mass& mass, Surface facade, Color color, Color cornice = kTrim) {
    // The plinth is 0.1 m larger than the walls in both directions, which keeps its sides out of
    // their plane.
    Plinth(stage.body, {mass.foot, {mass.size.x + 0.1f, 0.3f, mass.size.z + 0.1f}}, Color::Hex(0xb9b2a6));
    Walls(stage.body, mass, facade, color);
    FlatRoof(stage.body, mass, cornice);
    stage.Solid(mass.foot, mass.size);
}

void Forecourt(Stage& stage, Vec3 centre, Vec2 size) {
    props::Use(stage.body, Surface::Paving, Color::Hex(0xdcd4c6), 7);
    // Raised 3 cm so that the paving does not share a plane with the ground under it.
    stage.body.Ground(centre + kUp * 0.03f, size);
}

// The tower must be square in plan: each dial is set out from size.z and then turned in quarter
// turns, so unequal sides would sink or float two of them. A tower 9 m wide gets a dark disc of
// radius 3.06 m, centred 4.59 m below the top.
void ClockTower(MeshBuilder& mesh, const Mass& tower) {
    Paint(mesh, kMarble);
    Pillar(mesh, tower.foot, tower.size);
    const float radius = tower.size.x * 0.34f;
    for (int face = 0; face < 4; ++face) {
        // The turn lasts as long as this object lives, so each pass starts again from the
        // untouched transform.
        const auto turned = mesh.Push(tower.Top() - kUp * (radius * 1.5f), {0, face * 90.f, 0});
        const Vec3 centre{0, 0, -tower.size.z / 2 - 0.1f};
        Paint(mesh, 0x2b3440);
        // The dark disc lies at the back, the lit dial 0.1 m in front of it and the hands 0.2 m in
        // front. The dial has 0.87 of the radius, so a dark rim stays visible.
        mesh.Disc(centre, -kForward, radius, 12);
        props::Strut(mesh, centre - kForward * 0.2f, centre + Vec3{0, radius * 0.7f, -0.2f}, 0.12f);
        props::Strut(mesh, centre - kForward * 0.2f, centre + Vec3{radius * 0.45f, -radius * 0.2f, -0.2f}, 0.12f);
        Paint(mesh, 0xfffbe8, 1);
        mesh.Disc(centre - kForward * 0.1f, -kForward, radius * 0.87f, 12);
    }
    PitchedRoof(mesh, tower, tower.size.x * 1.1f, tower.size.x / 2 + 0.5f, Color::Hex(0x5fbfa5), kTrim);
}

void Flagpole(MeshBuilder& mesh, Vec3 foot) {
    Paint(mesh, 0xffffff);
    props::Strut(mesh, foot, foot + kUp * 11.f, 0.08f);
    for (int band = 0; band < 3; ++band) {
        Paint(mesh, band == 1 ? 0xffc233 : 0x1f5fb8);
        // Bands start at 9.1, 9.7 and 10.3 m, so the flag ends at 10.9 m, just under the tip of
        // the 11 m pole.
        Pillar(mesh, foot + Vec3{1.4f, 9.1f + 0.6f * band, 0}, {2.7f, 0.6f, 0.04f});
    }
}

}  // namespace

void BuildFountain(Stage& stage) {
    MeshBuilder& mesh = stage.body;
    Paint(mesh, kMarble, 0.25f);
    mesh.Lathe({{10, -0.3f}, {10, 1}, {10, 1}, {9.2f, 1}, {9.2f, 1}, {9.2f, 0.5f}}, 16);
    mesh.Lathe(
        {{1.7f, 0.5f}, {0.9f, 2.6f}, {4.6f, 3.7f}, {4.6f, 3.7f}, {0.7f, 3.8f}, {0.5f, 5.8f}, {2.4f, 6.6f}, {0, 6.7f}},
        10);
    Paint(mesh, 0x55c4ee, 0.7f);
    // A radius of 9.4 m puts the edge of the water inside the rim, which runs from 9.2 to 10 m.
    // Both have 16 sides, so no gap opens between them.
    mesh.Disc(kUp * 0.8f, kUp, 9.4f, 16);
    Paint(mesh, 0xd5f3ff, 0.7f);
    mesh.Lathe({{0.15f, 6.6f}, {0.3f, 9}, {0.8f, 9.5f}, {0, 10}}, 5);
    for (int jet = 0; jet < 8; ++jet) {
        const auto turned = stage.detail.Push(Vec3{0}, {0, jet * 45.f, 0});
        Paint(stage.detail, 0xd5f3ff, 0.7f);
        // Each jet leaves near the lip of the bowl, 4.4 m out and 3.7 m up, and lands at 0.8 m,
        // the level of the water.
        stage.detail.Tube({{0, 3.7f, 4.4f}, {0, 4.3f, 5.4f}, {0, 3.4f, 6.6f}, {0, 0.8f, 7.4f}}, 0.13f, 3);
        const Vec3 out = curves::Heading(jet * 45.f);
        stage.scenery.Add(Plant::FlowerBush, stage.ToWorld(out * 13.f), jet / 8.f, 1.3f);
        // Palms stand half a step, 22.5 degrees, off the jets and bushes, so the two rings
        // alternate.
        stage.scenery.Add(Plant::Palm, stage.ToWorld(curves::Heading(jet * 45 + 22.5f) * 20.f), jet / 8.f);
    }
    // A square stands in for the round basin: its sides lie 7.5 m from the middle and its corners
    // 10.6 m, just past the rim.
    stage.Solid(Vec3{0}, {15, 1, 15});
    stage.scenery.AddLight(stage.ToWorld(kUp * 6.f), 20, false);
}

void BuildCityHall(Stage& stage) {
    MeshBuilder& mesh = stage.body;
    const Mass hall{{0, 0, 8}, {52, 4 * kStorey, 22}};
    Hall(stage, hall, Surface::StoneFacade, Color::Hex(0xfbeccb));
    ClockTower(mesh, {hall.Top(), {9, 19, 9}});
    Forecourt(stage, {0, 0, -12}, {52, 18});

    const Mass portico{{0, 0.6f, -6}, {24, 10, 6}};
    Paint(mesh, kMarble, 0.25f);
    Pillar(mesh, {0, 0, -6.5f}, {26, 0.6f, 8});
    // Gives six columns, from -10.5 to 10.5. The limit of 11 leaves room for rounding in the
    // repeated sum, which could otherwise drop the last one.
    for (float x = -10.5f; x < 11; x += 4.2f) mesh.Cylinder({x, 0.6f, -8.2f}, {x, 10.6f, -8.2f}, 0.75f, 0.6f, 7, false);
    // The beam runs from 10.6 m, the top of the columns, to 13 m, where the gable starts.
    mesh.Box(portico.Top() + kUp * 1.2f, {24, 2.4f, 6.4f});
    mesh.Extrude({{-13, 13}, {0, 17.5f}, {13, 13}}, -9.6f, -3);
    NameBoard(mesh, Board::CityHall, {0, 10.7f, -9.3f}, {8.8f, 2.2f});
    // The portico is one obstacle, so cars cannot pass between its columns.
    stage.Solid(portico.foot, portico.size);
    for (float x : {-17.f, 17.f}) Flagpole(stage.detail, {x, 0, -15});
    for (float x : {-22.f, 22.f}) stage.scenery.Add(Plant::Cypress, stage.ToWorld({x, 0, -8}), 0.9f);
}

void BuildSchool(Stage& stage) {
    const Mass wings{{0, 0, 6}, {66, 2 * kStorey, 14}};
    // The entrance stands 4 m in front of the wings and one storey above them, so its walls and
    // roof stay clear of theirs.
    const Mass entrance{{0, 0, 3}, {16, 3 * kStorey, 16}};
    Hall(stage, wings, Surface::BrickFacade, kWhite);
    PitchedRoof(stage.body, wings.Above(0.8f), 3.5f, 6, kSlate, kTrim);
    Hall(stage, entrance, Surface::BrickFacade, kWhite);
    ClockTower(stage.body, {entrance.Top(), {5, 6.5f, 5}});
    Forecourt(stage, {0, 0, -10}, {12, 10});
    Paint(stage.detail, kMarble);
    Pillar(stage.detail, entrance.Front(), {6, 3.6f, 0.6f});
    Paint(stage.detail, 0x27407a);
    // The door is 0.1 m deeper than its marble frame, so it shows 5 cm in front of it.
    Pillar(stage.detail, entrance.Front(), {3.4f, 2.9f, 0.7f});
    NameBoard(stage.body, Board::School, entrance.Front() + Vec3{0, 3.7f, -0.1f}, {12, 3});
    Flagpole(stage.detail, {10, 0, -10});
    for (float x : {-28.f, -17.f, 19.f, 29.f})
        stage.scenery.Add(Plant::Blossom, stage.ToWorld({x, 0, -8}), 0.4f + x / 80);
}

void BuildFireHouse(Stage& stage) {
    const Mass hall{{0, 0, 4}, {24, 3 * kStorey, 16}};
    // The tower spans x from 12 to 17 and so touches the side of the hall, whose half width is 12.
    const Mass hoseTower{{14.5f, 0, 7}, {5, 5 * kStorey, 5}};
    Hall(stage, hall, Surface::BrickFacade, kWhite);
    Hall(stage, hoseTower, Surface::BrickFacade, kWhite);
    Forecourt(stage, {0, 0, -8.5f}, {24, 9});
    Paint(stage.body, kMarble);
    Pillar(stage.body, hall.Front(), {24.2f, 5.8f, 0.3f});
    for (float x : {-7.5f, 0.f, 7.5f}) {
        // The count must be taken before the door is added, since Modify recolours the vertices
        // from this index on. Taken later, it would leave the door unpainted.
        const size_t first = stage.body.VertexCount();
        NameBoard(stage.body, Board::GarageDoor, hall.Front() + Vec3{x, 0, -0.25f}, {6, 5}, 0.3f);
        stage.body.Modify(first, [](Vertex& vertex) { vertex.color = Color::Hex(0xf0382e); });
    }
    NameBoard(stage.body, Board::FireStation, hall.Front() + Vec3{0, 6.2f, -0.1f}, {13, 3.2f});
}

void BuildSupermarket(Stage& stage) {
    const Mass hall{{0, 0, 1}, {54, 7.5f, 26}};
    // The plinth call draws the whole body as plain walls without windows, so Hall is not used and
    // the obstacle is declared by hand.
    Plinth(stage.body, hall, Color::Hex(0xf2e6c9));
    FlatRoof(stage.body, hall, Color::Hex(0x2f8f3a));
    stage.Solid(hall.foot, hall.size);
    Walls(stage.body, {hall.Front(), {44, kStorey, 0.4f}}, Surface::GlassFacade, kWhite);
    Paint(stage.body, 0x2f8f3a);
    stage.body.Box(hall.Front() + Vec3{0, 3.7f, -1}, {48, 0.5f, 2.4f});
    Pillar(stage.body, hall.Front() + kUp * 4.f, {22, 6, 1});
    // The board hangs 0.1 m in front of the sign block, which is 1 m deep and reaches 0.5 m out
    // from the wall.
    NameBoard(stage.body, Board::Market, hall.Front() + Vec3{0, 4.6f, -0.6f}, {20, 5});
}

void BuildFuelStation(Stage& stage) {
    MeshBuilder& mesh = stage.body;
    const Mass shop{{0, 0, 9}, {20, kStorey, 7}};
    Hall(stage, shop, Surface::OfficeFacade, kWhite, Color::Hex(0xe0452b));
    Forecourt(stage, Vec3{0}, {30, 26});
    Paint(mesh, 0xf2b51d, 0.6f);
    mesh.Box({0, 5.9f, -5}, {24, 1.4f, 10});
    NameBoard(mesh, Board::Fuel, {0, 5.3f, -10.1f}, {9, 2.2f});
    for (float x : {-7.f, 0.f, 7.f}) {
        Paint(stage.detail, 0xffffff);
        // The posts are 5.3 m high and end 0.1 m inside the canopy, whose underside is at 5.2 m.
        Pillar(stage.detail, {x, 0, -4.2f}, {0.45f, 5.3f, 0.45f});
        Paint(stage.detail, 0xe0452b, 0.4f);
        Pillar(stage.detail, {x, 0, -5.4f}, {0.7f, 1.9f, 1.1f});
        // One obstacle covers both post and pump. With 7 m between islands, a lane of 6.2 m stays
        // open.
        stage.Solid({x, 0, -5}, {0.8f, 2, 2.2f});
    }
    stage.scenery.AddLight(stage.ToWorld({0, 5, -5}), 16, false);
}

void BuildDrivingSchool(Stage& stage) {
    const Mass office{Vec3{0}, {28, 2 * kStorey, 8}};
    Hall(stage, office, Surface::OfficeFacade, kWhite, Color::Hex(0x14264a));
    // The office is centred on the origin, so half a turn puts the same sign on its back wall.
    for (float yaw : {0.f, 180.f}) {
        const auto turned = stage.body.Push(Vec3{0}, {0, yaw, 0});
        Paint(stage.body, 0xffc233);
        Pillar(stage.body, office.Front() + kUp * 5.4f, {14, 3.9f, 0.6f});
        NameBoard(stage.body, Board::DrivingSchool, office.Front() + Vec3{0, 5.7f, -0.4f}, {13.4f, 3.3f});
    }
    for (float x : {-18.f, 18.f}) Flagpole(stage.detail, {x, 0, 0});
}

void BuildBandstand(Stage& stage) {
    MeshBuilder& mesh = stage.body;
    Paint(mesh, kMarble);
    // The floor goes down 1 m below the origin, so that sloping ground leaves no gap under its
    // edge.
    mesh.Cylinder(-kUp, kUp * 0.8f, 6, 6, 8);
    for (int post = 0; post < 8; ++post) {
        const Vec3 foot = curves::Heading(post * 45.f) * 5.3f;
        props::Strut(mesh, foot, foot + kUp * 4.6f, 0.2f);
    }
    Paint(mesh, 0x3f9c8a);
    // The outline starts on the axis at 4.6 m, which closes the roof from below and gives the
    // stand a ceiling on top of the posts.
    mesh.Lathe({{0, 4.6f}, {6.6f, 4.6f}, {6.6f, 4.6f}, {2, 6.6f}, {0, 8.6f}}, 8);
    stage.Solid(Vec3{0}, {9, 4, 9});
    stage.scenery.AddLight(stage.ToWorld(kUp * 4.f), 13);
}

}  // namespace town
