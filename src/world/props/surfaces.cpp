/*
 * Holds the scenery's shared materials and the brush helpers that geometry is built with. Use
 * writes a surface's number into the mesh builder as its slot, and that number later picks the
 * material from the list, so list and enum must keep the same order. The brush is state in the
 * builder: it applies to the shapes added after it, until it is set again.
 */
#include "world/props/surfaces.h"

#include <string>

namespace props {
namespace {

/// The town's pictures are flat colours and soft shades, which lose nothing in the GPU's compact formats.
TexturePtr Picture(const std::string& name) {
    const TexturePtr texture = Texture::Load("town/" + name);
    // A picture that fails to load gives null, and the material is then made without it.
    if (texture) texture->compact = true;
    return texture;
}

MaterialPtr Textured(const std::string& picture, Blend blend = Blend::Opaque) {
    MaterialPtr material = Material::Lit(kWhite, Picture(picture));
    material->name = picture;
    material->blend = blend;
    return material;
}

MaterialPtr Facade(const std::string& style) {
    MaterialPtr material = Textured("facade_" + style);
    material->SetTexture("_NightTex", Picture("facade_" + style + "_night"));
    return material;
}

// Draws markings in front of the road they lie on, which would otherwise flicker through at equal
// depth. It changes the material it is given, so pass a fresh one.
MaterialPtr OnTheGround(MaterialPtr material) {
    material->depthBias = 1;
    return material;
}

MaterialPtr Asphalt() {
    MaterialPtr material = Textured("asphalt");
    material->getsWet = true;
    return material;
}

MaterialPtr Water() {
    MaterialPtr material = Material::Glass(kWhite);
    material->SetTexture("_MainTex", Picture("water"));
    material->SetFloat("_refl", 0.05f);
    material->SetFloat("_refpow", 9);
    return material;
}

MaterialPtr Frond() {
    MaterialPtr material = Textured("frond", Blend::Cutout);
    material->doubleSided = true;
    return material;
}

}  // namespace

const std::vector<MaterialPtr>& SurfaceMaterials() {
    static const std::vector<MaterialPtr> materials{
        Material::Lit(),
        Asphalt(),
        Textured("paving"),
        Textured("track"),
        Textured("ground"),
        Water(),
        OnTheGround(Material::Lit()),
        OnTheGround(Textured("road_words", Blend::Cutout)),
        OnTheGround(Material::Unlit(kWhite, nullptr, Blend::Alpha)),
        Textured("leaves"),
        Frond(),
        Textured("roof_tiles"),
        Textured("ribbed"),
        Textured("shops"),
        Textured("boards"),
        Facade("glass"),
        Facade("office"),
        Facade("stone"),
        Facade("brick"),
        Facade("stucco"),
        Facade("hotel"),
        Facade("siding"),
        Facade("warehouse"),
    };
    return materials;
}

// Resets the glow and the texture area too, so nothing leaks in from the shape before. Set a glow
// or an atlas cell after this call, not before.
void Use(MeshBuilder& mesh, Surface surface, Color color, float tileSize) {
    mesh.slot = static_cast<int>(surface);
    mesh.color = color;
    mesh.glow = 0;
    mesh.tileSize = tileSize;
    mesh.uvMin = {0, 0};
    mesh.uvMax = {1, 1};
}

void Paint(MeshBuilder& mesh, std::uint32_t rgb, float glow) {
    Use(mesh, Surface::Plain, Color::Hex(rgb));
    mesh.glow = glow;
}

void UseAtlasCell(MeshBuilder& mesh, int cell, int columns, int rows) {
    const Vec2 size{1.f / columns, 1.f / rows};
    // Rows count from the top but v grows upwards, hence the flip. In an atlas of 4 columns and 2
    // rows, cell 5 is column 1 of the lower row, with its corner at (0.25, 0).
    const Vec2 corner = Vec2(cell % columns, rows - 1 - cell / columns) * size;
    const Vec2 margin = size * 0.01f;  // Keeps the neighbours from bleeding in.
    mesh.uvMin = corner + margin;
    mesh.uvMax = corner + size - margin;
}

void Pillar(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    const float x = size.x / 2;
    const float z = size.z / 2;
    // The corners go round so that each side faces outwards; the first pair gives the same quad as
    // Panel, facing -Z.
    const Vec3 corners[] = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
    for (int i = 0; i < 4; ++i) {
        const Vec3 left = foot + corners[i];
        const Vec3 right = foot + corners[(i + 1) % 4];
        mesh.Quad(left, left + kUp * size.y, right + kUp * size.y, right);
    }
    mesh.Ground(foot + kUp * size.y, {size.x, size.z});
}

void Panel(MeshBuilder& mesh, Vec3 foot, Vec2 size) {
    const Vec3 left = foot - kRight * (size.x / 2);
    const Vec3 right = foot + kRight * (size.x / 2);
    mesh.Quad(left, left + kUp * size.y, right + kUp * size.y, right);
}

void Strut(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius) {
    mesh.Cylinder(from, to, radius, radius, 4, false);
}

}  // namespace props
