#pragma once

#include <map>

#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace gl {

/// What all passes share within one GL context: programs, samplers and the frame's statistics.
class Device {
public:
    struct Sampling {
        GLenum minFilter = GL_LINEAR;
        bool repeat = false;
        int anisotropy = 1;

        auto operator<=>(const Sampling&) const = default;
    };

    /// Made at first use.
    static Device& Get();
    /// Frees the device and disowns every GL name handed out so far.
    static void Close();

    render::FrameStats stats;

    /// Compiles it at first use.
    Program& Find(std::string_view name, unsigned features);
    /// Null until it has been compiled.
    const Program* FindLinked(std::string_view name, unsigned features) const;
    /// Compiles it at first use, and makes it current.
    Program& Use(std::string_view name, unsigned features);
    int ProgramCount() const { return static_cast<int>(programs.size()); }
    /// Deletes every program but those of the 2D layer; the next use links them again.
    void ForgetWorldPrograms();
    void Bind(int unit, const Texture& texture, Sampling sampling);
    /// Filters as the quality level asks.
    void BindForWorld(int unit, const Texture& texture);

private:
    Device();
    GLuint SamplerFor(Sampling sampling);

    std::map<std::pair<unsigned, std::string>, Program> programs;
    std::map<Sampling, Sampler> samplers;
    float maxAnisotropy = 1;
};

void Switch(GLenum capability, bool on);
void SetBlend(Blend blend);

}  // namespace gl
