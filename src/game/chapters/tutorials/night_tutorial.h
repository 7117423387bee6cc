#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/storage/stored.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Teaches the beam button on the HUD of the first night level, one hint for each press of it.
class NightTutorial : public Component {
public:
    static constexpr Stored<bool> nightTutorialDone{"nightTutorialDone", false};

    Ref<ui::Image> instructorImage, instructorImage2;
    Ref<ui::Text> instructionsText, instructionsText2;
    Ref<Object> bgImage, notification;
    Ref<Object> panel1;
    Ref<Object> panel2;  ///< Optional. Kept hidden: the hints all stand on the first panel.

    /// The picture at a resource path, or none.
    static TexturePtr GetSpriteFromResources(std::string_view path) { return Texture::Load(path); }

    void OnCreate() override;
    void Update() override;

    /// One press of the beam button: the first brings the dipped beams' hint, the second the high beams' one for a
    /// moment, and a later one ends the tutorial.
    void UpdateText();
    /// Shows the panel again after the controls were laid out.
    void SwitchPanel();
    /// Makes way for a notice. Later presses still count.
    void HidePopUp();
    void HideVisibility();
    void RestoreVisibility();

private:
    void Say(std::string_view key);
    void ShowFirstPanel();
    void Hide();

    int textCounter = 0;      ///< The next press's step.
    bool isTeaching = false;  ///< It showed itself when it was created.
};

/// Adds the tutorial to the HUD's canvas. It switches itself off where it is not needed.
NightTutorial& BuildNightTutorial(Object& canvas);
