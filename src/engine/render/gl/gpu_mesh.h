#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/mesh.h"

namespace gl {

/// The shaders' attribute locations.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kGlow };

/// Describes `count` floats at `offset` of each vertex in the bound buffer.
void DescribeAttribute(Attribute attribute, int count, std::size_t stride, std::size_t offset);
/// Draws triangles from the bound index buffer, and counts them for the frame's statistics.
void DrawIndexed(std::size_t firstIndex, std::size_t indexCount);

/// A mesh in GL buffers.
class GpuMesh : public Resident {
public:
    struct Slot {
        std::size_t firstIndex = 0, indexCount = 0;
        Bounds bounds;
    };

    std::vector<Slot> slots;

    void Upload(const Mesh& mesh);
    void Draw(int slot) const;

private:
    VertexArray layout;
    Buffer vertices, indices;
};

}  // namespace gl
