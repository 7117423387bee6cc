#include "engine/render/mesh.h"

#include <deque>
#include <stdexcept>
#include <thread>

#include "engine/base/heap.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/packed_mesh.h"

namespace {

/// Fewer corners than this are not worth the tables of a packed copy.
constexpr std::size_t kFewestPacked = 64;
/// Frames drawn before a mesh that no camera has drawn packs its copy.
constexpr long kIdleFrames = 60;
/// Corners packed a frame at most, about a millisecond's work.
constexpr std::size_t kCornersPackedAFrame = 20000;
/// Entries waiting, at the least, before those whose mesh has gone are cleared out.
constexpr std::size_t kMostIdle = 4096;

/// Static initialisation runs on it. A worker building a city may still read the meshes it makes, so only the main
/// thread's are packed behind their backs.
const std::thread::id mainThread = std::this_thread::get_id();

/// Meshes made on the main thread, oldest first, with the frame they were made in.
struct Idle {
    std::weak_ptr<const Mesh> mesh;
    long madeIn = 0;
};
std::deque<Idle> idle;
std::size_t pruneAt = kMostIdle;
long framesDrawn = 0;

std::size_t BytesOf(const MeshData& data) {
    std::size_t bytes = data.vertices.capacity() * sizeof(Vertex);
    for (const auto& slot : data.slots) bytes += slot.capacity() * sizeof(std::uint32_t);
    return bytes;
}

MeshPtr Shape(void (*draw)(MeshBuilder&)) {
    MeshBuilder builder;
    draw(builder);
    return builder.Build();
}

}  // namespace

int MeshData::TriangleCount() const {
    std::size_t indices = 0;
    for (const auto& slot : slots) indices += slot.size();
    return static_cast<int>(indices / 3);
}

MeshPtr Mesh::Create(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(data));
    if (mesh->data.vertices.size() >= kFewestPacked && std::this_thread::get_id() == mainThread) {
        // Without drawn frames nothing leaves the queue, and each entry keeps the room of its gone mesh.
        if (idle.size() >= pruneAt) {
            std::erase_if(idle, [](const Idle& entry) { return entry.mesh.expired(); });
            pruneAt = std::max(kMostIdle, 2 * idle.size());
        }
        idle.push_back({mesh, framesDrawn});
    }
    return mesh;
}

void Mesh::PackIdleCopies() {
    ++framesDrawn;
    std::size_t budget = kCornersPackedAFrame;
    while (!idle.empty() && idle.front().madeIn + kIdleFrames <= framesDrawn && budget > 0) {
        const std::shared_ptr<const Mesh> mesh = idle.front().mesh.lock();
        idle.pop_front();
        // One that has been drawn packed itself then, or has changed and stays as it is.
        if (!mesh || mesh->gpu.resource || mesh->packed || mesh->dropsCpuCopy || mesh->changes > 1) continue;
        budget -= std::min(budget, mesh->data.vertices.size());
        mesh->Pack();
    }
}

Mesh::~Mesh() = default;

MeshPtr Mesh::Quad() {
    static const MeshPtr quad = Shape([](MeshBuilder& mesh) {
        mesh.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    });
    return quad;
}

MeshPtr Mesh::Cube() {
    static const MeshPtr cube = Shape([](MeshBuilder& mesh) { mesh.Box(Vec3(0), Vec3(1)); });
    return cube;
}

MeshPtr Mesh::Sphere() {
    static const MeshPtr sphere = Shape([](MeshBuilder& mesh) { mesh.Sphere(Vec3(0), Vec3(0.5f), 20, 12); });
    return sphere;
}

void Mesh::SetData(MeshData newData) {
    for (const auto& slot : newData.slots) {
        if (!slot.empty() && std::ranges::max(slot) >= newData.vertices.size()) {
            throw std::out_of_range("a mesh's triangle names a vertex that it does not have");
        }
    }
    data = std::move(newData);
    packed.reset();
    ++changes;
    bounds = {};
    for (const Vertex& vertex : data.vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    gpu.stale = true;
}

void Mesh::DropCpuCopyOnUpload() {
    dropsCpuCopy = true;
    if (packed) return;
    std::optional<PackedMesh> made = PackedMesh::Pack(data);
    if (!made) return;
    packed = std::make_unique<PackedMesh>(std::move(*made));
    data = {};
}

void Mesh::Unpack() const {
    data = packed->Unpacked();
    heap::Freed(packed->Bytes());
    packed.reset();
}

void Mesh::Uploaded() const {
    if (dropsCpuCopy) {
        heap::Freed(BytesOf(data));
        data = {};
        return;
    }
    if (!packed && changes == 1) Pack();
}

void Mesh::Pack() const {
    if (data.vertices.size() < kFewestPacked) return;
    std::optional<PackedMesh> made = PackedMesh::Pack(data);
    if (!made) return;
    packed = std::make_unique<PackedMesh>(std::move(*made));
    heap::Freed(BytesOf(data));
    data = {};
}
