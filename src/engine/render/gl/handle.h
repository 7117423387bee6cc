#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/gpu_slot.h"

namespace gl {

/// Counts contexts. Meshes and textures may outlive theirs, and then hold names that mean nothing.
inline int generation = 0;

/// Owns the name of one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &name); }
    Handle(const Handle&) = delete;
    ~Handle() {
        if (madeIn == generation) Delete(1, &name);
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
    int madeIn = generation;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Image = Handle<glGenTextures, glDeleteTextures>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The GPU's copy of something, valid in the context that it was made in.
struct Resident : GpuSlot::Resource {
    int madeIn = generation;
};

/// The copy that a slot holds, made or brought up to date by `T::Upload(source)` when needed.
template <class T, class Source>
T& Resolve(const Source& source) {
    GpuSlot& slot = source.gpu;
    if (!slot.resource || static_cast<T&>(*slot.resource).madeIn != generation) {
        slot.resource = std::make_unique<T>();
        slot.stale = true;
    }
    T& copy = static_cast<T&>(*slot.resource);
    if (std::exchange(slot.stale, false)) copy.Upload(source);
    return copy;
}

}  // namespace gl
