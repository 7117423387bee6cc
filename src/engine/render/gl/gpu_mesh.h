#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/mesh.h"

namespace gl {

/// The shaders' attribute locations.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kGlow };

/// Describes `count` floats at `offset` of each vertex in the bound buffer.
void DescribeAttribute(Attribute attribute, int count, std::size_t stride, std::size_t offset);
/// Draws triangles from the bound index buffer, and counts them for the frame's statistics.
void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, GLenum indexType = GL_UNSIGNED_INT);

/// How a mesh's corners lie in its vertex buffer. Each attribute takes the smallest form that keeps what it draws:
/// a unit normal in 10 bits a component, colour and glow in 0..1 as bytes, and anything out of those ranges (a
/// billboard's offset in its normal, a colour over 1) as floats. Positions and texture places stay floats, since the
/// town's are large.
struct CornerLayout {
    bool packedNormal = true, packedShade = true;
    std::size_t normal = 0, uv = 0, color = 0, glow = 0, stride = 0;

    static CornerLayout For(const std::vector<Vertex>& vertices);
    /// The corners in this layout.
    std::vector<std::uint8_t> Write(const std::vector<Vertex>& vertices) const;
    /// Points the attributes at the bound vertex buffer.
    void Describe() const;
};

/// A mesh in GL buffers, with 16-bit triangles when it has few enough corners.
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
    GLenum indexType = GL_UNSIGNED_INT;
};

}  // namespace gl
