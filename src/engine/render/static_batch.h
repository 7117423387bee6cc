#pragma once

#include <map>
#include <tuple>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

/// Merges things that never move into one renderer per square of ground, with one slot per material.
class StaticBatch {
public:
    explicit StaticBatch(float cellSize = 64) : cellSize(cellSize) {}

    /// The whole piece goes to the square that holds its centre.
    void Add(const MeshData& piece, const std::vector<MaterialPtr>& materials, const Mat4& placement = Mat4(1),
             Color tint = {1, 1, 1, 1});

    /// Makes a child of `parent` for each square, and leaves the batch empty.
    std::vector<MeshRenderer*> Build(Object& parent);

private:
    struct Cell {
        MeshData data;
        std::vector<MaterialPtr> materials;
    };

    float cellSize;  ///< Metres.
    std::map<std::pair<int, int>, Cell> cells;
};
