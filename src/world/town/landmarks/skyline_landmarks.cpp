/*
 * Models the town's tall and waterside landmarks from simple solids whose measures are written out
 * in metres. A builder receives a Stage and draws through `stage.body` in the stage's own space,
 * so the numbers here are local and the stage carries them to the world. Paint sets the look of
 * what is drawn after it, which makes the order of calls matter. All the builders but the wind
 * turbine's also call `stage.Solid`, since the drawn mesh itself does not stop cars. Many parts
 * start below zero, so that sloping ground or water shows no gap under them.
 */
#include "world/town/landmarks/landmarks.h"

namespace town {
namespace {

using props::Paint;
using props::Pillar;
using props::Strut;

constexpr std::uint32_t kChalk = 0xfafaf7, kSignalRed = 0xe0392d;
constexpr std::uint32_t kFairColors[] = {0xff4d5a, 0xffc233, 0x35c4f0, 0x62d36b};

/// Stands in the XY plane, so that it is seen whole from the shore.
void FerrisWheel(MeshBuilder& mesh, Vec3 foot) {
    constexpr int kCabins = 16;
    constexpr float kRadius = 19;
    const Vec3 hub = foot + kUp * (kRadius + 4);
    // `part` is the share of the radius: 1 gives the outer ring and 0.6 the inner one. Cabins are
    // 360 / 16 = 22.5 degrees apart, and index 16 comes round to index 0, so `cabin + 1` closes
    // both rings without a wrap.
    const auto rim = [&](int cabin, float part) {
        return hub + Euler(0, 0, cabin * 360.f / kCabins) * kUp * (kRadius * part);
    };
    for (int cabin = 0; cabin < kCabins; ++cabin) {
        Paint(mesh, kChalk, 1);
        Strut(mesh, hub, rim(cabin, 1), 0.16f);
        Strut(mesh, rim(cabin, 1), rim(cabin + 1, 1), 0.3f);
        Paint(mesh, kFairColors[cabin % 4], 1);
        Strut(mesh, rim(cabin, 0.6f), rim(cabin + 1, 0.6f), 0.22f);
        mesh.Box(rim(cabin, 1) - kUp * 1.4f, {2.3f, 2.2f, 2});
    }
    Paint(mesh, kSignalRed);
    for (float x : {-9.f, 9.f}) {
        for (float z : {-3.f, 3.f}) Strut(mesh, foot + Vec3{x, 0, z}, hub, 0.5f);
    }
}

}  // namespace

void BuildLighthouse(Stage& stage) {
    constexpr int kBands = 5;
    MeshBuilder& mesh = stage.body;
    Paint(mesh, 0xb3a897);
    mesh.Cylinder(kUp * -5.f, kUp * 1.5f, 9, 6, 8);
    for (int band = 0; band < kBands; ++band) {
        Paint(mesh, band % 2 ? kSignalRed : kChalk, 0.15f);
        // Each band is five metres tall and begins with the radius the one below ended with: band
        // 0 narrows from 3.8 to 3.5 and band 1 from 3.5 to 3.2. Band 4 ends at 26.5, where the
        // gallery starts, so a change of `kBands` must move everything above.
        mesh.Cylinder(kUp * (1.5f + 5 * band), kUp * (6.5f + 5 * band), 3.8f - 0.3f * band, 3.5f - 0.3f * band, 10,
                      false);
    }
    Paint(mesh, 0x2b3440);
    mesh.Cylinder(kUp * 26.5f, kUp * 27.3f, 3.3f, 3.3f, 10);
    Paint(mesh, 0xfff1b0, 1);
    mesh.Cylinder(kUp * 27.3f, kUp * 30.f, 1.8f, 1.8f, 8, false);
    Paint(mesh, kSignalRed);
    mesh.Cylinder(kUp * 30.f, kUp * 32.5f, 2.5f, 0, 8);
    stage.Solid(Vec3{0}, {9, 6, 9});
}

void BuildPier(Stage& stage) {
    constexpr float kDeck = 0.9f, kHalfLength = 65, kHead = 48;
    MeshBuilder& mesh = stage.body;
    Paint(mesh, 0xc49a6a);
    mesh.Box({0, kDeck, 0}, {10, 0.6f, 2 * kHalfLength});
    // The head covers z from 31 to 65 and overlaps the walkway. Being slightly higher and thicker,
    // its top is not in the same plane as the walkway's.
    mesh.Box({0, kDeck + 0.05f, kHead}, {46, 0.7f, 34});
    Paint(mesh, 0x6b5138);
    for (float z = -kHalfLength + 2; z < kHalfLength; z += 14) {
        // Posts stand just inside the edge of the deck above them: 21 of 23 metres under the head,
        // which begins at `kHead - 17`, and 4.4 of 5 under the walkway.
        const float reach = z > kHead - 17 ? 21 : 4.4f;
        for (float x : {-reach, reach}) Strut(mesh, {x, -5, z}, {x, kDeck + 1.2f, z}, 0.4f);
    }
    for (int stall = 0; stall < 4; ++stall) {
        // `stall / 2` is a whole-number division, so stalls 0 and 1 stand at z = 36 and stalls 2
        // and 3 at z = 58, leaving the wheel's place at 48 free between the rows.
        const Mass booth{{stall % 2 ? 16.f : -16.f, kDeck, kHead - 12 + stall / 2 * 22.f}, {7, 3.6f, 6}};
        Paint(mesh, kChalk, 0.5f);
        Pillar(mesh, booth.foot, booth.size);
        PitchedRoof(mesh, booth, 2.8f, 4, Color::Hex(kFairColors[stall]), kWhite);
    }
    FerrisWheel(mesh, {0, kDeck, kHead});

    Paint(mesh, 0x0e8f9c);
    for (float x : {-5.f, 5.f}) Pillar(mesh, {x, -1, -kHalfLength}, {0.8f, 9, 0.8f});
    mesh.Box({0, 6.5f, -kHalfLength}, {11.4f, 3.1f, 0.9f});
    // The board behind is 0.9 thick, so its face is 0.45 from the middle, and the picture at 0.5
    // stands just proud of it.
    NameBoard(mesh, Board::PierAdvert, {0, 5.15f, -kHalfLength - 0.5f}, {10.8f, 2.7f});
    stage.Solid({0, -1, 0}, {10, 2.5f, 2 * kHalfLength});
}

void BuildWaterTower(Stage& stage) {
    MeshBuilder& mesh = stage.body;
    Paint(mesh, 0xa8dbe8);
    mesh.Lathe({{0.8f, 0}, {0.8f, 21}, {6, 23.5f}, {6.5f, 27}, {6, 30}, {0, 33}}, 12);
    for (int leg = 0; leg < 4; ++leg) {
        const Vec3 out = curves::Heading(45 + leg * 90.f);
        Strut(mesh, out * 7.f - kUp, out * 5.5f + kUp * 24.f, 0.3f);
        // A leg leans in from 7 metres at height -1 to 5.5 at height 24, so at height 11 it is
        // about 6.3 out, where the brace meets it. The other end is on the next leg, and 135 + 270
        // is 45 again, which closes the ring.
        Strut(mesh, out * 6.3f + kUp * 11.f, curves::Heading(135 + leg * 90.f) * 6.3f + kUp * 11.f, 0.2f);
    }
    stage.Solid(Vec3{0}, {2, 6, 2});
}

void BuildCrane(Stage& stage) {
    MeshBuilder& mesh = stage.body;
    Paint(mesh, 0xf0632a);
    mesh.Mirrored([&] {
        for (float z : {-7.f, 7.f}) Pillar(mesh, {7, -4, z}, {1.3f, 32, 1.3f});
        Strut(mesh, {7, 11, -7}, {7, 27, 7}, 0.45f);
        mesh.Box({7, 11, 0}, {1.1f, 1.1f, 14});
        Strut(mesh, {7, 28, 7}, {0, 43, 4}, 0.5f);
    });
    // The beams reach from one leg's outer face to the other's: twice 7 plus a leg's width of 1.3.
    for (float z : {-7.f, 7.f}) mesh.Box({0, 28, z}, {15.3f, 1.5f, 1.5f});
    // The boom runs from z = -17 to 45 with its top at height 30, so the feet of the three cables
    // below must stay within that range and at that height.
    mesh.Box({0, 29, 14}, {3, 2, 62});
    for (float z : {-16.f, 26.f, 43.f}) Strut(mesh, {0, 43, 4}, {0, 30, z}, 0.2f);
    Paint(mesh, kChalk);
    mesh.Box({0, 32, -9}, {6, 4, 9});
    // Solid does not write into `body`, so the mirroring above cannot serve here and both sides
    // are listed. One box for each leg lets cars drive between them.
    for (float x : {-7.f, 7.f}) {
        for (float z : {-7.f, 7.f}) stage.Solid({x, 0, z}, {1.3f, 4, 1.3f});
    }
}

void BuildWindTurbine(Stage& stage) {
    constexpr float kHeight = 52;
    MeshBuilder& mesh = stage.body;
    Paint(mesh, 0xffffff);
    mesh.Cylinder(kUp * -6.f, kUp * kHeight, 1.9f, 1, 5, false);
    mesh.Box(kUp * kHeight, {2.4f, 2.4f, 6});
    for (int blade = 0; blade < 3; ++blade) {
        // The turbine's place in the world sets the angle of its rotor, so that turbines with
        // different x need not stand in step, yet each looks the same whenever the town is built.
        // At x = 100 the blades are at 100, 220 and 340 degrees.
        const auto turned = mesh.Push({0, kHeight, -3.4f}, {0, 0, blade * 120 + stage.ToWorld(Vec3{0}).x});
        mesh.Extrude({{-0.5f, 0}, {0, 26}, {1.9f, 5}}, -0.2f, 0.2f);
    }
}

void BuildBillboard(Stage& stage) {
    constexpr Board kAdverts[] = {Board::PierAdvert, Board::BeltAdvert, Board::JuiceAdvert};
    MeshBuilder& mesh = stage.body;
    Paint(mesh, 0x4a545f);
    Pillar(mesh, -kUp, {0.9f, 8, 0.7f});
    mesh.Box({0, 9, 0}, {18.6f, 5.1f, 0.8f});
    // The place picks the adverts. The absolute value matters because `%` keeps the sign in C++,
    // and a negative z would index before the array. At z = -40, 40 % 3 and 41 % 3 give the second
    // advert and the third, so the two faces always differ.
    const int first = std::abs(RoundToInt(stage.ToWorld(Vec3{0}).z));
    for (int face = 0; face < 2; ++face) {
        const auto turned = mesh.Push(Vec3{0}, {0, face * 180.f, 0});
        NameBoard(mesh, kAdverts[(first + face) % 3], {0, 6.75f, -0.5f}, {18, 4.5f});
    }
    stage.Solid(Vec3{0}, {0.9f, 6, 0.7f});
}

}  // namespace town
