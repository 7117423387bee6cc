#include "engine/render/gl/gpu_mesh.h"

#include "engine/render/gl/device.h"

namespace gl {

void DescribeAttribute(Attribute attribute, int count, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void DrawIndexed(std::size_t firstIndex, std::size_t indexCount) {
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    render::FrameStats& stats = Device::Get().stats;
    stats.triangles += static_cast<int>(indexCount / 3);
    ++stats.drawCalls;
}

void GpuMesh::Upload(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    std::vector<std::uint32_t> joined;
    slots.clear();
    for (const std::vector<std::uint32_t>& slotIndices : data.slots) {
        Slot& slot = slots.emplace_back(Slot{joined.size(), slotIndices.size()});
        for (std::uint32_t index : slotIndices) slot.bounds.Include(data.vertices[index].position);
        joined.insert(joined.end(), slotIndices.begin(), slotIndices.end());
    }

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, data.vertices.size() * sizeof(Vertex), data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, joined.size() * sizeof(std::uint32_t), joined.data(), GL_STATIC_DRAW);
    DescribeAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    DescribeAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(kColor, 4, sizeof(Vertex), offsetof(Vertex, color));
    DescribeAttribute(kGlow, 1, sizeof(Vertex), offsetof(Vertex, glow));
    mesh.Uploaded();
}

void GpuMesh::Draw(int slot) const {
    glBindVertexArray(layout);
    DrawIndexed(slots[slot].firstIndex, slots[slot].indexCount);
}

}  // namespace gl
