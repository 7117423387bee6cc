/*
 * Gathers the pieces of the town into one mesh for each layer and square of ground, with separate
 * meshes for what cars hit and a list of lights. Pieces reach these meshes by two ways: ready
 * models are appended with a placement of their own, while a Stage lends its meshes to a builder
 * that draws in local space. A Stage keeps its transform on the shared meshes for as long as it
 * lives, so code that adds to them meanwhile has to reckon with it.
 */
#include "world/town/scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/halo.h"

namespace town {
namespace {

constexpr Color kLampColor{1, 0.8f, 0.52f, 1};
constexpr float kLampStrength = 0.62f, kFillStrength = 0.4f;
constexpr Color kShade{0.03f, 0.05f, 0.1f, 0.34f};

/// Metres. A layer and its stand-ins have the same squares.
float CellSize(Layer layer) {
    switch (layer) {
        case Layer::Water: return 1024;
        case Layer::Land:
        case Layer::FarLand: return Scenery::kLandCell;
        case Layer::Roads:
        case Layer::Kerbs:
        case Layer::Landmarks:
        case Layer::Buildings:
        case Layer::Silhouettes:
        case Layer::Skyline: return 128;
        default: return 64;
    }
}

Scenery::Cell CellOf(Layer layer, Vec3 position) {
    const float size = CellSize(layer);
    // Rounds down rather than towards zero: with squares of 128, x = -10 belongs to square -1. A
    // plain cast would put it in square 0 and make the squares at the origin twice as wide.
    return {layer, static_cast<int>(std::floor(position.x / size)), static_cast<int>(std::floor(position.z / size))};
}

Mat4 Placement(Vec3 position, float yaw, float scale = 1) {
    // Applied from right to left: scaled, then turned, then moved, so the scale does not shift the
    // foot.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(0, yaw, 0)), Vec3{scale});
}

// Replaces the mesh's transform instead of adding to it, because `placement` already leads all the
// way to the world.
void Append(MeshBuilder& mesh, const MeshData& piece, const Mat4& placement, Color tint) {
    // A stage may have this mesh in its own space.
    const Mat4 outer = std::exchange(mesh.transform, placement);
    props::Use(mesh, Surface::Plain, tint);
    mesh.Append(piece);
    mesh.transform = outer;
}

/// The walls of a box, sunk into the ground so that no slope shows a gap under it.
void AppendWalls(MeshBuilder& solids, const Mat4& placement, Vec3 foot, Vec3 size) {
    const auto placed = solids.Push(placement);
    const Vec3 corners[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 left = foot + corners[i] * size * 0.5f;
        const Vec3 right = foot + corners[(i + 1) % 4] * size * 0.5f;
        // The metre below the foot is measured in the placement's space, so it grows and shrinks
        // with the scale. There is neither floor nor lid.
        solids.Quad(left - kUp, left + kUp * size.y, right + kUp * size.y, right - kUp);
    }
}

}  // namespace

MeshBuilder& Scenery::At(Layer layer, Vec3 position) {
    StopIfAbandoned();
    // Makes an empty mesh on first use. Stages hold on to the reference, which is sound because a
    // `std::map` never moves its elements when others are added.
    return cells[CellOf(layer, position)];
}

void Scenery::Add(Furniture piece, const PathPose& foot, Color tint, Layer layer, float scale) {
    const props::FurnitureModel& model = props::ModelOf(piece);
    const Mat4 placement = Placement(foot.position, foot.Yaw(), scale);
    Append(At(layer, foot.position), model.mesh, placement, tint);
    // Things that are there for one season must only be hit in that season, so their walls go to a
    // separate mesh.
    MeshBuilder& walls = layer == Layer::Summer ? summerSolids : layer == Layer::Winter ? winterSolids : solids;
    if (model.solid.y > 0) AppendWalls(walls, placement, Vec3{0}, model.solid);
    // A height of zero stands for no bulb, as it does for no walls above. A bulb 5 metres up
    // lights a radius of 7 + 1.6 * 5 = 15.
    if (model.bulb.y > 0) AddLight(Vec3(placement * Vec4(model.bulb, 1)), 7 + 1.6f * model.bulb.y);
}

void Scenery::Add(Plant plant, Vec3 foot, float variation, float scale, float nearestView) {
    const props::PlantModel& model = props::ModelOf(plant);
    // The large factor makes close variations face quite different ways: 0.50 turns to about 359
    // degrees and 0.51 to about 79.
    const Mat4 placement = Placement(foot, variation * 7919, scale * Lerp(0.85f, 1.2f, variation));
    const Color tint = kWhite.Shaded(Lerp(0.84f, 1, Repeat(variation * 31, 1)));
    constexpr Layer kLayers[] = {Layer::Plants, Layer::MiddlePlants, Layer::FarPlants};
    const size_t coarsest = model.levels.size() - 1;
    const size_t finestSeen = std::ranges::count_if(kPlantLevels, [&](float from) { return nearestView > from; });
    for (size_t level = 0; level < model.levels.size(); ++level) {
        // With `nearestView` 100 only the limit of 50 is passed, so `finestSeen` is 1 and the
        // levels draw models 1, 1 and 2. Each layer still gets its copy, since each is shown over
        // its own range. The cap serves plants with fewer models, and a plant may have three at
        // most, one for each layer.
        const size_t drawn = std::min(coarsest, std::max(level, finestSeen));
        Append(At(kLayers[level], foot), model.levels[drawn], placement, tint);
    }
    if (model.trunkWidth > 0) AppendWalls(solids, placement, Vec3{0}, {model.trunkWidth, 3, model.trunkWidth});
}

void Scenery::AddLight(Vec3 bulb, float radius, bool withGlow) {
    pools.push_back({bulb, radius, kLampColor.Shaded(withGlow ? kLampStrength : kFillStrength)});
    if (withGlow) AppendHalo(glows[CellOf(Layer::Land, bulb)], bulb, 2.6f, kLampColor.WithAlpha(0.8f));
}

// The scopes come last because they need the meshes and `placement`. Members are set up in the
// order of their declaration, so that order in the class must be kept.
Stage::Stage(Scenery& scenery, const PathPose& front, Layer layer)
    : scenery(scenery),
      body(scenery.At(layer, front.position)),
      detail(scenery.At(Layer::Detail, front.position)),
      placement(Placement(front.position, front.Yaw())),
      bodyScope(body, placement),
      detailScope(detail, placement) {}

PathPose Stage::PoseAt(Vec3 local, float yaw) const {
    // The 0 as fourth component lets a direction be turned without being moved.
    return {ToWorld(local), Vec3(placement * Vec4(curves::Heading(yaw), 0))};
}

void Stage::DrawIn(Layer layer, const std::function<void(MeshBuilder&)>& draw) {
    // The square is that of the stage's origin, however far from it the drawing reaches.
    MeshBuilder& mesh = scenery.At(layer, ToWorld(Vec3{0}));
    const auto placed = mesh.Push(placement);
    draw(mesh);
}

void Stage::Solid(Vec3 foot, Vec3 size) {
    constexpr float kShadeWidth = 1.5f;  // Metres.
    AppendWalls(scenery.solids, placement, foot, size);

    const Vec3 corners[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    props::Use(detail, Surface::ContactShade);
    // The mesh is shared with other things in the square, so indices count from here. Vertices
    // come in pairs, inner then outer, and the wrap below joins the fourth pair to the first.
    const std::uint32_t first = detail.VertexCount();
    for (Vec3 corner : corners) {
        const Vec3 inner = foot + corner * size * 0.5f + kUp * 0.04f;
        detail.color = kShade;
        detail.AddVertex(inner, kUp);
        // The outer vertex has no opacity, so the shade fades out over its width.
        detail.color = kShade.WithAlpha(0);
        detail.AddVertex(inner + corner * kShadeWidth, kUp);
    }
    for (std::uint32_t i = 0; i < 4; ++i) {
        const std::uint32_t inner = first + 2 * i;
        const std::uint32_t next = first + 2 * ((i + 1) % 4);
        detail.AddTriangle(inner + 1, inner, next);
        detail.AddTriangle(inner + 1, next, next + 1);
    }
}

}  // namespace town
