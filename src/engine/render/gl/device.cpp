/*
 * Keeps programs and samplers by their settings, so that passes ask for what they need and its
 * making is paid for once. The one device is made by the first Get, which needs a current GL
 * context, and lasts until Close. Bind gives a texture unit its texture and its sampler together.
 */
#include "engine/render/gl/device.h"

#include <GLES2/gl2ext.h>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/quality.h"

namespace gl {
namespace {

std::unique_ptr<Device> device;

}  // namespace

Device::Device() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions.find("GL_EXT_texture_filter_anisotropic") != extensions.npos) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy);
    }
    // Statics that hold meshes die after the driver has cleaned up, and must not call it then.
    std::atexit([] { ++generation; });
}

Device& Device::Get() {
    if (!device) device.reset(new Device);
    return *device;
}

void Device::Close() {
    device.reset();
    ++generation;
}

Program& Device::Find(std::string_view name, unsigned features) {
    const std::pair key(features, std::string(name));
    // The program is built only if the key is new. References into the map stay valid as others
    // join, until ForgetWorldPrograms or Close.
    return programs.try_emplace(key, key.second, features).first->second;
}

const Program* Device::FindLinked(std::string_view name, unsigned features) const {
    const auto found = programs.find(std::pair(features, std::string(name)));
    return found == programs.end() ? nullptr : &found->second;
}

Program& Device::Use(std::string_view name, unsigned features) {
    Program& program = Find(name, features);
    program.Use();
    return program;
}

void Device::ForgetWorldPrograms() {
    std::erase_if(programs, [](const auto& entry) { return entry.first.second != "flat"; });
}

GLuint Device::SamplerFor(Sampling sampling) {
    const auto [entry, isNew] = samplers.try_emplace(sampling);
    const GLuint sampler = entry->second;
    // Parameters stay with a sampler, so they are set just once.
    if (!isNew) return sampler;
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sampling.minFilter);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(sampler, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // Capped at what the driver offers; without the extension that is 1, and the parameter,
    // unknown there, is not set.
    const float anisotropy = std::min<float>(sampling.anisotropy, maxAnisotropy);
    if (anisotropy > 1) glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    return sampler;
}

void Device::Bind(int unit, const Texture& texture, Sampling sampling) {
    const GLuint image = Resolve<GpuTexture>(texture).image;
    // A mipmap filter on a texture without mipmaps would make it incomplete and read as black, so
    // only the wrapping is kept.
    if (!texture.mipmaps) sampling = {.repeat = sampling.repeat};
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, image);
    glBindSampler(unit, SamplerFor(sampling));
}

void Device::BindForWorld(int unit, const Texture& texture) {
    const int anisotropy = render::CurrentQuality().anisotropy;
    const GLenum filter = anisotropy > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    Bind(unit, texture, {filter, texture.repeat, anisotropy});
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend == Blend::Alpha || blend == Blend::Additive);
    // Colours are taken as already multiplied by their alpha, hence GL_ONE. Additive adds colour
    // and leaves the alpha below alone.
    if (blend == Blend::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (blend == Blend::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
}

}  // namespace gl
