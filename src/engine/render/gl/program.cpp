/*
 * Builds a GL program from shader files for one set of feature bits, then feeds its uniforms
 * before draws. Construction assembles the source text, compiles and links it, and lists the
 * active uniforms whose names start with "_", each with a location, a texture unit and a fallback
 * value. SetProperties and TextureKinds both walk that list and resolve values through ValueOf, so
 * the kinds reported match the textures that would be bound. The setters write to whichever
 * program is in use, so Use has to come before them.
 */
#include "engine/render/gl/program.h"

#include <bit>
#include <sstream>
#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/render/gl/device.h"
#include "engine/storage/assets.h"

namespace gl {
namespace {

/// In the order of Feature's bits.
constexpr const char* kDefines[] = {
    "TEXTURE",     "CUTOUT",       "LIT",   "GLOSSY",        "DECALS",    "BILLBOARD",         "SHADOW",
    "SHADOW_BLUR", "CLOUD_SHADOW", "LAMPS", "NIGHT_TEXTURE", "HEADLIGHT", "HEADLIGHT_TEXTURE", "WET",
    "SNOW",        "STARS",        "GREY",  "FADES",         "FLAKES"};

// These samplers get their units once, after linking; the passes bind the textures themselves.
constexpr std::pair<const char*, Unit> kFixedSamplers[] = {
    {"uShadowMap", kShadowUnit}, {"uLampMap", kLampUnit}, {"uClouds", kCloudUnit}};

/// A shader file with its `#include "file"` lines filled in.
std::string ReadSource(const std::string& file) {
    const std::optional<std::string> text = assets::Read("shaders/" + file);
    if (!text) throw std::runtime_error("missing shader " + file);
    constexpr std::string_view kInclude = "#include \"";
    std::istringstream lines(*text);
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        // The name is what stands between the quotes: in #include "common.glsl" the last quote is
        // at 21 and the prefix is 10 long, which leaves 11 characters. Names are relative to
        // shaders/, also inside an included file, and an indented #include is not recognised.
        if (line.starts_with(kInclude))
            line = ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        source += line + "\n";
    }
    return source;
}

std::string Preamble(unsigned features) {
    std::string text = "#version 300 es\n";
    for (std::size_t bit = 0; bit < std::size(kDefines); ++bit) {
        if (features >> bit & 1) text += Format("#define {0}\n", kDefines[bit]);
    }
    return text + ReadSource("common.glsl");
}

/// Returns the stage's shader, which goes once the program lets go of it.
GLuint AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[2048] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(Format("a shader does not compile: {0}", std::string(message)));
    return shader;
}

/// What a uniform holds when nobody has set it.
Properties::Value Fallback(std::string_view name, GLenum type) {
    // The type held here also decides which values a property may supply, see CanStandFor. Plain
    // floats get a Vec4 too, of which only x is read.
    if (type == GL_FLOAT_MAT4) return Mat4(1);
    if (type == GL_SAMPLER_2D) return name == "_MainTex" ? Texture::White() : Texture::FromPixels(1, 1, {0, 0, 0, 0});
    if (name.ends_with("_ST")) return Vec4(1, 1, 0, 0);
    if (name == "_Color" || (name.starts_with("_Decal") && name.ends_with("C"))) return Vec4(1);
    if (name == "_BodywrapFade") return Vec4(0.6f);
    return Vec4(0);
}

// A value of another type, or an empty texture pointer, counts as not set. This is what lets
// SetProperties call std::get and dereference textures without checking again.
bool CanStandFor(const Properties::Value* value, const Properties::Value& fallback) {
    if (!value || value->index() != fallback.index()) return false;
    const TexturePtr* texture = std::get_if<TexturePtr>(value);
    return !texture || *texture;
}

/// Tells textures apart as software GL does when it builds a shader.
std::uint64_t KindOf(const Texture& texture) {
    const auto isPowerOfTwo = [](int size) { return std::has_single_bit(static_cast<unsigned>(size)); };
    // Each trait has a bit of its own above the format: a 256 by 100 texture with mipmaps and
    // repeat adds 4 + 8 + 16 = 28.
    return static_cast<unsigned>(texture.PixelFormat()) | (texture.mipmaps ? 4u : 0u) | (texture.repeat ? 8u : 0u) |
           (isPowerOfTwo(texture.Width()) ? 16u : 0u) | (isPowerOfTwo(texture.Height()) ? 32u : 0u);
}

}  // namespace

