#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/storage/stored.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Teaches the headlight button on the HUD of the first night level.
class NightTutorial : public Component {
public:
    static constexpr Stored<bool> nightTutorialDone{"nightTutorialDone", false};

    Ref<ui::Image> instructorImage;
    Ref<ui::Text> instructionsText;
    Ref<Object> panel1;

    /// The picture at a resource path, or none.
    static TexturePtr GetSpriteFromResources(std::string_view path) { return Texture::Load(path); }

    void OnCreate() override;
    void Update() override;

    /// One press of the headlight button.
    void UpdateText();
    /// Shows the panel again after the controls were laid out.
    void SwitchPanel();
    /// Makes way for a notice. Later presses still count.
    void HidePopUp();
    void HideVisibility();
    void RestoreVisibility();

private:
    void Say(std::string_view key);
    void Hide();

    int textCounter = 0;  ///< The next step.
};

/// Adds the tutorial to the HUD's canvas. It switches itself off where it is not needed.
NightTutorial& BuildNightTutorial(Object& canvas);
