/*
 * Supplies the materials that a car's meshes refer to by slot number, and reduces inks for far
 * cars. The list must keep the order of Slot, since Sculpt::With uses the enum's value as the
 * index.
 */
#include "world/cars/shape/ink.h"

namespace coach {
namespace {

MaterialPtr Named(std::string name, MaterialPtr material) {
    material->name = std::move(name);
    return material;
}

MaterialPtr ClearGlass() {
    MaterialPtr glass = Material::Glass(Color::Hex(0x4f7590, 0.45f));
    glass->doubleSided = true;
    return glass;
}

}  // namespace

std::vector<MaterialPtr> Materials(Color paint) {
    // Built on the first call and handed out again afterwards, so a change to one of these shows
    // on every car; the paint is new each time.
    static const std::vector<MaterialPtr> shared = {
        Named("Gloss", Material::Paint(kWhite)),     Named("Matte", Material::Lit()),
        Named("Glass", Material::Glass(kGlassTint)), Named("Metal", Material::Paint(kWhite, Finish::Chrome)),
        Named("ClearGlass", ClearGlass()),           Named("Glow", Material::Unlit()),
    };
    std::vector<MaterialPtr> materials{Named("Paint", Material::Paint(paint))};
    materials.insert(materials.end(), shared.begin(), shared.end());
    return materials;
}

Ink Simplified(Ink ink) {
    switch (ink.slot) {
        case Slot::Glass:
        // The gloss material is plain white, so the glass tint has to go into the colour.
        case Slot::ClearGlass: return Gloss(kGlassTint * ink.color);
        case Slot::Metal:
        case Slot::Glow: return Matte(ink.color);
        default: return ink;
    }
}

}  // namespace coach
