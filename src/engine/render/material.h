#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/properties.h"

/// How a surface is shaded. Every shader multiplies "_Color", "_MainTex" (tiled by "_MainTex_ST") and the vertex
/// colour.
enum class Shader {
    /// Matte, sunlit and shadowed: the cheapest lit surface, for the town. Adds "_Emission" (a colour) at all times,
    /// and at night the vertices' glow and "_NightTex" (lit windows, on the coordinates of "_MainTex").
    Lit,
    /// Lit, with a highlight and the sky's reflection: paint, glass, chrome, water. Reads "_refl" (0..1, reflection
    /// seen head-on), "_refpow" (how narrow the bright rim is), "_spec", "_Coat" (0..1, sharpness), "_Metal" (0..1,
    /// reflections take the paint's colour), "_fColor" (the colour seen head-on, by its alpha) and "_Emission".
    /// Body wraps ("_BodyWrap", "_BodyWrapTop") and decals ("_DecalTexture", "_Decal2Texture", ...) are projected from
    /// the side and the top of the mesh's own space, one texture across 5 m.
    Glossy,
    Unlit,
    /// Unlit quads turned to the camera. Each vertex is the quad's centre, with its offset in metres in normal.xy.
    Billboard,
};

enum class Blend {
    Opaque,
    Cutout,  ///< Opaque where alpha is above a half.
    Alpha,
    Additive,
};

enum class Finish { Glossy, Metallic, Chrome, Matte };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with its values. Share one between all surfaces that look alike.
class Material : public Properties {
public:
    static MaterialPtr Lit(Color color = {1, 1, 1, 1}, TexturePtr texture = nullptr);
    static MaterialPtr Unlit(Color color = {1, 1, 1, 1}, TexturePtr texture = nullptr, Blend blend = Blend::Opaque);
    static MaterialPtr Paint(Color color, Finish finish = Finish::Glossy);
    /// Mirrors the sky; see-through when the colour's alpha is below 1.
    static MaterialPtr Glass(Color color = {0.05f, 0.08f, 0.12f, 1});
    /// For halo meshes and particles; a soft dot unless a texture is given.
    static MaterialPtr Billboard(Color color = {1, 1, 1, 1}, Blend blend = Blend::Additive,
                                 TexturePtr texture = nullptr);
    /// A soft dark patch for a quad under a car or a figure.
    static MaterialPtr BlobShadow(float darkness = 0.55f);

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    std::string name;
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    bool depthTest = true;
    bool fog = true;
    bool nightOnly = false;  ///< Blended surfaces: fades in with the night and is not drawn by day.
    bool getsWet = false;    ///< Lit surfaces: darkens and mirrors the sky in rain.
    int depthBias = 0;       ///< 1, 2, ...: wins over surfaces in the same plane, as markings over asphalt.
    int order = 0;           ///< Blended surfaces are drawn by rising order, then from far to near.

    /// Counts materials in the order they are made, a copy too: draws can be grouped by material in the same order
    /// every run.
    std::uint32_t Serial() const { return serial.value; }

private:
    struct Counted {
        std::uint32_t value = Next();
        Counted() = default;
        Counted(const Counted&) : value(Next()) {}
        Counted& operator=(const Counted&) { return *this; }
        static std::uint32_t Next() {
            static std::uint32_t made = 0;
            return ++made;
        }
    };
    Counted serial;
};
