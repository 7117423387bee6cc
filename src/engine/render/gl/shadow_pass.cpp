#include "engine/render/gl/shadow_pass.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/draw_item.h"
#include "engine/render/quality.h"

namespace gl {
namespace {

/// Metres towards the sun, and away from it, within which things cast and receive.
constexpr float kReach = 160;
/// The constant part of the casters' depth offset: 2 steps of the map's 16 bits are 10 mm over its 320 m, what 600
/// steps of a float depth gave about the middle of its range.
constexpr float kOffsetUnits = 2;

ShadowPass::Result Frame(const Camera& camera, Vec3 toSun, const render::Quality& quality) {
    const float radius = std::min(quality.shadowDistance, camera.farPlane) * 0.6f;
    const float texel = 2 * radius / quality.shadowMapSize;
    const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? kForward : kUp)));
    const Vec3 middle(view * Vec4(camera.Self().Position() + camera.Self().Forward() * radius * 0.66f, 1));
    // Moving by whole texels keeps the shadows' edges from crawling.
    const Vec3 snapped = glm::round(middle / texel) * texel;
    const Mat4 lens = glm::orthoLH_NO(-radius, radius, -radius, radius, -kReach, kReach);
    return {glm::translate(lens, -snapped) * view, texel, 1.f / quality.shadowMapSize};
}

/// Whether a caster's shadow may show in a camera's view. A shadow falls away from the sun and no lower than the
/// lowest surface in view, which bounds how far it goes; and it shows only within the circle of the map that shadows
/// fade out towards (surface.frag), a little farther for the texels that filtering and a surface's normal reach.
class ShadowsSeen {
public:
    ShadowsSeen(const Camera& camera, Vec3 toSun, const Mat4& mapViewProjection, std::optional<float> lowestSeen)
        : seen(camera.ViewProjection(camera.Aspect())), toSun(toSun), onMap(mapViewProjection), lowest(lowestSeen) {}

    bool MayShow(const Bounds& caster) const {
        constexpr float kFadedOut = 2 * (0.5f + 0.01f);  // In the map's clip space, which spans 2.
        const Bounds mapped = caster.Transformed(onMap);
        if (glm::length(glm::clamp(Vec2(0), Vec2(mapped.min), Vec2(mapped.max))) >= kFadedOut) return false;
        // A sun this low casts shadows so long that they may fall anywhere.
        constexpr float kLowSun = 0.05f;
        if (!lowest || toSun.y < kLowSun) return true;
        constexpr float kMarginMetres = 1;
        const float fall = std::max(0.f, caster.max.y - *lowest + kMarginMetres) / toSun.y;
        return seen.Touches(caster, -toSun * fall);
    }

private:
    Frustum seen;
    Vec3 toSun;
    Mat4 onMap;
    std::optional<float> lowest;
};

bool Casts(const DrawItem& item) {
    return !item.IsBlended() && !item.IsGround() && item.material->shader != Shader::Billboard &&
           item.material->depthBias == 0;
}

unsigned FeaturesOf(const DrawItem& item) {
    return item.material->blend == Blend::Cutout ? kCutout : 0u;
}

void DrawCaster(const DrawItem& item, const Mat4& viewProjection) {
    Program& program = Device::Get().Use("depth", FeaturesOf(item));
    program.SetModel(viewProjection * item.toWorld);
    program.SetProperties(*item.material, item.overrides);
    item.SetCulling(false);
    item.mesh->Draw(item.slot);
}

}  // namespace

void ShadowPass::BindMap(int size) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const GLint filter = render::CurrentQuality().shadows == render::ShadowMode::Soft ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (std::exchange(mapSize, size) == size) return;

    // 16 bits resolve 5 mm over the map's depth, finer than its texels, in half the room of a float: 8 MB at medium.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
}

void ShadowPass::ForgetWarmed() {
    warmed.clear();
    ForgetMap();
}

void ShadowPass::ForgetMap() {
    if (mapSize == 0) return;
    // Software GL keeps the map's texels in the game's memory (2 MB at medium); a menu that draws no world needs none.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, 0, 0, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    mapSize = 0;
}

ShadowPass::Result ShadowPass::Draw(const Camera& camera, Vec3 toSun, std::span<const MeshRenderer* const> unwarmed,
                                    const std::function<bool()>& mayWarm, std::optional<float> lowestSeen) {
    const render::Quality& quality = render::CurrentQuality();
    const Result result = Frame(camera, toSun, quality);
    BindMap(quality.shadowMapSize);
    glViewport(0, 0, mapSize, mapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    SetBlend(Blend::Opaque);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, kOffsetUnits);

    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    // A kind refused is asked for once: `mayWarm` counts what is left for later. A program not linked yet counts as one
    // kind, whatever textures its casters read.
    constexpr std::uint64_t kNotLinked = ~std::uint64_t(0);
    std::set<std::pair<unsigned, std::uint64_t>> refused;
    for (const DrawItem& item : StandIns(camera, unwarmed, Purpose::Shadow)) {
        if (!Casts(item)) continue;
        const unsigned features = FeaturesOf(item);
        const Program* linked = Device::Get().FindLinked("depth", features);
        const std::pair kind(features, linked ? linked->TextureKinds(*item.material, item.overrides) : kNotLinked);
        if (linked && warmed.contains(kind)) continue;
        if (refused.contains(kind) || !mayWarm()) {
            refused.insert(kind);
            continue;
        }
        const Program& program = linked ? *linked : Device::Get().Find("depth", features);
        if (warmed.emplace(features, program.TextureKinds(*item.material, item.overrides)).second) {
            DrawCaster(item, result.viewProjection);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);

    const ShadowsSeen shadowsSeen(camera, toSun, result.viewProjection, lowestSeen);
    for (const DrawItem& item : CollectItems(camera, Frustum(result.viewProjection), Purpose::Shadow)) {
        if (Casts(item) && shadowsSeen.MayShow(item.bounds)) DrawCaster(item, result.viewProjection);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFlush();
    return result;
}

}  // namespace gl
