#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/storage/stored.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Teaches the headlight buttons on the HUD of the first night level. It speaks of the lights as they are, whichever
/// of the main switch and the beam button changed them.
class NightTutorial : public Component {
public:
    static constexpr Stored<bool> nightTutorialDone{"nightTutorialDone", false};

    /// The car's lights, in the order of the beam button's cycle.
    enum class Lights { Off, Dipped, High };

    Ref<ui::Image> instructorImage, instructorImage2;
    Ref<ui::Text> instructionsText, instructionsText2;
    Ref<Object> bgImage, notification;
    Ref<Object> panel1;
    Ref<Object> panel2;  ///< Optional. Kept hidden: the hints all stand on the first panel.

    /// The picture at a resource path, or none.
    static TexturePtr GetSpriteFromResources(std::string_view path) { return Texture::Load(path); }

    void OnCreate() override;
    void Update() override;

    /// The lights have changed: dipped and high beams each bring their hint, the last one briefly, and lights that go
    /// off after the high beams end the tutorial, while lights that go off before them ask again for the lights.
    void FollowLights(Lights now);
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

    Lights lights = Lights::Off;
    bool hasShownHighBeams = false;
};

/// Adds the tutorial to the HUD's canvas. It switches itself off where it is not needed.
NightTutorial& BuildNightTutorial(Object& canvas);
