#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/properties.h"

namespace gl {

/// What a shader is compiled with; each is a define of the same name in capitals.
enum Feature : unsigned {
    kTexture = 1 << 0,
    kCutout = 1 << 1,
    kLit = 1 << 2,
    kGlossy = 1 << 3,
    kDecals = 1 << 4,
    kBillboard = 1 << 5,
    kShadow = 1 << 6,
    kShadowBlur = 1 << 7,
    kCloudShadow = 1 << 8,
    kLamps = 1 << 9,
    kNightTexture = 1 << 10,
    kHeadlight = 1 << 11,
    kHeadlightTexture = 1 << 12,
    kWet = 1 << 13,
    kSnow = 1 << 14,
    kStars = 1 << 15,
    kGrey = 1 << 16,
    kFades = 1 << 17,
    kFlakes = 1 << 18,
};

/// Texture units that the passes fill themselves; a program's properties take those from kFirstPropertyUnit on.
enum Unit { kShadowUnit, kLampUnit, kCloudUnit, kFirstPropertyUnit };

/// The shaders "shaders/<name>.vert" and ".frag", compiled with one set of features.
class Program {
public:
    /// Throws with the compiler's message.
    Program(const std::string& name, unsigned features);
    Program(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(program); }
    void SetModel(const Mat4& matrix) const;
    void SetSurface(Vec4 values) const;
    /// Gives every uniform whose name starts with "_" its value: from the overrides, the material or the globals.
    void SetProperties(const Properties& material, const Properties* overrides);
    /// Tells apart the sets of textures that SetProperties would bind by what software GL builds its shaders for:
    /// their formats, sizes that are powers of two or not, mipmaps and wrapping.
    std::uint64_t TextureKinds(const Properties& material, const Properties* overrides) const;

private:
    struct Uniform {
        int id;
        GLint location;
        GLenum type;
        int unit;
        Properties::Value fallback;
    };

    void FindUniforms();
    static const Properties::Value& ValueOf(const Uniform& uniform, const Properties& material,
                                            const Properties* overrides);

    GLuint program = 0;
    int madeIn = generation;
    GLint modelLocation = -1, surfaceLocation = -1;
    std::vector<Uniform> uniforms;
};

}  // namespace gl
