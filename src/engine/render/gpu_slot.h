#pragma once

#include <memory>

/// Where the renderer keeps its copy of a mesh or texture. Of no interest outside this folder.
struct GpuSlot {
    struct Resource {
        virtual ~Resource() = default;
    };

    std::unique_ptr<Resource> resource;
    bool stale = true;  ///< The CPU side has changed since the last upload.
};
