/*
 * Builds one house of a terrace across the full width of its parcel, so that houses on adjoining
 * parcels can meet without a gap. The front wall stands at z 0, and whatever projects towards the
 * pavement has a negative z. One random sign, `hand`, puts the door on one side and the bay window
 * on the other.
 */
#include "world/town/buildings/buildings.h"

namespace town {
namespace {

constexpr std::uint32_t kPaintedFronts[] = {0xf3d9a4, 0xc9dfe8, 0xf2c6b4, 0xd3e4c3, 0xf7efe0, 0xe8cfe0, 0xbfd3ea};
constexpr std::uint32_t kBrickTints[] = {0xffffff, 0xf2d8cc, 0xe8c2b0, 0xffe6d4};
constexpr std::uint32_t kCornices[] = {0xfaf6ec, 0x3b4658, 0x2f5e4e, 0x7a3b2e, 0xfaf6ec};
constexpr std::uint32_t kDoors[] = {0x1f3f73, 0x8a1f24, 0x1f5a44, 0x2b2b2f, 0xd89a2b, 0x6b4226};
constexpr float kRaisedFloor = 1.1f;  // Metres from the pavement up to the front door.
constexpr float kBayWidth = 2.6f, kBayDepth = 0.9f;

void AddStoop(Stage& stage, float x, Color door, Color trim) {
    MeshBuilder& mesh = stage.detail;
    props::Use(mesh, Surface::Plain, Color::Hex(0xcfc7b6));
    // A landing at the door and a flight of steps down to the pavement.
    mesh.Box({x, kRaisedFloor / 2, -0.6f}, {1.8f, kRaisedFloor, 1.2f});
    // Half the landing's height, 0.55 m, and from z -2.0 to -1.2, where the landing's front edge
    // is.
    mesh.Box({x, kRaisedFloor / 4, -1.6f}, {1.8f, kRaisedFloor / 2, 0.8f});
    props::Paint(mesh, 0x2b3038);
    for (float side : {-0.95f, 0.95f})
        props::Strut(mesh, {x + side, 0.9f, -1.7f}, {x + side, kRaisedFloor + 0.9f, 0}, 0.04f);
    props::Use(mesh, Surface::Plain, trim);
    // Trim, door and light lie 5, 8 and 9 cm in front of the wall, since panels in one plane would
    // flicker through each other. The light fills the strip between the door's top at 2.3 m and
    // the trim's at 2.7 m.
    props::Panel(mesh, {x, kRaisedFloor, -0.05f}, {1.7f, 2.7f});
    props::Use(mesh, Surface::Plain, door);
    props::Panel(mesh, {x, kRaisedFloor, -0.08f}, {1.1f, 2.3f});
    props::Paint(mesh, 0xffe2a0, 0.9f);
    props::Panel(mesh, {x, kRaisedFloor + 2.35f, -0.09f}, {1.1f, 0.3f});
}

}  // namespace

void BuildRowHouse(Stage& stage, const Parcel& parcel, Random& random) {
    const bool brick = random.Chance(0.55f);
    const Surface facade = brick ? Surface::BrickFacade : Surface::StuccoFacade;
    const Color wall = brick ? PickColor(kBrickTints, random) : PickColor(kPaintedFronts, random);
    const Color cornice = PickColor(kCornices, random);
    const float hand = random.Chance(0.5f) ? 1 : -1;
    const int storeys = random.Range(2, 4);
    // The foot lies 0.5 m below ground and the height makes up for it, so the roof is at
    // kRaisedFloor + storeys * kStorey. The plinth takes the lowest 1.6 m and the walls start
    // exactly on it.
    const Mass house{{0, -0.5f, parcel.depth / 2},
                     {parcel.width, kRaisedFloor + 0.5f + storeys * kStorey, parcel.depth}};

    Plinth(stage.body, {house.foot, {house.size.x, kRaisedFloor + 0.5f, house.size.z}}, Color::Hex(0xb9b2a6));
    Walls(stage.body, {house.foot + kUp * (kRaisedFloor + 0.5f), house.size - kUp * (kRaisedFloor + 0.5f)}, facade,
          wall, random.Range(0, 16));
    FlatRoof(stage.body, house, cornice);
    Silhouette(stage, house, facade, wall);
    stage.Solid(house.foot, house.size);

    // A bay window up the front beside the door, on some houses a turret of it.
    if (parcel.width > 6.6f && random.Chance(0.65f)) {
        // The bay's inner edge is parcel.width / 2 - 3.2 from the middle: 0.1 m at the narrowest
        // width allowed, 6.6, so it keeps to its own half. Its back reaches 5 cm into the front
        // wall to leave no gap, and its top stays 0.3 m below the roof.
        const Mass bay{{-hand * (parcel.width / 2 - kBayWidth / 2 - 0.6f), kRaisedFloor, -kBayDepth / 2 + 0.05f},
                       {kBayWidth, house.Top().y - kRaisedFloor - 0.3f, kBayDepth}};
        Walls(stage.body, bay, facade, wall.Shaded(0.96f), random.Range(0, 16));
        props::Use(stage.body, Surface::Plain, cornice);
        stage.body.Box(bay.Top() + kUp * 0.2f, {bay.size.x + 0.3f, 0.4f, bay.size.z + 0.3f});
        if (random.Chance(0.3f)) {
            props::Use(stage.body, Surface::RoofTiles, Color::Hex(0x5d6878), 2.6f);
            stage.body.Cylinder(bay.Top() + kUp * 0.4f, bay.Top() + kUp * 2.6f, kBayWidth * 0.6f, 0.1f, 6);
        }
    }
    AddStoop(stage, hand * (parcel.width / 2 - 1.4f), PickColor(kDoors, random), Color::Hex(0xfaf6ec));
    // Window boxes and the odd chimney make a terrace read as many houses.
    props::Use(stage.detail, Surface::Leaves, Color::Hex(0x5aa84a), 1.2f);
    if (random.Chance(0.3f)) stage.detail.Box({-hand, kRaisedFloor + kStorey + 0.3f, -0.25f}, {2, 0.4f, 0.5f});
    props::Paint(stage.detail, 0x9b5a44);
    if (random.Chance(0.6f)) props::Pillar(stage.detail, house.Top() + Vec3{hand * 1.5f, 0.8f, 2}, {0.7f, 1.6f, 1.4f});
    if (random.Chance(0.35f)) {
        // Plants are placed in world space, unlike the meshes above, which take positions within
        // the parcel.
        const Vec3 foot = stage.ToWorld({-hand * (parcel.width / 2 - 0.8f), 0, -1.6f});
        stage.scenery.Add(Plant::FlowerBush, foot, random.Value(), 0.6f);
    }
}

}  // namespace town
