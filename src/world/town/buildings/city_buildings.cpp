/*
 * Builds shop houses, towers and hotels as stacks of masses in the stage's own space, where the
 * street front lies at z = 0 and the parcel runs back along +Z. The shop floor comes first, and
 * each mass is handed on to the next, which takes its place and size from it. Close-up geometry
 * goes into the stage's body and detail meshes, while a plainer silhouette is drawn for the
 * distance. The choices come from the caller's generator, so an added or dropped draw changes
 * whatever is drawn after it.
 */
#include "world/town/buildings/buildings.h"

namespace town {
namespace {

constexpr std::uint32_t kPastels[] = {0xffd9a0, 0xffb8a6, 0xfff0b0, 0xb5e6d2, 0xb3d8f7, 0xf7c4d6, 0xfffaf0, 0xf7b267};
constexpr std::uint32_t kStones[] = {0xf5e6c8, 0xe3c9a8, 0xf2efe9, 0xcfd6dd, 0xe8bfa0};
constexpr std::uint32_t kBricks[] = {0xffffff, 0xe6d2cc, 0xffe9d0};
constexpr std::uint32_t kGlasses[] = {0xffffff, 0xa8f0e4, 0x9fb8e0, 0xd6e9ff, 0x7fa6c9};
constexpr float kCrownedHeight = 55;  // Metres; lower towers lose their crowns in the distance.
constexpr Color kCopper = Color::Hex(0x5fbfa5);
constexpr Color kTerracotta = Color::Hex(0xd9683f);
constexpr Color kTrim = Color::Hex(0xf7f3ea);

struct Cladding {
    Surface facade;
    Color color;
};

// Gives 30% brick, 15% stone and 55% stucco; the colour takes a second draw.
Cladding PickLowCladding(Random& random) {
    const float pick = random.Value();
    if (pick < 0.3f) return {Surface::BrickFacade, PickColor(kBricks, random)};
    if (pick < 0.45f) return {Surface::StoneFacade, PickColor(kStones, random)};
    return {Surface::StuccoFacade, PickColor(kPastels, random)};
}

// Gives 45% glass, 27% office and 28% stone; the last two share the stone colours.
Cladding PickTowerCladding(Random& random) {
    const float pick = random.Value();
    if (pick < 0.45f) return {Surface::GlassFacade, PickColor(kGlasses, random)};
    return {pick < 0.72f ? Surface::OfficeFacade : Surface::StoneFacade, PickColor(kStones, random)};
}

/// The ground floor, with shops towards every street.
Mass AddShopFloor(Stage& stage, const Parcel& parcel, const Cladding& cladding, Random& random) {
    const Mass floor{{0, 0, parcel.depth / 2}, {parcel.width, kShopHeight, parcel.depth}};
    // Reaches half a metre into the ground while its top stays at kShopHeight. Its full height is
    // then passed as the storey height, so that the walls count as one storey.
    const Mass sunk{floor.foot - kUp * 0.5f, floor.size + kUp * 0.5f};
    Walls(stage.body, sunk, cladding.facade, cladding.color.Shaded(0.9f), 0, sunk.size.y);
    stage.Solid(floor.foot, floor.size);
    // Only the front row gets the frontage index. The side rows keep the default of -1 and so
    // never carry the building's own sign.
    if (parcel.streetInFront) ShopRow(stage, Vec3{0}, 0, parcel.width, random, parcel.frontage);
    if (parcel.streetOnLeft) ShopRow(stage, {-parcel.width / 2, 0, parcel.depth / 2}, 90, parcel.depth, random);
    if (parcel.streetOnRight) ShopRow(stage, {parcel.width / 2, 0, parcel.depth / 2}, -90, parcel.depth, random);
    props::Use(stage.detail, Surface::Plain, kTrim);
    stage.detail.Box(floor.Top(), {parcel.width + 0.5f, 0.3f, parcel.depth + 0.5f});
    return floor;
}

Mass AddStoreys(Stage& stage, const Mass& below, int storeys, float setback, const Cladding& cladding, Random& random) {
    const Mass mass = below.Above(storeys * kStorey, setback);
    Walls(stage.body, mass, cladding.facade, cladding.color, random.Range(0, 16));
    return mass;
}

/// The mass carried down to the ground.
Mass Grounded(const Mass& mass) {
    // Keeps the top where it was: a mass from 4.4 to 11.2 m becomes one 11.7 m high that starts at
    // -0.5.
    return {{mass.foot.x, -0.5f, mass.foot.z}, {mass.size.x, mass.Top().y + 0.5f, mass.size.z}};
}

/// `pick` in 0..1 chooses a spire, a plant room, or a plant room with a mast.
void AddCrown(MeshBuilder& mesh, const Mass& top, const Cladding& cladding, float pick) {
    if (pick < 0.25f && cladding.facade == Surface::StoneFacade) {
        // A hip of half the width from each end leaves no ridge, so the roof closes to a point.
        // Other facades with so low a pick get the bare plant room below.
        PitchedRoof(mesh, top, 10, top.size.x / 2, kCopper, kTrim);
        return;
    }
    // The setback is a quarter of the shorter side, which halves that side: a 20 by 30 m roof
    // carries a 10 by 20 m plant room.
    const Mass plant = top.Above(4.5f, std::min(top.size.x, top.size.z) * 0.25f);
    props::Paint(mesh, 0xb9c0c8);
    props::Pillar(mesh, plant.foot, plant.size);
    if (pick < 0.6f) return;
    props::Paint(mesh, 0xe9edf0);
    mesh.Cylinder(plant.Top(), plant.Top() + kUp * 16.f, 0.5f, 0.1f, 4, false);
    props::Paint(mesh, 0xff3b30, 1);
    props::Pillar(mesh, plant.Top() + kUp * 16.f, Vec3{0.7f});
}

}  // namespace

void BuildShopHouse(Stage& stage, const Parcel& parcel, Random& random) {
    const Cladding cladding = PickLowCladding(random);
    const Mass floor = AddShopFloor(stage, parcel, cladding, random);
    // One to three storeys, plus up to three for prominence: at 1 the range is four to six.
    const int storeys = random.Range(1, 4) + RoundToInt(parcel.prominence * 3);
    const Mass upper = AddStoreys(stage, floor, storeys, 0, cladding, random);
    if (cladding.facade == Surface::StuccoFacade && random.Chance(0.5f)) {
        // The hip is capped at half the width, so that on a 9 m parcel the two cuts of 4.5 m just
        // meet instead of overlapping.
        PitchedRoof(stage.body, upper, 3, std::min(5.f, parcel.width / 2), kTerracotta, cladding.color);
        Silhouette(stage, Grounded(upper), cladding.facade, cladding.color, kTerracotta, 3);
        return;
    }
    FlatRoof(stage.body, upper, kTrim);
    Silhouette(stage, Grounded(upper), cladding.facade, cladding.color);
    props::Use(stage.detail, Surface::Plain, kTrim);
    if (random.Chance(0.5f))
        props::Pillar(stage.detail, {0, upper.Top().y + 0.8f, 0}, {parcel.width * 0.4f, 0.9f, 0.6f});
}

void BuildTower(Stage& stage, const Parcel& parcel, Random& random) {
    const Cladding base{Surface::StoneFacade, PickColor(kStones, random)};
    const Cladding cladding = PickTowerCladding(random);
    Mass mass = AddStoreys(stage, AddShopFloor(stage, parcel, base, random), random.Range(1, 4), 0, base, random);
    FlatRoof(stage.body, mass, kTrim);

    // At prominence 0 this gives 3 to 6 storeys, at 1 it gives 13 to 30.
    int storeys = RoundToInt(Lerp(5, 24, parcel.prominence) * random.Range(0.55f, 1.25f));
    const int tiers = storeys > 12 ? random.Range(1, 4) : 1;
    for (int tier = 0; tier < tiers; ++tier) {
        // Each tier but the last takes two thirds of what is left, and the last takes the rest, so
        // none are lost: 18 storeys in three tiers become 12, 4 and 2.
        const int share = tier + 1 == tiers ? storeys : storeys * 2 / 3;
        mass = AddStoreys(stage, mass, share, 1.8f, cladding, random);
        FlatRoof(stage.body, mass, cladding.facade == Surface::GlassFacade ? Color::Hex(0xd5e0ea) : cladding.color);
        // Only the lowest tier is carried down to the ground, where it also stands in for the
        // podium; the others rest on the tier below.
        Silhouette(stage, tier == 0 ? Grounded(mass) : mass, cladding.facade, cladding.color);
        storeys -= share;
    }
    // The pick is drawn once, as the lambda is made, so that every layer shows the same crown.
    const auto crown = [&, pick = random.Value()](MeshBuilder& mesh) { AddCrown(mesh, mass, cladding, pick); };
    crown(stage.body);
    if (mass.Top().y < kCrownedHeight) return;
    for (Layer layer : {Layer::Silhouettes, Layer::Skyline}) stage.DrawIn(layer, crown);
}

void BuildHotel(Stage& stage, const Parcel& parcel, Random& random) {
    const Color accent = PickColor(kPastels, random);
    const Cladding cladding{Surface::HotelFacade, Lerp(accent, kWhite, 0.35f)};
    const Mass rooms = AddStoreys(stage, AddShopFloor(stage, parcel, {Surface::StuccoFacade, accent}, random),
                                  random.Range(3, 8), 0.8f, cladding, random);
    FlatRoof(stage.body, rooms, accent);
    Silhouette(stage, Grounded(rooms), cladding.facade, cladding.color);

    // A fin up the middle of the front, stepped at the top.
    props::Use(stage.body, Surface::Plain, accent * accent);
    props::Pillar(stage.body, rooms.Front(), {3.2f, rooms.size.y + 2.5f, 1.2f});
    props::Use(stage.body, Surface::Plain, kTrim);
    stage.body.glow = 0.8f;
    // Taller by 2 m and deeper by 0.7 m than the fin, so it shows above it and 0.35 m in front.
    props::Pillar(stage.body, rooms.Front(), {0.7f, rooms.size.y + 4.5f, 1.9f});
    // One metre out, the board just clears the strip, whose front is at 0.95 m.
    if (random.Chance(0.15f)) NameBoard(stage.body, Board::Hotel, rooms.Front() + Vec3{0, 0.3f, -1}, {10, 2.5f});
}

}  // namespace town
