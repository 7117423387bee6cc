#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <span>
#include <tuple>

#include "engine/render/atmosphere.h"
#include "engine/render/gl/draw_item.h"
#include "engine/render/gl/lamp_pass.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/shadow_pass.h"
#include "engine/render/gl/view_uniforms.h"
#include "engine/render/occlusion.h"

namespace gl {

/// Draws what one camera sees: shadows and lamps first, then solid surfaces, the sky, and blended surfaces.
///
/// Software GL builds a shader for each program and state at their first draw, which takes a tenth of a second or
/// more. So each camera first draws, out of sight, every kind of surface that the renderers in `unwarmed` may show
/// it, in every light they may come into: a renderer enabled behind a loading screen costs nothing once driving.
class ScenePass {
public:
    /// Draws into the bound framebuffer, which is `surfaceSize` pixels large. `beforeDrawing` runs once the camera's
    /// own maps are drawn and that framebuffer is bound again, before anything is drawn into it. False when the
    /// picture holds only the camera's background: a covered frame still getting surfaces ready draws nothing else.
    bool Draw(const Camera& camera, Vec2 surfaceSize, FlatPass& flat, const std::function<void()>& beforeDrawing);

    /// Whose surfaces the cameras get ready for, in the frames to come.
    std::vector<const MeshRenderer*> unwarmed;
    /// While set, cameras draw only their maps and the surfaces of `unwarmed` out of sight, and stop drawing new kinds
    /// of surface once the frame has spent `warmUpBudget` on them; a frame that finds none new draws as usual.
    bool covered = false;
    /// Milliseconds a covered frame may spend on new kinds of surface, its shadows' included. Each costs software GL a
    /// tenth of a second or so, and one is drawn in every frame that has not spent the budget before drawing, so such
    /// a frame takes about that; one that has (a frame that builds the scenes behind the cover) draws none.
    double warmUpBudget = 40;
    /// While set, frames in view keep to the budget too, drawing at least one new kind each: for what a cover lifted
    /// too early left, which at once would stall one frame for seconds.
    bool budgeted = false;
    /// Whether a covered frame goes on through every renderer, once over its budget, to count the kinds it leaves.
    bool countLeft = true;

    /// Starts a frame's count of what the warm-up has drawn and left. `workBegan` is when the frame's work began, if
    /// it is known: what came before its drawing counts against the budget.
    void BeginFrame(std::optional<std::chrono::steady_clock::time_point> workBegan = std::nullopt);
    /// Whether the frame found kinds of surface that it had not seen, drawn or left for later.
    bool FoundNewKinds() const { return kindsDrawn + kindsLeft > 0; }
    /// Whether the frame left kinds of surface for later.
    bool LeftKinds() const { return kindsLeft > 0; }
    /// The kinds of surface that the frame left for later, each counted once; a program not linked yet counts as one.
    int KindsLeft() const { return kindsLeft; }
    /// Whether KindsLeft counts all that the frame left: only when `countLeft` was set, and not in a frame that spent
    /// its budget before drawing, which does not look at all.
    bool CountedAllLeft() const { return countedAllLeft; }
    /// The kinds of surface and programs that the frame got ready.
    int KindsReadied() const { return kindsDrawn + programsLinked; }

    /// The world's programs have been deleted: every kind of surface is drawn out of sight again before it shows, and
    /// the shadow and lamp maps are made again when a camera needs them.
    void ForgetWarmed();
    /// Lets the shadow and lamp maps go while no world is drawn; a camera that needs them makes them again.
    void ForgetMaps();

private:
    /// What holds for all surfaces of a view.
    struct View {
        const Camera& camera;
        const Environment& environment;
        ViewUniforms uniforms;
        unsigned litFeatures = 0;
        std::optional<Frustum> shadowed;
    };

    /// What software GL builds a shader for: a program and the state it draws with, in one framebuffer.
    struct SurfaceKind {
        GLint framebuffer;
        unsigned features;
        Blend blend;
        bool depthTest;
        int depthBias;
        std::uint64_t textures;

        auto operator<=>(const SurfaceKind&) const = default;
    };

    static void DescribeEye(View& view);
    static void DescribeEnvironment(View& view);
    static void FindHeadlights(View& view);
    /// Whether the shadow map covers it: only the surfaces that it does are drawn with the sun's shadow.
    static bool SunReaches(const DrawItem& item, const View& view);
    /// Whether some of the box lies where the shadow map still shows.
    static bool WithinShadows(const Bounds& bounds, const View& view);
    static unsigned FeaturesOf(const DrawItem& item, const View& view, bool sunlit);
    void DrawSurface(const DrawItem& item, const View& view, unsigned features);

    /// `lowestSeen` is the height of the lowest surface in view, where known, which bounds the casters worth drawing.
    void CastSunlight(View& view, std::optional<float> lowestSeen);
    void DrawSky(unsigned features) const;
    /// Leaves out the solid surfaces that lie wholly behind the walls of the meshes drawn (`Mesh::walledBoxes`).
    void LeaveOutHidden(std::vector<DrawItem>& items, const View& view, Vec2 surfaceSize);
    /// Draws each kind of surface of `unwarmed` that this framebuffer has not seen, within one pixel.
    void WarmUp(const View& view, Vec2 surfaceSize);
    /// Behind the cover, once every kind of surface is ready, draws within the budget the slots not drawn before: a
    /// first draw uploads textures and builds what software GL builds for each form of a mesh's corners, which for a
    /// whole town would stall one frame. Before then it only counts them as left. True when it found none to draw,
    /// and the world may be drawn whole.
    bool DrawFirstTimes(std::span<const DrawItem> items, const View& view);
    /// Ends a frame's warm-up at the first kind it leaves, which stands for all the rest it does not count.
    void StopUncounted();
    /// A covered frame that has drawn a new kind of surface stops once it has spent its budget.
    bool OverBudget() const;
    /// Whether the shadow pass may get a new kind of caster ready in this frame, counted as drawn or left.
    bool MayWarmCaster();

    /// The program and the values that the last surface drawn set, while nothing else has drawn since: the next one
    /// with the same sets only its place.
    struct Settings {
        const Program* program = nullptr;
        const Material* material = nullptr;
        const Properties* overrides = nullptr;

        bool operator==(const Settings&) const = default;
    };

    std::set<SurfaceKind> warmed;
    /// A mesh with a material and the values that override it.
    using FirstDraw = std::tuple<const GpuMesh*, const Material*, const Properties*>;
    std::set<FirstDraw> firstDrawn;                         ///< Behind a cover.
    int kindsDrawn = 0, kindsLeft = 0, programsLinked = 0;  ///< In this frame.
    bool spentBeforeDrawing = false;                        ///< This frame's budget went before it began to draw.
    bool countedAllLeft = true;                             ///< In this frame.
    std::chrono::steady_clock::time_point frameStart;
    Settings lastSet;
    ShadowPass shadows;
    /// Cells of ten pixels at 1280x720.
    OcclusionGrid hiding{128, 72};
    std::vector<const MeshRenderer*> shown;  ///< The renderers with solid surfaces in this frame's view.
    LampPass lamps;
    Buffer viewBlock;
    VertexArray noVertices;
};

}  // namespace gl
