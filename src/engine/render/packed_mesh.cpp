/*
 * Packing runs each corner's normal, uv and colour with glow through a hash table of its own,
 * which stores a value the first time it is seen and returns the 16-bit index it got; positions
 * are copied straight across. The tables append directly into the packed mesh's vectors and are
 * gone once Pack returns. Unpacking follows the indices back, so corners and triangles come out in
 * their old order.
 */
#include "engine/render/packed_mesh.h"

#include <cstring>
#include <limits>

namespace {

// 65536, as the indices 0 to 65535 all name a corner. No table can hold more values than the mesh
// has corners, so this limit keeps the attribute indices within 16 bits too.
constexpr std::size_t kMostCorners = std::size_t(std::numeric_limits<std::uint16_t>::max()) + 1;

/// The distinct values of one attribute, told apart by their bits so that unpacking gives back exactly what was
/// packed, negative zeros included. Open addressing in one flat list: a mesh has thousands of corners, and a table
/// that allocated for each new value would spend more on that than on the rest of the packing.
template <class Value>
class Table {
public:
    explicit Table(std::vector<Value>& values) : values(values), buckets(kFirstBuckets, kEmpty) {}

    // Probes from the hashed bucket onwards, wrapping at the end, until it meets the value or an
    // empty bucket. The mask stands for a modulo only while the bucket count is a power of two.
    std::uint16_t IndexOf(const Value& value) {
        const Bits bits = BitsOf(value);
        std::size_t bucket = HashOf(bits) & (buckets.size() - 1);
        while (buckets[bucket] != kEmpty) {
            if (BitsOf(values[buckets[bucket]]) == bits) return static_cast<std::uint16_t>(buckets[bucket]);
            bucket = (bucket + 1) & (buckets.size() - 1);
        }
        const auto index = static_cast<std::uint16_t>(values.size());
        values.push_back(value);
        buckets[bucket] = index;
        // Keeps at least half the buckets empty, so that every probe ends: the 33rd value makes 66
        // > 64 and doubles the table to 128.
        if (2 * values.size() > buckets.size()) Grow();
        return index;
    }

private:
    static_assert(sizeof(Value) % sizeof(std::uint32_t) == 0);
    using Bits = std::array<std::uint32_t, sizeof(Value) / sizeof(std::uint32_t)>;
    static constexpr std::size_t kFirstBuckets = 64;  // A power of two.
    // Wider than the 16-bit indices, so that index 65535 is never taken for an empty bucket.
    static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

    static Bits BitsOf(const Value& value) {
        Bits bits;
        std::memcpy(bits.data(), &value, sizeof(Value));
        return bits;
    }

    static std::size_t HashOf(const Bits& bits) {
        std::size_t hash = 14695981039346656037ull;
        for (std::uint32_t word : bits) hash = (hash ^ word) * 1099511628211ull;
        // Folds high bits into the low ones, which alone choose the bucket.
        return hash ^ (hash >> 29);
    }

    // Places every value anew, since a wider mask moves them. They are known to be distinct, so it
    // looks only for empty buckets.
    void Grow() {
        buckets.assign(2 * buckets.size(), kEmpty);
        for (std::uint32_t index = 0; index < values.size(); ++index) {
            std::size_t bucket = HashOf(BitsOf(values[index])) & (buckets.size() - 1);
            while (buckets[bucket] != kEmpty) bucket = (bucket + 1) & (buckets.size() - 1);
            buckets[bucket] = index;
        }
    }

    std::vector<Value>& values;
    std::vector<std::uint32_t> buckets;  ///< Indices into `values`.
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
    // The tables grew these vectors with room to spare, which Bytes would count as well.
    packed.normals.shrink_to_fit();
    packed.uvs.shrink_to_fit();
    packed.shades.shrink_to_fit();
    packed.slots.reserve(data.slots.size());
    // Narrows each index to 16 bits, which is exact as long as it names one of the mesh's corners.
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
