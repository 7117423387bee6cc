#include "engine/render/gl/scene_pass.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/clouds.h"
#include "engine/render/gl/device.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"

namespace gl {
namespace {

const int kMainTexture = Properties::IdOf("_MainTex");
const int kNightTextureId = Properties::IdOf("_NightTex");
const int kFlakeId = Properties::IdOf("_Flake");
const int kDecalTextures[] = {Properties::IdOf("_BodyWrap"),      Properties::IdOf("_BodyWrapTop"),
                              Properties::IdOf("_DecalTexture"),  Properties::IdOf("_Decal2Texture"),
                              Properties::IdOf("_Decal3Texture"), Properties::IdOf("_Decal4Texture")};

const Light* FindSun(const Camera& camera) {
    const Light* sun = nullptr;
    for (const Light* light : Light::All()) {
        if (light->kind == Light::Kind::Sun && (light->layerMask & camera.layerMask) != 0) sun = light;
    }
    return sun;
}

/// Software GL shades nothing until the commands it has gathered are handed over; handing them over now and then lets
/// its threads shade while this one goes on gathering. The first are handed over after a few draws and each next after
/// twice as many, up to the most: its threads, done with the shadow map by then, would otherwise wait for a whole
/// batch.
constexpr int kFirstHandover = 8;
constexpr int kDrawsBetweenHandovers = 128;

/// Metres of distance within which solid surfaces are drawn grouped by material: software GL spends less on a draw that
/// changes less, and its depth test still finds most of what is hidden.
constexpr float kNearToFarStep = 30;

/// Solid surfaces go from near to far, step by step, and the ground last, top layer first, so that few pixels are
/// shaded twice.
auto SortKey(const DrawItem& item) {
    const float step = std::floor(item.distance / kNearToFarStep);
    if (item.IsBlended()) return std::tuple(2, float(item.material->order), std::uint32_t(0), -item.distance);
    if (item.IsGround()) return std::tuple(1, float(-item.material->depthBias), std::uint32_t(0), -item.bounds.max.y);
    return std::tuple(0, step, item.material->Serial(), item.distance);
}

/// Whether a glossy surface has metal flakes: software GL works out whatever a program holds in every pixel, also
/// what a uniform leaves out, so a paint without them is drawn by a program without them.
bool HasFlakes(const DrawItem& item) {
    const Properties* sources[] = {item.overrides, item.material, &render::Globals()};
    for (const Properties* source : sources) {
        const Properties::Value* value = source ? source->Find(kFlakeId) : nullptr;
        if (const Vec4* number = value ? std::get_if<Vec4>(value) : nullptr) return number->x > 0;
    }
    return false;
}

/// Traffic keeps a road half clear and its markings readable.
float SnowCover(const Material& material) {
    if (material.depthBias > 0 || material.shader == Shader::Glossy) return 0;
    return material.getsWet ? 0.33f : 0.92f;
}

bool CanBeHeadlit(const Camera& camera, float night) {
    return !camera.environment && night > 0;
}

/// Lamps light the surfaces of every view at night; by day only those of a view near a lamp.
bool CanHaveLamps(const Camera& camera, float night) {
    return night > 0 || std::ranges::any_of(Light::All(), [&](const Light* light) {
               return light->kind != Light::Kind::Sun && (light->layerMask & camera.layerMask) != 0;
           });
}

/// The height of the lowest of them, if any.
std::optional<float> LowestOf(std::span<const DrawItem> items) {
    if (items.empty()) return std::nullopt;
    return std::ranges::min(items, {}, [](const DrawItem& item) { return item.bounds.min.y; }).bounds.min.y;
}

void Clear(const Camera& camera, Vec2 surfaceSize) {
    const glm::ivec4 area(glm::round(camera.viewport * Vec4(surfaceSize, surfaceSize)));
    glViewport(area.x, area.y, area.z, area.w);
    glScissor(area.x, area.y, area.z, area.w);
    Switch(GL_SCISSOR_TEST, camera.viewport != Vec4(0, 0, 1, 1));
    const Color color = camera.backgroundColor.Shaded(camera.backgroundColor.a);
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT |
            (camera.background == Camera::Background::Solid ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

void ScenePass::DescribeEye(View& view) {
    const Camera& camera = view.camera;
    const Mat4 projection = camera.Projection(camera.Aspect());
    view.uniforms.viewProjection = projection * camera.View();
    view.uniforms.inverseViewProjection = glm::mat4_cast(camera.Self().Rotation()) * glm::inverse(projection);
    view.uniforms.eye = Vec4(camera.Self().Position(), static_cast<float>(clocks::Time()));
    view.uniforms.eyeRight = Vec4(camera.Self().Right(), 0);
    view.uniforms.eyeUp = Vec4(camera.Self().Up(), 0);
    // Lamps light fully up to 8 m above the eye (surface.frag).
    view.uniforms.lights.z = camera.Self().Position().y + 8.f;
}

void ScenePass::DescribeEnvironment(View& view) {
    const Environment& environment = view.environment;
    ViewUniforms& uniforms = view.uniforms;
    uniforms.ambientSky = environment.ambientSky.Rgba();
    uniforms.ambientEquator = environment.ambientEquator.Rgba();
    uniforms.ambientGround = environment.ambientGround.Rgba();
    uniforms.fog = Vec4(environment.fogColor.Rgb(), environment.fogDensity + environment.mist);
    uniforms.zenith = Vec4(environment.sky.zenith.Rgb(), environment.sky.stars);
    uniforms.horizon = Vec4(environment.sky.horizon.Rgb(), environment.sky.cloudCover);
    uniforms.cloudLight = environment.sky.cloudLight.Rgba();
    uniforms.cloudShade = environment.sky.cloudShade.Rgba();

    // A view with an environment of its own stands apart from the scene's weather.
    const Properties& globals = render::Globals();
    const bool outdoors = !view.camera.environment;
    const float wetness = outdoors ? InverseLerp(0.05f, 0.8f, globals.GetFloat("_rainParameter")) : 0;
    const float haze = outdoors ? Clamp01(globals.GetFloat("_hazeParameter") + environment.mist * 40) : 0;
    uniforms.weather = Vec4(environment.night, environment.snow, wetness, haze);
    if (environment.snow > 0) view.litFeatures |= kSnow;
    if (outdoors && render::CurrentQuality().cloudShadows && globals.GetTexture("_CloudTex")) {
        view.litFeatures |= kCloudShadow;
    }
}

void ScenePass::FindHeadlights(View& view) {
    // By day the beams would only lighten the road ahead a little, and cost every surface. From dusk on every lit
    // surface has their light compiled in, on or off (a black colour) and in reach or not (the beam fades to nothing
    // at its edges): software GL keeps a megabyte or more for each program and for each state it draws one in, and
    // surfaces with and without the beams would double the lit programs, most waiting for the lights to go on.
    if (!CanBeHeadlit(view.camera, view.environment.night)) return;
    view.litFeatures |= kHeadlight | (render::Globals().GetTexture("_HeadlightTex") ? kHeadlightTexture : 0u);
    view.uniforms.lights.x = std::max(render::Globals().GetFloat("_Distance"), 0.001f);
    view.uniforms.lights.y = 0.15f + 1.55f * view.environment.night;
}

void ScenePass::CastSunlight(View& view, std::optional<float> lowestSeen) {
    static const Light defaultSun;
    const Light* found = FindSun(view.camera);
    const Light& sun = found ? *found : defaultSun;
    const Vec3 toSun = found ? -sun.Self().Forward() : Normalized(Vec3(-0.5f, 0.76f, -0.42f));
    view.uniforms.toSun = Vec4(toSun, 0);
    view.uniforms.sunColor = Vec4(sun.color.Rgb() * sun.intensity, 0);

    const render::Quality& quality = render::CurrentQuality();
    if (quality.shadows == render::ShadowMode::Off || !sun.castsShadows || !view.camera.shadows) return;
    // A frame over its budget leaves every new kind of caster for the next, unsought: going through thousands of
    // renderers for them costs that frame too.
    const std::span<const MeshRenderer* const> newCasters =
        OverBudget() ? std::span<const MeshRenderer* const>{} : unwarmed;
    if (newCasters.empty() && !unwarmed.empty()) {
        ++kindsLeft;
        countedAllLeft = false;
    }
    const ShadowPass::Result map = shadows.Draw(
        view.camera, toSun, newCasters, [this] { return MayWarmCaster(); }, lowestSeen);
    view.shadowed.emplace(map.viewProjection);
    view.uniforms.shadowMatrix = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * map.viewProjection;
    view.uniforms.toSun.w = map.texelMetres;
    view.uniforms.sunColor.w = map.texelFraction;
}

bool ScenePass::SunReaches(const DrawItem& item, const View& view) {
    return view.shadowed && view.shadowed->Touches(item.bounds) && WithinShadows(item.bounds, view);
}

bool ScenePass::WithinShadows(const Bounds& bounds, const View& view) {
    // Shadows fade out towards the circle that the map's square holds, and are gone beyond it (surface.frag), a
    // little farther for the points that a surface's normal moves.
    constexpr float kFadedOut = 0.5f + 0.01f;
    const Bounds onMap = bounds.Transformed(view.uniforms.shadowMatrix);
    const Vec2 nearest = glm::clamp(Vec2(0.5f), Vec2(onMap.min), Vec2(onMap.max));
    return glm::distance(nearest, Vec2(0.5f)) < kFadedOut;
}

unsigned ScenePass::FeaturesOf(const DrawItem& item, const View& view, bool sunlit) {
    const Material& material = *item.material;
    unsigned features = 0;
    if (item.HasTexture(kMainTexture)) features |= kTexture;
    if (material.blend == Blend::Cutout) features |= kCutout;
    if (material.shader == Shader::Billboard) return features | kBillboard;
    if (material.shader == Shader::Unlit) return features;

    features |= kLit | view.litFeatures;
    if (material.shader == Shader::Glossy) {
        features |= kGlossy;
        if (std::ranges::any_of(kDecalTextures, [&](int id) { return item.HasTexture(id); })) features |= kDecals;
        if (HasFlakes(item)) features |= kFlakes;
    }
    if (sunlit) features |= kShadow | (render::CurrentQuality().samples > 1 ? kShadowBlur : 0u);
    if (view.environment.night > 0 && item.HasTexture(kNightTextureId)) features |= kNightTexture;
    if (view.uniforms.weather.z > 0 && material.getsWet) features |= kWet;
    return features;
}

void ScenePass::DrawSurface(const DrawItem& item, const View& view, unsigned features) {
    const Material& material = *item.material;
    const float opacity = material.nightOnly ? view.environment.night : 1;
    if (opacity <= 0) return;

    Program& program = Device::Get().Use("surface", features);
    program.SetModel(item.toWorld);
    // The fog's exponent a metre, base 2, worked out once for the draw rather than in every pixel.
    const float fogExponent = -1.4427f * view.uniforms.fog.w * material.fog;
    program.SetSurface({SnowCover(material), opacity, fogExponent, material.blend == Blend::Additive});
    const Settings settings{&program, &material, item.overrides};
    if (std::exchange(lastSet, settings) != settings) program.SetProperties(material, item.overrides);
    SetBlend(material.blend);
    item.SetCulling(view.camera.mirrored);
    Switch(GL_DEPTH_TEST, material.depthTest);
    glDepthMask(!item.IsBlended());
    Switch(GL_POLYGON_OFFSET_FILL, material.depthBias != 0);
    glPolygonOffset(-0.5f * material.depthBias, -4.f * material.depthBias);
    item.mesh->Draw(item.slot);
}

void ScenePass::DrawSky(unsigned features) const {
    Device& device = Device::Get();
    device.Use("sky", features);
    device.Bind(kCloudUnit, *CloudTexture(), {.repeat = true});
    SetBlend(Blend::Opaque);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScenePass::LeaveOutHidden(std::vector<DrawItem>& items, const View& view, Vec2 surfaceSize) {
    const Camera& camera = view.camera;
    const Vec3 eye = camera.Self().Position();
    hiding.Begin(view.uniforms.viewProjection, Vec2(camera.viewport.z, camera.viewport.w) * surfaceSize);
    shown.clear();
    for (const DrawItem& item : items) shown.push_back(item.renderer);
    std::ranges::sort(shown);
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    for (const MeshRenderer* renderer : shown) {
        // The mesh it draws now, of its levels.
        const Mesh* mesh = renderer->MeshAt(DistanceTo(renderer->WorldBounds(), eye));
        if (!mesh || mesh->walledBoxes.empty()) continue;
        const Mat4 toWorld = renderer->MeshToWorld();
        for (const Mat4& box : mesh->walledBoxes) hiding.AddWalledBox(toWorld * box, eye);
    }
    if (!hiding.HidesAny()) return;
    // Blended surfaces are few, and cost little each behind a wall: testing them costs more than it saves. What the
    // depth test alone decides stays too: a surface drawn over everything, or one moved by its shader.
    std::erase_if(items, [&](const DrawItem& item) {
        const Material& material = *item.material;
        return !item.IsBlended() && material.depthTest && material.depthBias == 0 &&
               material.shader != Shader::Billboard && hiding.Hides(item.bounds);
    });
}

void ScenePass::ForgetWarmed() {
    warmed.clear();
    firstDrawn.clear();
    lastSet = {};
    shadows.ForgetWarmed();
    lamps.Forget();
}

void ScenePass::ForgetMaps() {
    shadows.ForgetMap();
    lamps.Forget();
}

void ScenePass::BeginFrame(std::optional<std::chrono::steady_clock::time_point> workBegan) {
    kindsDrawn = kindsLeft = programsLinked = 0;
    countedAllLeft = countLeft;
    frameStart = workBegan.value_or(std::chrono::steady_clock::now());
    const std::chrono::duration<double, std::milli> before = std::chrono::steady_clock::now() - frameStart;
    spentBeforeDrawing = before.count() >= warmUpBudget;
}

bool ScenePass::OverBudget() const {
    if (!covered && !budgeted) return false;
    // A frame in view has the player's world to run first: it gets at least one kind ready, whatever that took.
    if (covered && spentBeforeDrawing) return true;
    if (kindsDrawn + programsLinked == 0) return false;
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - frameStart;
    return spent.count() >= warmUpBudget;
}

bool ScenePass::MayWarmCaster() {
    if (OverBudget()) {
        ++kindsLeft;
        return false;
    }
    ++kindsDrawn;
    return true;
}

void ScenePass::WarmUp(const View& view, Vec2 surfaceSize) {
    // A frame that built the scenes does not even look: going through thousands of renderers costs it too.
    if (covered && spentBeforeDrawing) {
        ++kindsLeft;
        countedAllLeft = false;
        return;
    }
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    const glm::ivec2 corner(glm::round(Vec2(view.camera.viewport) * surfaceSize));
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, 1, 1);

    // The sun's shadow may come to reach anything, and lamps may light up.
    std::vector<View> lightings{view};
    if ((view.litFeatures & kLamps) == 0 && CanHaveLamps(view.camera, view.environment.night)) {
        lightings.emplace_back(view).litFeatures |= kLamps;
    }
    std::vector<bool> reaches{false};
    if (view.shadowed) reaches.push_back(true);
    // Once over the budget the frame goes on through the surfaces only to count the kinds it leaves, each once; a
    // program not linked yet counts as one, whatever states it draws in.
    std::set<SurfaceKind> left;
    std::set<unsigned> leftUnlinked;
    for (const DrawItem& item : StandIns(view.camera, unwarmed, Purpose::Picture)) {
        const Material& material = *item.material;
        for (const View& lighting : lightings) {
            for (const bool sunlit : reaches) {
                const unsigned features = FeaturesOf(item, lighting, sunlit);
                const Program* program = Device::Get().FindLinked("surface", features);
                if (!program) {
                    // Linking takes software GL about as long as a first draw.
                    if (OverBudget()) {
                        leftUnlinked.insert(features);
                        if (!countedAllLeft) return StopUncounted();
                        continue;
                    }
                    program = &Device::Get().Find("surface", features);
                    ++programsLinked;
                }
                const SurfaceKind kind{framebuffer,        features,
                                       material.blend,     material.depthTest,
                                       material.depthBias, program->TextureKinds(material, item.overrides)};
                if (warmed.contains(kind)) continue;
                // The rest wait for the next frame, which goes through them all again.
                if (OverBudget()) {
                    left.insert(kind);
                    if (!countedAllLeft) return StopUncounted();
                    continue;
                }
                warmed.insert(kind);
                ++kindsDrawn;
                DrawSurface(item, lighting, features);
            }
        }
    }
    kindsLeft += static_cast<int>(left.size() + leftUnlinked.size());
    if (view.camera.background != Camera::Background::Sky) return;
    for (const unsigned stars : {0u, 0u | kStars}) {
        const bool mayShow = stars == 0 || view.environment.night > 0 || view.environment.sky.stars > 0;
        const SurfaceKind sky{framebuffer, stars, Blend::Opaque, true, 0, 0};
        if (!mayShow || warmed.contains(sky)) continue;
        if (OverBudget()) {
            ++kindsLeft;
            continue;
        }
        warmed.insert(sky);
        ++kindsDrawn;
        DrawSky(stars);
    }
}

void ScenePass::StopUncounted() {
    ++kindsLeft;
}

bool ScenePass::DrawFirstTimes(std::span<const DrawItem> items, const View& view) {
    // While kinds of surface are still to get ready, the slots are only counted, for the progress.
    const bool mayDraw = !FoundNewKinds();
    // These cost little each, so the budget counts from here: the frame's work before, which is much the same in every
    // frame behind the cover, would otherwise leave room for one a frame.
    const auto begun = std::chrono::steady_clock::now();
    const auto spent = [&] {
        const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - begun;
        return kindsDrawn > 0 && since.count() >= warmUpBudget;
    };
    lastSet = {};
    std::set<FirstDraw> left;
    for (const DrawItem& item : items) {
        const FirstDraw first{item.mesh, item.material, item.overrides};
        if (firstDrawn.contains(first)) continue;
        if (!mayDraw || spent()) {
            left.insert(first);
            continue;
        }
        firstDrawn.insert(first);
        ++kindsDrawn;
        DrawSurface(item, view, FeaturesOf(item, view, SunReaches(item, view)));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    lastSet = {};
    kindsLeft += static_cast<int>(left.size());
    return mayDraw && kindsDrawn == 0 && left.empty();
}

bool ScenePass::Draw(const Camera& camera, Vec2 surfaceSize, FlatPass& flat,
                     const std::function<void()>& beforeDrawing) {
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glDepthFunc(GL_LEQUAL);

    View view{camera, camera.environment ? *camera.environment : Atmosphere::Current()};
    DescribeEye(view);
    DescribeEnvironment(view);
    FindHeadlights(view);
    // What the camera sees is gathered first: the shadow map then needs only the casters whose shadow falls in it.
    std::vector<DrawItem> items;
    if (!covered) items = CollectItems(camera, Frustum(view.uniforms.viewProjection), Purpose::Picture);
    CastSunlight(view, LowestOf(items));
    if (const std::optional<Vec4> area = lamps.Draw(camera, view.environment.night, flat)) {
        view.uniforms.lampArea = *area;
        view.litFeatures |= kLamps;
    } else if (!unwarmed.empty() && CanHaveLamps(camera, view.environment.night)) {
        lamps.Prepare(camera, flat);
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof view.uniforms, &view.uniforms, GL_STREAM_DRAW);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    beforeDrawing();
    if (!unwarmed.empty()) WarmUp(view, surfaceSize);
    Clear(camera, surfaceSize);
    if (covered) {
        // Behind a cover the world waits for its surfaces to be ready. Then it is drawn, so that whatever software GL
        // still builds at a first real draw, for the forms of the meshes' corners, it builds behind the cover too.
        if (spentBeforeDrawing || (FoundNewKinds() && !countedAllLeft)) return false;
        items = CollectItems(camera, Frustum(view.uniforms.viewProjection), Purpose::Picture);
        std::ranges::stable_sort(items, {}, SortKey);
        if (!DrawFirstTimes(items, view)) return false;
    }
    std::ranges::stable_sort(items, {}, SortKey);
    lastSet = {};
    if (camera.occlusionCulling) LeaveOutHidden(items, view, surfaceSize);
    const auto firstBlended = std::ranges::find_if(items, &DrawItem::IsBlended);
    int drawn = 0, batch = kFirstHandover, handover = batch;
    for (const DrawItem& item : std::span(items.begin(), firstBlended)) {
        DrawSurface(item, view, FeaturesOf(item, view, SunReaches(item, view)));
        if (++drawn < handover) continue;
        glFlush();
        batch = std::min(2 * batch, kDrawsBetweenHandovers);
        handover += batch;
    }
    glFlush();
    if (camera.background == Camera::Background::Sky) DrawSky(view.environment.sky.stars > 0 ? kStars : 0u);
    lastSet = {};
    for (const DrawItem& item : std::span(firstBlended, items.end())) {
        DrawSurface(item, view, FeaturesOf(item, view, SunReaches(item, view)));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    lastSet = {};
    return true;
}

}  // namespace gl
