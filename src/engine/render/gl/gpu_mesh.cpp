/*
 * Turns a mesh's corners and triangles into two GL buffers and draws them slot by slot. Upload has
 * CornerLayout pick the narrowest form the vertices allow, write them in it and describe it to the
 * vertex array, so those steps have to share one layout. The triangles of the slots are joined
 * into one index buffer, where a slot is a first index and a count that Draw hands to DrawIndexed.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <cmath>
#include <cstring>

#include "engine/render/gl/device.h"

namespace gl {
namespace {

// Comparisons with NaN are false, so a corner that holds one counts as out of range and stays in
// floats.
bool Within(float value, float low, float high) {
    return value >= low && value <= high;
}

/// A normal's components as signed 10-bit fractions, with 0 in the unused top bits.
std::uint32_t PackedNormal(Vec3 normal) {
    std::uint32_t packed = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const auto step = static_cast<std::int32_t>(std::lround(normal[axis] * 511.f));
        // The mask cuts off the sign bits of a negative step, which would otherwise spill into the
        // fields above: -1 becomes -511, kept as 0x201. x takes the lowest ten bits, where
        // GL_INT_2_10_10_10_REV looks for it.
        packed |= (static_cast<std::uint32_t>(step) & 0x3ffu) << (10 * axis);
    }
    return packed;
}

// Expects 0..1, which CornerLayout::For has checked; 0.5 gives 127.5 and rounds to 128.
std::uint8_t Byte(float fraction) {
    return static_cast<std::uint8_t>(std::lround(fraction * 255.f));
}

template <class T>
void Put(std::uint8_t* at, const T& value) {
    std::memcpy(at, &value, sizeof value);
}

/// Indices in the bytes of `Index`, one slot after the other.
template <class Index>
std::vector<std::uint8_t> Joined(const MeshData& data) {
    std::size_t count = 0;
    for (const auto& slot : data.slots) count += slot.size();
    std::vector<std::uint8_t> bytes(count * sizeof(Index));
    std::uint8_t* at = bytes.data();
    for (const auto& slot : data.slots) {
        for (std::uint32_t index : slot) {
            // The cast to 16 bits loses nothing, since Upload asks for it only when no index can
            // pass 65535.
            Put(at, static_cast<Index>(index));
            at += sizeof(Index);
        }
    }
    return bytes;
}

}  // namespace

// GL ties the attribute to the buffer bound to GL_ARRAY_BUFFER at this moment and stores that in
// the bound vertex array, so both must be bound before.
void DescribeAttribute(Attribute attribute, int count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, GLenum indexType) {
    const std::size_t indexBytes = indexType == GL_UNSIGNED_SHORT ? 2 : 4;
    // GL wants the start in bytes, not indices: index 300 of 16-bit indices lies at byte 600.
    glDrawElements(GL_TRIANGLES, indexCount, indexType, reinterpret_cast<const void*>(firstIndex * indexBytes));
    render::FrameStats& stats = Device::Get().stats;
    stats.triangles += static_cast<int>(indexCount / 3);
    ++stats.drawCalls;
}

// A single corner out of range puts the whole mesh's normals, or its colours and glow, into
// floats, since all corners share one stride. The two are decided apart.
CornerLayout CornerLayout::For(const std::vector<Vertex>& vertices) {
    CornerLayout layout;
    for (const Vertex& vertex : vertices) {
        const Vec3& n = vertex.normal;
        if (!(Within(n.x, -1, 1) && Within(n.y, -1, 1) && Within(n.z, -1, 1))) layout.packedNormal = false;
        const Color& c = vertex.color;
        if (!(Within(c.r, 0, 1) && Within(c.g, 0, 1) && Within(c.b, 0, 1) && Within(c.a, 0, 1) &&
              Within(vertex.glow, 0, 1))) {
            layout.packedShade = false;
        }
    }
    std::size_t at = sizeof(Vec3);
    layout.normal = at;
    at += layout.packedNormal ? sizeof(std::uint32_t) : sizeof(Vec3);
    layout.uv = at;
    at += sizeof(Vec2);
    layout.color = at;
    at += layout.packedShade ? 4 : sizeof(Color);
    layout.glow = at;
    at += layout.packedShade ? 1 : sizeof(float);
    // Rounds up to a multiple of four, so that the next corner's floats stay aligned: fully
    // packed, 12 + 4 + 8 + 4 + 1 = 29 bytes become 32.
    layout.stride = (at + 3) / 4 * 4;
    return layout;
}

std::vector<std::uint8_t> CornerLayout::Write(const std::vector<Vertex>& vertices) const {
    std::vector<std::uint8_t> bytes(vertices.size() * stride);
    std::uint8_t* corner = bytes.data();
    for (const Vertex& vertex : vertices) {
        Put(corner, vertex.position);
        if (packedNormal) {
            Put(corner + normal, PackedNormal(vertex.normal));
        } else {
            Put(corner + normal, vertex.normal);
        }
        Put(corner + uv, vertex.uv);
        if (packedShade) {
            const Color& c = vertex.color;
            const std::uint8_t rgba[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
            Put(corner + color, rgba);
            corner[glow] = Byte(vertex.glow);
        } else {
            Put(corner + color, vertex.color);
            Put(corner + glow, vertex.glow);
        }
        corner += stride;
    }
    return bytes;
}

void CornerLayout::Describe() const {
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    DescribeAttribute(kPosition, 3, stride, 0);
    if (packedNormal) {
        glEnableVertexAttribArray(kNormal);
        // GL accepts this packed type only with four components. Normalised, 511 reads as 1 again.
        glVertexAttribPointer(kNormal, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride, at(normal));
    } else {
        DescribeAttribute(kNormal, 3, stride, normal);
    }
    DescribeAttribute(kUv, 2, stride, uv);
    if (packedShade) {
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(color));
        glEnableVertexAttribArray(kGlow);
        glVertexAttribPointer(kGlow, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(glow));
    } else {
        DescribeAttribute(kColor, 4, stride, color);
        DescribeAttribute(kGlow, 1, stride, glow);
    }
}

void GpuMesh::Upload(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    slots.clear();
    std::size_t joined = 0;
    for (const std::vector<std::uint32_t>& slotIndices : data.slots) {
        // Slots of 300 and 600 indices start at 0 and 300 in the joined buffer, the order in which
        // Joined writes them.
        Slot& slot = slots.emplace_back(Slot{joined, slotIndices.size()});
        for (std::uint32_t index : slotIndices) slot.bounds.Include(data.vertices[index].position);
        joined += slotIndices.size();
    }
    // 65536 corners still fit, as their highest index is 65535.
    const bool shortIndices = data.vertices.size() <= 0x10000;
    indexType = shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    const CornerLayout corners = CornerLayout::For(data.vertices);

    // Bound before the index buffer and Describe, because the vertex array records both the index
    // buffer and the attributes.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    const std::vector<std::uint8_t> vertexBytes = corners.Write(data.vertices);
    glBufferData(GL_ARRAY_BUFFER, vertexBytes.size(), vertexBytes.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    const std::vector<std::uint8_t> indexBytes =
        shortIndices ? Joined<std::uint16_t>(data) : Joined<std::uint32_t>(data);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes.size(), indexBytes.data(), GL_STATIC_DRAW);
    corners.Describe();
    mesh.Uploaded();
}

void GpuMesh::Draw(int slot) const {
    glBindVertexArray(layout);
    // The vertex array does not remember the width of its indices, hence the type kept from
    // Upload.
    DrawIndexed(slots[slot].firstIndex, slots[slot].indexCount, indexType);
}

}  // namespace gl
