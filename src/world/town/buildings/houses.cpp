/*
 * Builds a house with an attached garage, then its porch, paths, front boundary and planting.
 * Everything is placed from the masses of the house and the garage, and one sign mirrors the whole
 * plot, so a shifted mass takes its path, gate gap and mailbox along. Meshes and solids use the
 * stage's space, but scenery is added in world space and has to go through the stage's conversions
 * first.
 */
#include "world/town/buildings/buildings.h"

namespace town {
namespace {

constexpr std::uint32_t kWallColors[] = {0xfff3c4, 0xc5e3f7, 0xffffff, 0xffcfb8,
                                         0xcdebc9, 0xf5dfb8, 0xdcd3f2, 0x9cc4e4};
constexpr std::uint32_t kRoofColors[] = {0xd2613c, 0x5d6878, 0x8f5a44, 0xb8483a, 0x4f6f8f};
constexpr std::uint32_t kDoorColors[] = {0xc8322b, 0x1f5fb8, 0x1f7f5a, 0x6b4226, 0xf2b51d};
constexpr float kGardenDepth = 6.5f;  // Metres.
constexpr float kHouseStorey = 3;
constexpr float kGarageWidth = 4.6f;

void AddPorch(Stage& stage, const Mass& house, Color roof, Random& random) {
    MeshBuilder& mesh = stage.detail;
    const Vec3 door = house.Front();
    props::Paint(mesh, 0xfaf8f2);
    props::Panel(mesh, door, {2.7f, 2.8f});
    for (float x : {-1.4f, 1.4f}) {
        // The posts start half a metre below the house's foot, so that they still meet the ground
        // where it falls away; the solids cover the same height.
        props::Strut(mesh, door + Vec3{x, -0.5f, -1.5f}, door + Vec3{x, 2.7f, -1.5f}, 0.11f);
        stage.Solid(door + Vec3{x, -0.5f, -1.5f}, {0.24f, 3.2f, 0.24f});
    }
    props::Use(mesh, Surface::Plain, PickColor(kDoorColors, random));
    // Slightly in front of the white surround, as two panels in one plane would flicker.
    props::Panel(mesh, door - kForward * 0.03f, {1.15f, 2.25f});
    // A pitched roof has its ridge along X; the quarter turn points it at the street, so that the
    // gable faces out.
    const auto turned = mesh.Push(door - kForward * 0.6f, {0, 90, 0});
    PitchedRoof(mesh, {Vec3{0}, {1.2f, 2.7f, 2.4f}}, 1, 0, roof, kWhite);
}

void AddPath(Stage& stage, float x, float width, float length) {
    props::Use(stage.detail, Surface::Paving, Color::Hex(0xdcd4c6), 6);
    // Slopes from the pavement to 5 cm above the -0.2 m at which the house and garage stand.
    stage.detail.Quad({x - width / 2, 0.02f, 0}, {x - width / 2, -0.15f, length}, {x + width / 2, -0.15f, length},
                      {x + width / 2, 0.02f, 0});
}

void AddBoundary(Stage& stage, float from, float to, bool hedge) {
    constexpr float kSetback = 0.9f;
    MeshBuilder& mesh = stage.detail;
    const Vec3 middle{(from + to) / 2, -0.3f, kSetback};
    // The ends come in either order, since a mirrored plot swaps them.
    const float length = std::abs(to - from);
    stage.Solid(middle, {length, 1.25f, hedge ? 0.8f : 0.25f});
    if (hedge) {
        props::Use(mesh, Surface::Leaves, Color::Hex(0x4fa843), 1.6f);
        props::Pillar(mesh, middle, {length, 1.25f, 0.8f});
        return;
    }
    props::Paint(mesh, 0xffffff);
    for (float y : {0.55f, 0.95f}) props::Panel(mesh, middle + kUp * y, {length, 0.1f});
    for (float x = -length / 2; x <= length / 2; x += 0.55f) props::Panel(mesh, middle + kRight * x, {0.2f, 1.25f});
}

}  // namespace

void BuildHouse(Stage& stage, const Parcel& parcel, Random& random) {
    const Color wall = PickColor(kWallColors, random);
    const Color roof = PickColor(kRoofColors, random);
    // 1 puts the garage on the +X side, -1 on the other; every sideways offset below is multiplied
    // by it.
    const float hand = random.Chance(0.5f) ? 1 : -1;
    const float depth = parcel.depth - kGardenDepth - 1;
    const float width = parcel.width - kGarageWidth - 5;
    // House and garage share a wall and are centred together, with 2.5 m free on either side. On a
    // 20 m parcel with the garage at +X, the house spans -7.5 to 2.9 and the garage 2.9 to 7.5.
    const Mass house{{-hand * kGarageWidth / 2, -0.2f, kGardenDepth + depth / 2},
                     {width, random.Range(1, 3) * kHouseStorey, depth}};
    // Its front stands 1 m behind that of the house, hence the longer path to it.
    const Mass garage{{hand * width / 2, -0.2f, kGardenDepth + 4}, {kGarageWidth, 2.8f, 6}};

    Plinth(stage.detail, {house.foot, {width + 0.1f, 0.25f, depth + 0.1f}}, Color::Hex(0xb9b2a6));
    Walls(stage.body, house, Surface::SidingFacade, wall, random.Range(0, 16), kHouseStorey);
    PitchedRoof(stage.body, house, random.Range(2.4f, 3.4f), random.Chance(0.5f) ? 0 : 3.6f, roof, wall);
    Silhouette(stage, house, Surface::SidingFacade, wall, roof, 3);
    stage.Solid(house.foot, house.size);
    Walls(stage.body, garage, Surface::SidingFacade, wall);
    PitchedRoof(stage.body, garage, 1.4f, 0, roof, wall);
    stage.Solid(garage.foot, garage.size);
    NameBoard(stage.detail, Board::GarageDoor, garage.Front(), {3.6f, 2.4f}, 0);
    AddPorch(stage, house, roof, random);
    props::Paint(stage.detail, 0xb2573f);
    // Ends 3.9 m above the walls, half a metre over the highest ridge that the roof can get.
    props::Pillar(stage.detail, house.Top() + Vec3{-hand * width * 0.25f, 1, 0.8f}, {0.8f, 2.9f, 0.8f});

    AddPath(stage, garage.foot.x, 3.8f, kGardenDepth + 1);
    AddPath(stage, house.foot.x, 1.3f, kGardenDepth);
    const bool hedge = random.Chance(0.6f);
    // The two runs leave 2 m open around the front path, and the second stops at the garage's
    // inner edge to keep the drive open.
    AddBoundary(stage, -hand * (parcel.width / 2 - 0.5f), house.foot.x - hand, hedge);
    AddBoundary(stage, house.foot.x + hand, garage.foot.x - hand * 2.3f, hedge);

    Scenery& scenery = stage.scenery;
    scenery.Add(Furniture::Mailbox, stage.PoseAt({garage.foot.x + hand * 2.5f, 0, 0.4f}));
    scenery.Add(Plant::FlowerBush, stage.ToWorld(house.Front() + Vec3{hand * 3, 0, -1}), random.Value(), 0.8f);
    const Plant trees[] = {Plant::Oak, Plant::Lime, Plant::Blossom, Plant::Palm, Plant::Maple, Plant::Cypress};
    const Vec3 treeFoot = stage.ToWorld({-hand * (parcel.width / 2 - 1.5f), -0.2f, 3.4f});
    // The range must match the number of trees in the list.
    scenery.Add(trees[random.Range(0, 6)], treeFoot, random.Value(), 0.8f);
    if (random.Chance(0.3f)) scenery.Add(Furniture::Snowman, stage.PoseAt({hand, -0.2f, 3}), kWhite, Layer::Winter);
    // A house of the town's own shows its name on a board in the front garden, between its path and its tree.
    AmendFrontSign(stage, parcel.frontage,
                   [at = Vec3{-hand * 5.4f, -0.2f, 1.9f}](Scenery& scenery, MeshBuilder&, MeshBuilder& detail,
                                                          const BuildingSite& own) {
                       // This may run long after the house is built, so the position is captured
                       // by value and no local is referred to.
                       props::Paint(detail, 0x5a4636);
                       for (float x : {-1.5f, 1.5f})
                           props::Pillar(detail, at + Vec3{x, 0, 0.12f}, {0.14f, 2.2f, 0.14f});
                       // The board's lower edge is at 0.95 m, level with the top of the hedge in
                       // front of it, and its upper edge just hides the posts.
                       OwnNameBoard(scenery, detail, own, at + kUp * 1.15f, {3.6f, 1.1f}, 80);
                   });
}

}  // namespace town
