#pragma once

#include "engine/scene/tween.h"
#include "engine/ui/graphics.h"

namespace ImageCrossfade {

/// Blends `image` into another picture through a temporary child, then hands it the picture.
Tween StartCrossfade(ui::Image& image, const std::string& sprite, float duration, Action onComplete = {});
/// A child named "TempCloneChild" that covers the image exactly and keeps its fitting.
Ref<ui::Image> CreateTempChildImage(ui::Image& image);
float GetAlpha(const ui::Image& image);
/// Keeps the colour and changes only its alpha.
void SetAlpha(ui::Image& image, float alpha);
void RemoveTempChildImage(const Ref<ui::Image>& image);

}  // namespace ImageCrossfade

/// Shows pictures in turn on the image of its object, for ever, and marks the incoming one in a row of dots.
///
/// No screen of ours carries one: the only slideshow, the loading screen's, has a rule of its own (a random first
/// picture, one round, no dots) and blends with `ImageCrossfade` itself.
class UIImageCrossFader : public Component {
public:
    std::vector<std::string> imageList;
    std::vector<Ref<ui::Image>> dots;  ///< One per picture; there may be fewer, or none.
    float crossFadeDuration = 0.5f;    ///< Seconds.
    float imageStayDuration = 3;       ///< Seconds of game time.

    int CurrentSpriteIndex() const { return currentSpriteIndex; }
    /// Wraps round the pictures, from the end for a negative index.
    void SetCurrentSpriteIndex(int index);

    /// Takes the image of its own object.
    void OnCreate() override;
    void OnEnable() override { StartCrossFading(); }
    void OnDisable() override { StopCrossFading(); }
    /// Starts again at the second picture.
    void StartCrossFading();
    /// Starts no further blend; one that runs finishes.
    void StopCrossFading() { crossFadingOn = false; }
    /// Blends in that picture after the stay, without moving the current index.
    void ChangeImageTo(int index);
    void CrossFadeTo(const std::string& nextSprite, Action onCrossFadeComplete);
    void OnCrossFadeComplete();

private:
    Routine Step(int index);
    void ChangeDots();

    Ref<ui::Image> image;
    int currentSpriteIndex = 0;
    bool crossFadingOn = true;
};
