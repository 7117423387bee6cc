#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/texture.h"

/// Named values for shaders. A shader's uniform takes the value of the same name from the renderer's slot overrides,
/// else from the material, else from the globals.
class Properties {
public:
    using Value = std::variant<Vec4, TexturePtr, Mat4>;

    /// The number that stands for a name throughout the run.
    static int IdOf(std::string_view name);

    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, Vec4(value.r, value.g, value.b, value.a)); }
    void SetVector(std::string_view name, Vec4 value) { Set(IdOf(name), value); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(IdOf(name), value); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(IdOf(name), std::move(value)); }
    /// Scale and offset are the halves of the vector `name` + "_ST".
    void SetTextureScale(std::string_view name, Vec2 scale);
    void SetTextureOffset(std::string_view name, Vec2 offset);

    /// What was never set reads as zero or none; a texture scale as (1, 1).
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;
    Vec2 GetTextureScale(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view name) const;

    bool Has(std::string_view name) const { return Find(IdOf(name)) != nullptr; }
    const Value* Find(int id) const;
    void Set(int id, Value value);
    void Clear() { values.clear(); }

private:
    Vec4 Tiling(std::string_view textureName) const;

    std::vector<std::pair<int, Value>> values;
};

namespace render {

/// Values that every shader sees. World shaders read:
///  - "_HeadlightTex", "_HeadlightC", "_Distance" and "_Proj" (world space to the beam's clip space, as
///    Camera::ViewProjection(1) gives it): the player's headlights. Without a texture the beam is a soft cone;
///  - "_rainParameter" (0..1, wet ground) and "_hazeParameter" (0..1, fog over the sky);
///  - "_CloudTex" and "_CloudControl": cloud shadows.
Properties& Globals();

}  // namespace render