Program::Program(const std::string& name, unsigned features) : program(glCreateProgram()) {
    const std::string preamble = Preamble(features);
    const GLuint stages[] = {AttachStage(program, GL_VERTEX_SHADER, preamble + ReadSource(name + ".vert")),
                             AttachStage(program, GL_FRAGMENT_SHADER, preamble + ReadSource(name + ".frag"))};
    glLinkProgram(program);
    // The linked program no longer needs its stages: detached, they free their compiled form in the driver.
    for (const GLuint stage : stages) glDetachShader(program, stage);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[2048] = "";
        glGetProgramInfoLog(program, sizeof message, nullptr, message);
        throw std::runtime_error(Format("the shader {0} does not link: {1}", name, std::string(message)));
    }
    FindUniforms();
}

Program::~Program() {
    // The name is deleted only while generation is still what it was at construction.
    if (madeIn == generation) glDeleteProgram(program);
}

void Program::FindUniforms() {
    // glUniform1i below writes to the program in use, so this has to come first.
    Use();
    modelLocation = glGetUniformLocation(program, "uModel");
    surfaceLocation = glGetUniformLocation(program, "uSurface");
    // A sampler that these features compile out has location -1, which GL ignores.
    for (const auto& [name, unit] : kFixedSamplers) glUniform1i(glGetUniformLocation(program, name), unit);

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = kFirstPropertyUnit;
    for (GLint index = 0; index < count; ++index) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
        if (name[0] != '_') continue;
        const GLint location = glGetUniformLocation(program, name);
        // The unit is stored for every type but means something only for samplers, which alone
        // advance it: the first takes kFirstPropertyUnit, 3, and the second 4.
        uniforms.push_back({Properties::IdOf(name), location, type, nextUnit, Fallback(name, type)});
        if (type == GL_SAMPLER_2D) glUniform1i(location, nextUnit++);
    }
}

void Program::SetModel(const Mat4& matrix) const {
    glUniformMatrix4fv(modelLocation, 1, GL_FALSE, &matrix[0][0]);
}

void Program::SetSurface(Vec4 values) const {
    glUniform4fv(surfaceLocation, 1, &values.x);
}

// The first usable value wins: overrides, then material, then globals. The reference points into
// one of those or into the uniform itself, so it is for immediate use.
const Properties::Value& Program::ValueOf(const Uniform& uniform, const Properties& material,
                                          const Properties* overrides) {
    const Properties* sources[] = {overrides, &material, &render::Globals()};
    for (const Properties* source : sources) {
        const Properties::Value* held = source ? source->Find(uniform.id) : nullptr;
        if (CanStandFor(held, uniform.fallback)) return *held;
    }
    return uniform.fallback;
}

void Program::SetProperties(const Properties& material, const Properties* overrides) {
    for (const Uniform& uniform : uniforms) {
        const Properties::Value* value = &ValueOf(uniform, material, overrides);
        switch (uniform.type) {
            // Single numbers are kept as a Vec4 with the number in x.
            case GL_FLOAT: glUniform1f(uniform.location, std::get<Vec4>(*value).x); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &std::get<Vec4>(*value).x); break;
            case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &std::get<Mat4>(*value)[0][0]); break;
            case GL_SAMPLER_2D: Device::Get().BindForWorld(uniform.unit, *std::get<TexturePtr>(*value)); break;
        }
    }
}

std::uint64_t Program::TextureKinds(const Properties& material, const Properties* overrides) const {
    std::uint64_t kinds = 0xcbf29ce484222325;
    for (const Uniform& uniform : uniforms) {
        if (uniform.type != GL_SAMPLER_2D) continue;
        // Multiplying after each step makes the result depend on which sampler holds which kind,
        // not just on the kinds present.
        kinds = (kinds ^ KindOf(*std::get<TexturePtr>(ValueOf(uniform, material, overrides)))) * 0x100000001b3;
    }
    return kinds;
}

}  // namespace gl
