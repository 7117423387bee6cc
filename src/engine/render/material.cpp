/*
 * Makes materials from a few presets. The public factories go through Make, which sets shader,
 * blend, colour and texture; the glossy ones add reflection values from a table, and the billboard
 * and blob shadow then adjust how they are drawn.
 */
#include "engine/render/material.h"

namespace {

struct Gloss {
    float reflection;
    float rimPower;
    float specular;
    float coat;
    float metal;
};

/// By Finish.
constexpr Gloss kFinishes[] = {
    {0.10f, 3.0f, 0.9f, 0.90f, 0.0f},
    {0.34f, 2.5f, 1.0f, 0.65f, 0.8f},
    {0.88f, 2.0f, 1.2f, 1.00f, 1.0f},
    {0.02f, 5.0f, 0.12f, 0.10f, 0.3f},
};
// Stands apart from the table above, which is indexed by Finish and must keep the order of that
// enum.
constexpr Gloss kGlass{0.16f, 2.5f, 1.0f, 1.0f, 0.0f};

MaterialPtr Make(Shader shader, Color color, TexturePtr texture, Blend blend) {
    auto material = std::make_shared<Material>();
    material->shader = shader;
    material->blend = blend;
    material->SetColor("_Color", color);
    // Without a texture "_MainTex" stays unset.
    if (texture) material->SetTexture("_MainTex", std::move(texture));
    return material;
}

MaterialPtr MakeGlossy(Color color, const Gloss& gloss, Blend blend) {
    MaterialPtr material = Make(Shader::Glossy, color, nullptr, blend);
    material->SetFloat("_refl", gloss.reflection);
    material->SetFloat("_refpow", gloss.rimPower);
    material->SetFloat("_spec", gloss.specular);
    material->SetFloat("_Coat", gloss.coat);
    material->SetFloat("_Metal", gloss.metal);
    return material;
}

/// Dark over the middle, so that it suits a car's oblong as well as a figure's feet.
TexturePtr BlobTexture() {
    // Generated on first use and then shared by all blob shadows.
    static const TexturePtr blob = Texture::Generate(64, 64, [](Vec2 uv) {
        // Zero within 0.24 of the middle on both axes, then the distance from that square. At uv
        // (0.9, 0.5) it is 0.16, which leaves an alpha of about 0.3; at 0.99 it reaches 0.25 and
        // the patch has faded out before the border.
        const float outside = glm::length(glm::max(glm::abs(uv - 0.5f) - 0.24f, 0.f));
        return kWhite.WithAlpha(1 - glm::smoothstep(0.f, 0.25f, outside));
    });
    return blob;
}

}  // namespace

MaterialPtr Material::Lit(Color color, TexturePtr texture) {
    return Make(Shader::Lit, color, std::move(texture), Blend::Opaque);
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture, Blend blend) {
    return Make(Shader::Unlit, color, std::move(texture), blend);
}

MaterialPtr Material::Paint(Color color, Finish finish) {
    return MakeGlossy(color, kFinishes[static_cast<int>(finish)], Blend::Opaque);
}

MaterialPtr Material::Glass(Color color) {
    // An opaque colour avoids blending, and with it the sorting from far to near.
    return MakeGlossy(color, kGlass, color.a < 1 ? Blend::Alpha : Blend::Opaque);
}

MaterialPtr Material::Billboard(Color color, Blend blend, TexturePtr texture) {
    MaterialPtr material = Make(Shader::Billboard, color, texture ? texture : Texture::SoftDot(), blend);
    material->doubleSided = true;
    return material;
}

MaterialPtr Material::BlobShadow(float darkness) {
    MaterialPtr material = Unlit({0.01f, 0.02f, 0.05f, darkness}, BlobTexture(), Blend::Alpha);
    material->doubleSided = true;
    // The bias lifts the patch over the ground in its plane, and the negative order draws it
    // before blended surfaces of order 0.
    material->depthBias = 3;
    material->order = -1;
    return material;
}
