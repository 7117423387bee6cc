/*
 * Derives people's looks from a number, plus a few fixed outfits. A passer-by's traits are
 * remainders of that one number, so a look needs no stored or random state and can be made again
 * at will. Children start from a passer-by's look and change its proportions.
 */
#include "world/figures/figure_look.h"

namespace {

// The lists have different lengths, so that consecutive numbers mix them in new ways.
constexpr uint32_t kSkins[] = {0xf3c9a5, 0x9a6240, 0xe2ab7e, 0x6b4029, 0xf7d6bd};
constexpr uint32_t kHair[] = {0x4a2c18, 0x1b1717, 0xd9a94e, 0x241a14, 0x8f3d1c, 0x2e2119, 0xbdbdc2};
constexpr uint32_t kTops[] = {0xe5484d, 0x2f7fe0, 0xffc22e, 0x2fb170, 0xf2f2f2, 0x8e55d9,
                              0xf57c2b, 0x19b5c4, 0xf06fa6, 0x3a4254, 0x9bd13a};
constexpr uint32_t kBottoms[] = {0x2b3550, 0x3f6399, 0xc4ad85, 0x2a2a30};

template <size_t Count>
Color Pick(const uint32_t (&colors)[Count], unsigned number) {
    return Color::Hex(colors[number % Count]);
}

}  // namespace

FigureLook FigureLook::Passerby(int number) {
    constexpr Hair kStyles[] = {Hair::Short, Hair::Long, Hair::Curly, Hair::Ponytail,
                                Hair::Short, Hair::Bun,  Hair::Bald,  Hair::Long};
    // Unsigned, so that even a negative number gives remainders that are valid indices.
    const unsigned n = number;
    const bool slight = n % 2 == 1;
    // Number 5 is slight, 1.64 + 0.03 * 2 = 1.70 m tall, and has a bun and a skirt. Its bottom is
    // 5 + 5 / 4 = 6, which wraps to entry 2. Without the n / 4, all skirts would share entry 1,
    // since they too depend on n % 4.
    return {
        .skin = Pick(kSkins, n),
        .hairColor = Pick(kHair, n),
        .top = Pick(kTops, n),
        .bottom = Pick(kBottoms, n + n / 4),
        .shoes = Color::Hex(n % 3 == 0 ? 0xeeeeee : 0x3b2a22),
        .hatColor = Pick(kTops, n + 4),
        .hair = kStyles[n % std::size(kStyles)],
        .hat = n % 8 == 4 ? Hat::Cap : Hat::None,
        .height = (slight ? 1.64f : 1.75f) + 0.03f * (n % 3),
        .build = slight ? 0.92f : 1 + 0.05f * (n % 5),
        .skirt = n % 4 == 1,
        .longSleeves = n % 3 == 2,
        .glasses = n % 7 == 6,
    };
}

FigureLook FigureLook::Child(int number) {
    FigureLook look = Passerby(number);
    look.height *= 0.68f;
    look.build = 1.1f;
    if (look.hair == Hair::Bald) look.hair = Hair::Short;
    return look;
}

FigureLook FigureLook::PoliceOfficer() {
    // Fields that are not named here keep the defaults of the struct, such as the dark hat colour.
    return {.top = Color::Hex(0x2c4a8c), .hat = Hat::Peaked, .height = 1.82f, .build = 1.08f, .longSleeves = true};
}

FigureLook FigureLook::RoadWorker() {
    return {.top = Color::Hex(0xff7a14), .hatColor = Color::Hex(0xffd21e), .hat = Hat::Helmet, .build = 1.12f};
}
