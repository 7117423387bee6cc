#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/device/rendering/render_helpers.h"

class Animator;
class WorldText;

/// A driver's name that floats over a car and faces the camera.
class AIName : public Component {
public:
    Ref<WorldText> aiName;
    Ref<MeshRenderer> flag;
    Ref<Object> target;  ///< What it turns from: the main camera unless set.
    Vec3 targetPos{0};

    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<Vec2> nameIndex;  ///< Country and name.
};

/// Repaints a car each time it comes out, and switches its headlights with the night.
class AiColorSwitch : public Component {
public:
    Ref<MeshRenderer> body, leftDoor, rightDoor;
    std::vector<MaterialPtr> myMaterials;       ///< The last is a spare that is never picked.
    std::vector<MaterialPtr> myDecalMaterials;  ///< One for each paint, or none.
    int myMaterialNumInOrder = 0, myDecalMaterialNum = 0;
    int leftDoorMaterilNum = 0, rightDoorMaterialNum = 0;
    Ref<Object> HeadLight;

    void OnEnable() override;
    void OnDisable() override;
    void ToggleHeadlights(bool on);

private:
    void Paint(int index);
};

/// One slot of a renderer, to be changed without touching its shared material.
struct MaterialSwitch {
    Ref<MeshRenderer> meshRenderer;
    int materialIndex = 0;

    void ChangeColor(Color color) const;
    void ChangeTexture(TexturePtr texture, Vec2 offset) const;
};

/// Gives a vehicle a random colour, or failing colours a random texture, when it starts.
class AiCustomizeSwitch : public Component {
public:
    std::vector<MaterialSwitch> materialSwitches;
    std::vector<Color> colorOptions;
    std::vector<TextureSettings> textureOptions;

    void OnStart() override;
};

/// For a state's `OnEnter`: in free drive an animated vehicle runs at its full "Speed".
struct RandomStateSpeed {
    int index = 0;         ///< Not read.
    bool reverse = false;  ///< Not read.

    void operator()(Animator& animator) const;
};
