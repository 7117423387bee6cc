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
