#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/graphics.h"

namespace ImageCrossfade {

/// Blends `image` into another picture through a temporary child, then hands it the picture.
Tween StartCrossfade(ui::Image& image, const std::string& sprite, float duration, Action onComplete = {});

}  // namespace ImageCrossfade

/// Shows pictures in turn on the image of its object, for ever, and marks the current one in a row of dots.
class UIImageCrossFader : public Component {
public:
    std::vector<std::string> imageList;
    std::vector<Ref<ui::Image>> dots;
    float crossFadeDuration = 0.5f;  ///< Seconds.
    float imageStayDuration = 3;     ///< Seconds.

    int CurrentSpriteIndex() const { return currentSpriteIndex; }

    void OnEnable() override { StartCrossFading(); }
    void OnDisable() override { StopCrossFading(); }
    void StartCrossFading();
    void StopCrossFading() { Stop(&UIImageCrossFader::Play); }

private:
    Routine Play();
    void ChangeDots();

    int currentSpriteIndex = 0;
};
