#include "engine/base/heap.h"

#include <atomic>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace heap {
namespace {

/// Since the pages were last given back. A mesh may be unpacked on the thread that builds it.
std::atomic<std::size_t> freed = 0;
std::atomic<bool> unloaded = false;

#ifdef __GLIBC__
/// Blocks of a quarter of a megabyte or more (decoded pictures, meshes on their way to the GPU, the software
/// renderer's buffers) come from the system and go back to it as they are freed. Left to itself the allocator raises
/// that bound to the largest block freed so far and keeps such blocks in the heap, where they leave holes: 13 to 24 MB
/// of a lesson at dusk. Threads other than the main one share a second arena, so that a worker's freed pages do not lie
/// idle in an arena of its own.
[[maybe_unused]] const bool tuned = [] {
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_ARENA_MAX, 2);
    return true;
}();
#endif

}  // namespace

void Freed(std::size_t bytes) {
    freed += bytes;
}

void SceneUnloaded() {
    unloaded = true;
}

void GiveBack() {
    // Trimming walks the whole heap: worth it only after a load or a large release.
    constexpr std::size_t kWorthReturning = 4 << 20;
    if (freed < kWorthReturning && !unloaded) return;
    freed = 0;
    unloaded = false;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace heap
