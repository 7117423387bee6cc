/*
 * Builds an office block from a tall stone base, four to seven storeys above it and a cap that is
 * either a pitched roof or a set-back attic. The silhouette is drawn before the cap and leaves it
 * out, so the block looks flat-roofed from afar.
 */
#include "world/town/buildings/buildings.h"

namespace town {
namespace {

constexpr std::uint32_t kStones[] = {0xf2ece0, 0xe8dcc4, 0xd9d2c8, 0xefe4cf, 0xe3d6bd};
constexpr std::uint32_t kRoofs[] = {0x5d6878, 0x4f7f72, 0x9a9ea6};
constexpr float kBase = 5.2f;  // Metres: a tall ground floor behind pilasters.

}  // namespace

void BuildFederalBlock(Stage& stage, const Parcel& parcel, Random& random) {
    const Color stone = PickColor(kStones, random);
    // Starts 0.5 m below ground and is that much taller, so its top stays at kBase.
    const Mass base{{0, -0.5f, parcel.depth / 2}, {parcel.width, kBase + 0.5f, parcel.depth}};
    Walls(stage.body, base, Surface::StoneFacade, stone.Shaded(0.92f), 0, base.size.y);
    stage.Solid(base.foot, base.size);
    // Pilasters along each street front.
    props::Use(stage.detail, Surface::Plain, Color::Hex(0xfaf6ec));
    // A 30 m front gets 7 bays, hence 8 pilasters about 4.3 m apart, with one on each corner.
    const int bays = std::max(2, RoundToInt(parcel.width / 4.2f));
    for (int bay = 0; bay <= bays; ++bay) {
        const float x = parcel.width * (1.f * bay / bays - 0.5f);
        props::Pillar(stage.detail, {x, 0, -0.25f}, {0.8f, kBase, 0.5f});
    }
    props::Paint(stage.detail, 0x3b4658, 0.6f);
    props::Panel(stage.detail, {0, 0, -0.08f}, {3.2f, 3.6f});

    const Mass upper = base.Above(random.Range(4, 8) * kStorey);
    Walls(stage.body, upper, random.Chance(0.6f) ? Surface::StoneFacade : Surface::OfficeFacade, stone,
          random.Range(0, 16));
    FlatRoof(stage.body, upper, Color::Hex(0xfaf6ec));
    // Measured from the sunken foot: with four storeys the top is at 18.8 m and the height 19.3 m.
    const Mass grounded{base.foot, {upper.size.x, upper.Top().y - base.foot.y, upper.size.z}};
    Silhouette(stage, grounded, Surface::StoneFacade, stone);
    // A mansard or an attic storey caps the larger blocks.
    if (parcel.width > 22 && random.Chance(0.5f)) {
        PitchedRoof(stage.body, upper.Above(0.2f, 1), 4, 4, PickColor(kRoofs, random), stone);
    } else {
        props::Use(stage.body, Surface::Plain, stone.Shaded(0.95f));
        props::Pillar(stage.body, upper.Top() + kUp * 0.8f, {upper.size.x - 4, 2.4f, upper.size.z - 4});
    }
}

}  // namespace town
