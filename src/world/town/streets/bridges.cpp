/*
 * Builds a bridge in two parts. The deck, its parapets and the walls that hold cars are swept
 * along the road's own centre line, so they follow its bends. The piers and the works above stand
 * in the straight space of a Stage at the middle of the site, where y = 0 is the road there. The
 * kind of site and road chooses the works, and some bridges have none.
 */
#include "world/town/streets/structures.h"
#include "world/town/streets/sweep.h"

namespace town {
namespace {

using props::Paint;
using props::Pillar;
using props::Strut;

constexpr std::uint32_t kConcrete = 0xd5d0c6;
constexpr float kTowerHeight = 27;  // Metres.
constexpr float kDeckDepth = 1.2f;  // Metres.

/// Half of a bridge's size, in the space of its middle: x across and z along.
struct Span {
    float x, z;
};

/// Hangs `pieces` rods between the deck and a curve that runs along one side.
void HungCurve(MeshBuilder& mesh, float x, Vec2 along, int pieces, float radius, auto heightAt) {
    const auto at = [&](int piece) {
        const float t = 1.f * piece / pieces;
        return Vec3{x, heightAt(t), Lerp(along.x, along.y, t)};
    };
    for (int piece = 0; piece < pieces; ++piece) {
        Strut(mesh, at(piece), at(piece + 1), radius);
        // Multiplying by {1, 0, 1} drops the point straight down to the level of the road.
        if (piece > 0) mesh.Cylinder(at(piece) * Vec3{1, 0, 1}, at(piece), 0.09f, 0.09f, 3, false);
    }
}

void SuspensionWorks(MeshBuilder& mesh, Span span) {
    const float tower = span.z * 0.56f;
    Paint(mesh, 0xe2492f, 0.35f);
    for (float z : {-tower, tower}) {
        for (float y : {14.f, kTowerHeight - 2}) mesh.Box({0, y, z}, {2 * span.x, 2, 1.2f});
    }
    mesh.Mirrored([&] {
        for (float end : {-1.f, 1.f}) {
            Pillar(mesh, {span.x + 0.6f, -5, end * tower}, {1.6f, kTowerHeight + 6, 2});
            // Runs from the end of the bridge, at height 0, up to the tower, at the full 27.
            // Halfway it is at 27 * 0.5 * 0.75, about 10, below the straight line, so the cable
            // sags.
            HungCurve(mesh, span.x + 0.4f, {end * span.z, end * tower}, 4, 0.25f,
                      [](float t) { return kTowerHeight * t * (0.5f + t / 2); });
        }
        // The square is 1 at both towers and 0 midway, so the cable dips from 27 to 6 and back. It
        // must equal `kTowerHeight` at the ends to meet the side cables.
        HungCurve(mesh, span.x + 0.4f, {-tower, tower}, 10, 0.25f,
                  [](float t) { return Lerp(6, kTowerHeight, (2 * t - 1) * (2 * t - 1)); });
    });
}

void ArchWorks(MeshBuilder& mesh, Span span) {
    constexpr float kRise = 17;
    // A parabola that is 0 at both ends and `kRise` in the middle.
    const auto heightAt = [](float t) { return kRise * 4 * t * (1 - t); };
    Paint(mesh, 0xfafaf7, 0.35f);
    mesh.Mirrored([&] { HungCurve(mesh, span.x + 0.3f, {-span.z, span.z}, 12, 0.7f, heightAt); });
    // A third, a half and two thirds are joints 4, 6 and 8 of the twelve pieces, so the braces
    // meet the arch at its corners. The lowest is some 15 metres up, clear of traffic.
    for (float t : {1 / 3.f, 0.5f, 2 / 3.f})
        mesh.Box({0, heightAt(t), Lerp(-span.z, span.z, t)}, {2 * span.x, 0.6f, 0.6f});
}

void TrussWorks(MeshBuilder& mesh, Span span) {
    constexpr int kPanels = 8;
    constexpr float kHeight = 7.5f;
    const float panel = 2 * span.z / kPanels;
    Paint(mesh, 0x2f9c7f, 0.2f);
    for (int i = 0; i < kPanels; ++i) {
        const float z = -span.z + (i + 0.5f) * panel;
        mesh.Box({0, kHeight, z}, {2 * span.x, 0.4f, 0.4f});
        mesh.Mirrored([&] {
            // Two struts lean together over each panel. With a half length of 20 a panel is 5
            // long, and the first has feet at z = -20 and -15 and its top at -17.5.
            for (float end : {-0.5f, 0.5f}) Strut(mesh, {span.x, 0, z + end * panel}, {span.x, kHeight, z}, 0.26f);
        });
    }
    // One panel shorter than the bridge, so that it ends at the first and last tops.
    mesh.Mirrored([&] { mesh.Box({span.x, kHeight, 0}, {0.55f, 0.55f, 2 * span.z - panel}); });
}

void AddDeck(Worksite& work, const Road& road, const Site& site, float half) {
    const Rail centre = CentreRail(road, site.from, site.to);
    const float parapet = road.profile.walkable ? 1.15f : 0.3f;
    // Goes up over one parapet, down its outside, under the deck and back over the other.
    const Section section{{half - 0.3f, 0},
                          {half - 0.3f, parapet},
                          {half + 0.2f, parapet},
                          {half + 0.2f, -kDeckDepth},
                          {-half - 0.2f, -kDeckDepth},
                          {-half - 0.2f, parapet},
                          {0.3f - half, parapet},
                          {0.3f - half, 0}};
    Sweep(work.scenery, centre, section, {.layer = Layer::Landmarks, .color = Color::Hex(kConcrete)});
    // The walls stand on the inner faces of the parapets but are 1.8 high, more than either
    // parapet, so a low one still holds a car.
    for (float side : {-1.f, 1.f})
        Sweep(work.scenery.solids, centre, {{side * (half - 0.3f), 0}, {side * (half - 0.3f), 1.8f}});
}

}  // namespace

void BuildBridge(Worksite& work, const Site& site) {
    const Road& road = work.network.roads[site.road];
    const Span span{road.profile.HalfWidth() + road.profile.pavement, (site.to - site.from) / 2};
    AddDeck(work, road, site, span.x);

    Stage stage(work.scenery, road.centre.PoseAt(site.Middle()));
    Paint(stage.body, kConcrete);
    // From -9 the piers rise 9 less the depth of the deck, and so end exactly at its underside.
    for (float end : {-0.45f, 0.45f}) Pillar(stage.body, {0, -9, end * span.z}, {1.8f * span.x, 9 - kDeckDepth, 2});
    // The kind of site is asked first, so a narrow bridge gets a truss on any road. A road that is
    // neither an avenue nor walkable keeps a bare deck.
    if (site.kind == SiteKind::NarrowBridge) {
        TrussWorks(stage.body, span);
    } else if (road.profile.kind == RoadKind::Avenue) {
        SuspensionWorks(stage.body, span);
    } else if (road.profile.walkable) {
        ArchWorks(stage.body, span);
    }
}

}  // namespace town
