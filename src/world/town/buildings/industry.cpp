/*
 * Fills one parcel with a warehouse, stacked containers or a storage tank. Positions run across
 * the parcel from its middle in x and inwards from its front in z. Shed and tank collide as plain
 * boxes. Sizes, colours and extras come from successive draws on the caller's `random`, so an
 * added or reordered draw changes what follows it.
 */
#include "world/town/buildings/buildings.h"

namespace town {
namespace {

constexpr std::uint32_t kShedColors[] = {0x8fb8de, 0xe8e2d2, 0xe08f6a, 0x9cc9b0, 0xd9dde2, 0xf0cf7a};
constexpr std::uint32_t kContainerColors[] = {0xd9482f, 0x2470c2, 0xf2a51d, 0x2f9c6a, 0xe9edf0, 0x8a3f6a};
constexpr Color kSheetMetal = Color::Hex(0x9aa5b1);
constexpr float kApron = 5;  // Metres in front of a warehouse.

void AddChimney(MeshBuilder& mesh, Vec3 foot) {
    constexpr int kBands = 4;
    for (int band = 0; band < kBands; ++band) {
        // Each band starts at the height and radius where the last one ended: band 0 rises to 19 m
        // and narrows from 1.5 to 1.12, and band 1 starts there with 1.5 - 19 * 0.02 = 1.12.
        // Changing one slope alone would leave a ledge.
        const float from = band == 0 ? 0 : 16 + 3.f * band;
        props::Paint(mesh, band % 2 ? 0xd9482f : 0xeeeae2);
        mesh.Cylinder(foot + kUp * from, foot + kUp * (19 + 3.f * band), 1.5f - from * 0.02f, 1.12f - 0.06f * band, 7,
                      false);
    }
}

}  // namespace

void BuildWarehouse(Stage& stage, const Parcel& parcel, Random& random) {
    const bool brick = random.Chance(0.25f);
    const Color color = brick ? kWhite : PickColor(kShedColors, random);
    const float height = brick ? 3 * kStorey : random.Range(7.5f, 10.f);
    // On a parcel 40 m deep the shed is 35 m deep and centred on 22.5, so it spans z 5 to 40 and
    // leaves the apron free.
    const Mass shed{{0, -0.25f, (parcel.depth + kApron) / 2}, {parcel.width - 6, height, parcel.depth - kApron}};
    Walls(stage.body, shed, brick ? Surface::BrickFacade : Surface::WarehouseFacade, color, random.Range(0, 16),
          brick ? kStorey : height);
    const Color wall = brick ? Color::Hex(0xb25a42) : color;
    PitchedRoof(stage.body, shed, 3, 0, kSheetMetal, wall);
    Silhouette(stage, shed, Surface::WarehouseFacade, wall, kSheetMetal, 3);
    stage.Solid(shed.foot, shed.size);
    if (brick && random.Chance(0.5f)) {
        stage.DrawIn(Layer::Landmarks,
                     [&](MeshBuilder& mesh) { AddChimney(mesh, shed.foot + kRight * (shed.size.x / 2 - 3)); });
    }

    for (float x : {-shed.size.x / 4, shed.size.x / 4}) {
        props::Paint(stage.detail, 0xf2b51d);
        props::Pillar(stage.detail, shed.Front() + kRight * x, {5.8f, 5, 0.3f});
        NameBoard(stage.detail, Board::RollerDoor, shed.Front() + Vec3{x, 0, -0.18f}, {5.2f, 4.7f}, 0.15f);
    }
    const Vec3 board = shed.Front() + kUp * (height - 2.4f);
    // Remembers where the cargo board's vertices begin. Without a board both counts are equal and
    // nothing is folded below. The indices hold only while the vertices before them keep their
    // places.
    const size_t cargo = stage.detail.VertexCount();
    if (random.Chance(0.25f)) NameBoard(stage.detail, Board::Cargo, board, {8.8f, 2.2f});
    // A business of the town's own puts up its name where the cargo board may be, which gives way.
    AmendFrontSign(stage, parcel.frontage,
                   [board, cargo, cargoEnd = stage.detail.VertexCount()](Scenery& scenery, MeshBuilder&,
                                                                         MeshBuilder& detail, const BuildingSite& own) {
                       // Folded to a point, its quad draws nothing.
                       if (cargoEnd > cargo) {
                           const Vec3 point = detail.Data().vertices.at(cargo).position;
                           detail.Modify(cargo, [&, index = cargo](Vertex& vertex) mutable {
                               if (index++ < cargoEnd) vertex.position = point;
                           });
                       }
                       OwnNameBoard(scenery, detail, own, board, {9.6f, 2.2f}, 80);
                   });
    // Crates 1 to 4 stand at x -1.4, 0, 1.4 and 2.8; a draw of zero places none.
    for (int crate = random.Range(0, 4); crate > 0; --crate) {
        const PathPose foot =
            stage.PoseAt(shed.Front() + Vec3{1.4f * crate - 2.8f, 0, -1.2f}, random.Range(-12.f, 12.f));
        stage.scenery.Add(Furniture::Crate, foot);
    }
}

void BuildContainerStack(Stage& stage, const Parcel& parcel, Random& random) {
    const Vec3 size = props::ModelOf(Furniture::Container).solid;
    // With size.z 2.4 and a depth of 10, stacks centre on 2.2, 4.9 and 7.6; the next, at 10.3,
    // would pass the limit of 8.8.
    for (float z = size.z / 2 + 1; z < parcel.depth - size.z / 2; z += size.z + 0.3f) {
        for (int tier = random.Range(0, 3); tier >= 0; --tier) {
            const PathPose foot = stage.PoseAt({random.Range(-0.4f, 0.4f), tier * size.y, z});
            stage.scenery.Add(Furniture::Container, foot, PickColor(kContainerColors, random), Layer::Buildings);
        }
    }
}

void BuildStorageTank(Stage& stage, const Parcel& parcel, Random& random) {
    const float radius = parcel.width / 2 - 1;
    const float height = random.Range(8.f, 13.f);
    // Shifts only the body mesh, so the silhouette and the collider add depth / 2 themselves.
    const auto centred = stage.body.Push({0, 0, parcel.depth / 2});
    props::Paint(stage.body, 0xeef0f2);
    stage.body.Lathe({{radius, -1}, {radius, height}, {radius, height}, {0, height + 1.6f}}, 12);
    props::Use(stage.body, Surface::Plain, PickColor(kContainerColors, random));
    stage.body.Cylinder(kUp * (height - 2.6f), kUp * (height - 1.4f), radius + 0.1f, radius + 0.1f, 12, false);
    stage.DrawIn(Layer::Silhouettes, [&](MeshBuilder& mesh) {
        props::Paint(mesh, 0xeef0f2);
        mesh.Cylinder({0, 0, parcel.depth / 2}, {0, height, parcel.depth / 2}, radius, radius, 7);
    });
    // For radius 6 the box is 9.6 m wide: 1.2 m inside the round wall along the axes, about 0.8 m
    // outside it at the corners.
    stage.Solid({0, 0, parcel.depth / 2}, {radius * 1.6f, height, radius * 1.6f});
}

}  // namespace town
