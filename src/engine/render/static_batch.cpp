/*
 * Gathers placed pieces into square cells on the x-z plane and turns each cell into one mesh. Add
 * bakes placement and tint into copied vertices, picks the cell by the centre of the placed bounds
 * and appends to its vertices and per-material index slots. Build moves those lists into meshes
 * and clears the map, so later pieces start new cells.
 */
#include "engine/render/static_batch.h"

namespace {

std::size_t SlotFor(std::vector<MaterialPtr>& materials, const MaterialPtr& material) {
    const std::size_t slot = std::ranges::find(materials, material) - materials.begin();
    if (slot == materials.size()) materials.push_back(material);
    return slot;
}

}  // namespace

void StaticBatch::Add(const MeshData& piece, const std::vector<MaterialPtr>& materials, const Mat4& placement,
                      Color tint) {
    MeshBuilder placer;
    placer.transform = placement;
    placer.color = tint;
    placer.Append(piece);
    const MeshData& placed = placer.Data();
    if (placed.vertices.empty()) return;

    Bounds bounds;
    for (const Vertex& vertex : placed.vertices) bounds.Include(vertex.position);
    // Floor, not a plain cast: with cells of 64, a centre at x = -10 falls in square -1, where
    // truncation would join it to square 0.
    const glm::ivec3 square(glm::floor(bounds.Centre() / cellSize));
    Cell& cell = cells[{square.x, square.z}];

    // Taken before the insert, since the piece's indices count from its own first vertex: in a
    // cell of 100 vertices, index 3 becomes 103.
    const auto first = static_cast<std::uint32_t>(cell.data.vertices.size());
    cell.data.vertices.insert(cell.data.vertices.end(), placed.vertices.begin(), placed.vertices.end());
    for (std::size_t slot = 0; slot < placed.slots.size(); ++slot) {
        if (placed.slots[slot].empty()) continue;
        const MaterialPtr& material = materials.at(slot);
        const std::size_t merged = SlotFor(cell.materials, material);
        // Keeps one index list for each material, in the same order.
        cell.data.slots.resize(cell.materials.size());
        const bool keepsNormals = material && material->shader == Shader::Billboard;
        for (std::uint32_t index : placed.slots[slot]) {
            cell.data.slots[merged].push_back(first + index);
            // A billboard's normals are offsets across the view, which no placement turns.
            if (keepsNormals) cell.data.vertices[first + index].normal = piece.vertices[index].normal;
        }
    }
}

std::vector<MeshRenderer*> StaticBatch::Build(Object& parent) {
    std::vector<MeshRenderer*> renderers;
    for (auto& [square, cell] : cells) {
        Object& child = parent.AddChild(Format("Batch {0} {1}", square.first, square.second));
        renderers.push_back(&AddMesh(child, Mesh::Create(std::move(cell.data)), std::move(cell.materials)));
    }
    cells.clear();
    return renderers;
}
