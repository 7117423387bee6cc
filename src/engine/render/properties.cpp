/*
 * Names become small integers shared by all Properties, and each object keeps a short unsorted
 * list of id and value pairs. The getters look the id up there and fall back to a default, while
 * the scale and offset of a texture share one vector.
 */
#include "engine/render/properties.h"

#include <map>

namespace {

std::string TilingName(std::string_view textureName) {
    return std::string(textureName) + "_ST";
}

// Falls back both for a value never set and for one held as another type, so a texture read as a
// vector gives zeros.
template <class T>
T ValueOr(const Properties::Value* value, T fallback) {
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

}  // namespace

int Properties::IdOf(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    const auto known = ids.find(name);
    if (known != ids.end()) return known->second;
    // Ids count up from 0 in the order names are first asked for, even if only by a getter.
    return ids.emplace(name, static_cast<int>(ids.size())).first->second;
}

// The pointer holds only until the list changes: adding a value may move the others.
const Properties::Value* Properties::Find(int id) const {
    for (const auto& [key, value] : values) {
        if (key == id) return &value;
    }
    return nullptr;
}

void Properties::Set(int id, Value value) {
    const auto held = std::ranges::find(values, id, &std::pair<int, Value>::first);
    if (held == values.end()) {
        values.emplace_back(id, std::move(value));
    } else {
        held->second = std::move(value);
    }
}

Vec4 Properties::GetVector(std::string_view name) const {
    return ValueOr(Find(IdOf(name)), Vec4(0));
}

Color Properties::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

TexturePtr Properties::GetTexture(std::string_view name) const {
    return ValueOr(Find(IdOf(name)), TexturePtr());
}

Vec4 Properties::Tiling(std::string_view textureName) const {
    return ValueOr(Find(IdOf(TilingName(textureName))), Vec4(1, 1, 0, 0));
}

void Properties::SetTextureScale(std::string_view name, Vec2 scale) {
    // Reads the offset back first, since the whole vector is overwritten.
    SetVector(TilingName(name), Vec4(scale, GetTextureOffset(name)));
}

void Properties::SetTextureOffset(std::string_view name, Vec2 offset) {
    SetVector(TilingName(name), Vec4(GetTextureScale(name), offset));
}

Vec2 Properties::GetTextureScale(std::string_view name) const {
    return Vec2(Tiling(name));
}

Vec2 Properties::GetTextureOffset(std::string_view name) const {
    const Vec4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

Properties& render::Globals() {
    static Properties globals;
    return globals;
}
