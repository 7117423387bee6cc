#pragma once

#include <limits>
#include <vector>

#include "engine/render/frustum.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

class Camera;

/// Draws a mesh at its object, with one material per slot of the mesh.
class MeshRenderer : public Component {
public:
    /// A simpler mesh with the same slots.
    struct DistanceLevel {
        float from = 0;  ///< Metres from the camera.
        MeshPtr mesh;
    };

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  ///< A slot without a material is not drawn.
    std::vector<DistanceLevel> levels;   ///< By rising distance.
    /// Metres from the camera to the nearest point of the mesh. The quality level scales this and the levels.
    float drawDistance = std::numeric_limits<float>::infinity();
    bool castsShadows = true;
    /// Cast into the shadow map in place of the mesh and its levels, when set: a cheaper shape with the same outline
    /// and slots. The draw distance still holds.
    MeshPtr shadowMesh;
    bool shadowsOnly = false;
    /// Sends OnBecameVisible and OnBecameInvisible to the components of this object, as the mesh enters the view of
    /// some camera and leaves the view of all.
    void SetReportsVisibility(bool reports);
    bool ReportsVisibility() const { return reporterIndex != kUnlisted; }

    /// Values that hold for one slot of this renderer only, over those of the shared material.
    Properties& Overrides(int slot = 0);
    const Properties* FindOverrides(int slot) const;

    /// Whether some camera has the mesh in view now. Needs no drawing.
    bool IsVisible() const;
    const Bounds& WorldBounds() const;
    /// The mesh to show from that far away, or none; without culling, the farthest level rather than none.
    const Mesh* MeshAt(float distance, bool culls = true) const;

    MeshRenderer();
    ~MeshRenderer() override;
    MeshRenderer(const MeshRenderer&) = delete;
    MeshRenderer& operator=(const MeshRenderer&) = delete;

    /// Every enabled renderer on an active object.
    static const std::vector<MeshRenderer*>& All();
    /// Every renderer there is, also disabled or on an inactive object, such as those of the cars that a level keeps
    /// in reserve: their shaders are got ready behind the loading screen with the rest, before one is shown.
    static const std::vector<MeshRenderer*>& Existing();
    /// Those of All enabled since the last ForgetNewlyEnabled: the renderer gets their shaders ready before they are
    /// seen.
    static const std::vector<MeshRenderer*>& NewlyEnabled();
    static void ForgetNewlyEnabled();
    /// Sends the visibility notices that are due.
    static void ReportVisibility();

    void OnEnable() override;
    void OnDisable() override;

    /// Called before a frame is drawn, for renderers that make their own mesh.
    virtual void PrepareMesh() {}
    Mat4 MeshToWorld() const { return meshInWorldSpace ? Mat4(1) : Self().WorldMatrix(); }

protected:
    bool meshInWorldSpace = false;

private:
    /// What one camera takes in.
    struct View {
        const Camera* camera;
        Frustum volume;
        Vec3 eye;
    };
    static std::vector<View> Views();
    static void CloseGaps();
    bool InViewOfSome(const std::vector<View>& views) const;

    std::vector<Properties> overrides;
    static constexpr size_t kUnlisted = SIZE_MAX;
    /// Whether it stands in the list of enabled renderers.
    bool IsListed() const;

    size_t existingIndex = 0;          ///< Where it stands in `Existing`.
    size_t enabledIndex = kUnlisted;   ///< Where it stands in `All`, while enabled.
    size_t reporterIndex = kUnlisted;  ///< Where it stands among those that report visibility, if it does.
    bool newlyListed = false;          ///< In `NewlyEnabled`.
    bool wasVisible = false;
    mutable Bounds worldBounds;
    mutable Bounds boundedShape;  ///< What `worldBounds` was worked out from.
    mutable std::uint32_t boundedVersion = 0;
};

/// Gives an object a renderer.
MeshRenderer& AddMesh(Object& object, MeshPtr mesh, MaterialPtr material);
MeshRenderer& AddMesh(Object& object, MeshPtr mesh, std::vector<MaterialPtr> materials);
