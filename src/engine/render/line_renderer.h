#pragma once

#include "engine/render/mesh_renderer.h"

/// A flat band through points in world space, facing up. U runs along it, in widths.
class LineRenderer : public MeshRenderer {
public:
    std::vector<Vec3> points;
    float width = 0.5f;  ///< Metres.
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};

    /// Starts with a plain blended material.
    LineRenderer();

    void PrepareMesh() override;
};
