#include "engine/render/packed_mesh.h"

#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

constexpr std::size_t kMostCorners = std::size_t(std::numeric_limits<std::uint16_t>::max()) + 1;

/// The distinct values of one attribute, told apart by their bits so that unpacking gives back exactly what was
/// packed, negative zeros included.
template <class Value>
class Table {
public:
    explicit Table(std::vector<Value>& values) : values(values) {}

    std::uint16_t IndexOf(const Value& value) {
        Bits bits;
        std::memcpy(bits.data(), &value, sizeof(Value));
        const auto [entry, isNew] = indices.try_emplace(bits, static_cast<std::uint16_t>(values.size()));
        if (isNew) values.push_back(value);
        return entry->second;
    }

private:
    static_assert(sizeof(Value) % sizeof(std::uint32_t) == 0);
    using Bits = std::array<std::uint32_t, sizeof(Value) / sizeof(std::uint32_t)>;

    struct Hash {
        std::size_t operator()(const Bits& bits) const {
            std::size_t hash = 14695981039346656037ull;
            for (std::uint32_t word : bits) hash = (hash ^ word) * 1099511628211ull;
            return hash;
        }
    };

    std::vector<Value>& values;
    std::unordered_map<Bits, std::uint16_t, Hash> indices;
};

template <class Value>
std::size_t BytesOf(const std::vector<Value>& values) {
    return values.capacity() * sizeof(Value);
}

}  // namespace

std::optional<PackedMesh> PackedMesh::Pack(const MeshData& data) {
    if (data.vertices.size() > kMostCorners) return std::nullopt;
    PackedMesh packed;
    packed.positions.reserve(data.vertices.size());
    packed.corners.reserve(data.vertices.size());
    Table<Vec3> normals(packed.normals);
    Table<Vec2> uvs(packed.uvs);
    Table<Shade> shades(packed.shades);
    for (const Vertex& vertex : data.vertices) {
        packed.positions.push_back(vertex.position);
        packed.corners.push_back(
            {normals.IndexOf(vertex.normal), uvs.IndexOf(vertex.uv), shades.IndexOf({vertex.color, vertex.glow})});
    }
    packed.normals.shrink_to_fit();
    packed.uvs.shrink_to_fit();
    packed.shades.shrink_to_fit();
    packed.slots.reserve(data.slots.size());
    for (const std::vector<std::uint32_t>& slot : data.slots) packed.slots.emplace_back(slot.begin(), slot.end());
    return packed;
}

MeshData PackedMesh::Unpacked() const {
    MeshData data;
    data.vertices.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto [normal, uv, shade] = corners[i];
        data.vertices.push_back({.position = positions[i],
                                 .normal = normals[normal],
                                 .uv = uvs[uv],
                                 .color = shades[shade].color,
                                 .glow = shades[shade].glow});
    }
    data.slots.reserve(slots.size());
    for (const std::vector<std::uint16_t>& slot : slots) data.slots.emplace_back(slot.begin(), slot.end());
    return data;
}

std::size_t PackedMesh::Bytes() const {
    std::size_t bytes = BytesOf(positions) + BytesOf(corners) + BytesOf(normals) + BytesOf(uvs) + BytesOf(shades);
    for (const auto& slot : slots) bytes += BytesOf(slot);
    return bytes;
}
