#pragma once

#include <cstddef>

/// The C heap over a long run. A level builds and frees large blocks (decoded pictures, meshes waiting for the GPU,
/// the software renderer's compiler scratch), and left alone the allocator keeps the freed pages for ever.
namespace heap {

/// Notes that `bytes` were freed in large blocks; `GiveBack` returns their pages once there are enough to matter.
void Freed(std::size_t bytes);
/// Notes that a scene was unloaded, which frees many small blocks; the next `GiveBack` returns their pages.
void SceneUnloaded();
/// Between frames: returns the pages of what was freed since the last time, if worth it.
void GiveBack();

}  // namespace heap
