/*
 * Blends one picture into another by fading a temporary child in while the image itself fades out.
 * The slideshow built on it is a loop of callbacks: a step waits, starts a blend, and the blend's
 * end advances the index and starts the next step. The current index therefore already names the
 * incoming picture while a blend runs. Clearing `crossFadingOn` breaks the loop at the next step.
 */
#include "game/core/lib/ui/image_crossfade.h"

#include "engine/ui/node.h"

Ref<ui::Image> ImageCrossfade::CreateTempChildImage(ui::Image& image) {
    const Ref<ui::Image> overlay = ui::Picture(image.Self(), "TempCloneChild", image.sprite).Fill();
    // First among the children, so that the image's own children stay in front of the overlay.
    overlay->Self().SetSiblingIndex(0);
    overlay->fit = image.fit;
    overlay->radius = image.radius;
    return overlay;
}

float ImageCrossfade::GetAlpha(const ui::Image& image) {
    return image.color.a;
}

void ImageCrossfade::SetAlpha(ui::Image& image, float alpha) {
    image.color.a = alpha;
}

void ImageCrossfade::RemoveTempChildImage(const Ref<ui::Image>& image) {
    if (image) Destroy(image->Self());
}

Tween ImageCrossfade::StartCrossfade(ui::Image& image, const std::string& sprite, float duration, Action onComplete) {
    const Ref<ui::Image> overlay = CreateTempChildImage(image);
    SetAlpha(*overlay, 0);
    overlay->sprite = sprite;

    const auto blend = [&image, overlay](float t) {
        // Halfway through, both stand at 0.5. The image ends at 0 whatever alpha it began with.
        SetAlpha(image, 1 - t);
        SetAlpha(*overlay, t);
    };
    const auto handOver = [&image, overlay, onComplete] {
        // The picture and alpha are read from the overlay before it is removed; the image, faded
        // out by now, takes its place without a gap.
        image.sprite = overlay->sprite;
        SetAlpha(image, GetAlpha(*overlay));
        RemoveTempChildImage(overlay);
        onComplete();
    };
    // A blend stopped before its end takes its overlay with it.
    return Tween(duration, {*overlay, blend}).OnComplete({image, handOver}).OnKill({image, [overlay] {
                                                                                        RemoveTempChildImage(overlay);
                                                                                    }});
}

void UIImageCrossFader::OnCreate() {
    image = Self().Get<ui::Image>();
}

void UIImageCrossFader::SetCurrentSpriteIndex(int index) {
    const int count = static_cast<int>(imageList.size());
    // With three pictures, 3 gives 0 and -1 gives (-1 + 3) % 3 = 2. An empty list gives 0, which
    // avoids a division by zero.
    currentSpriteIndex = count > 0 ? (index % count + count) % count : 0;
}

void UIImageCrossFader::StartCrossFading() {
    crossFadingOn = true;
    if (imageList.empty()) return;
    SetCurrentSpriteIndex(1);
    Start(Step(currentSpriteIndex));
}

void UIImageCrossFader::ChangeImageTo(int index) {
    Start(Step(index));
}

Routine UIImageCrossFader::Step(int index) {
    co_await Seconds(imageStayDuration);
    // Checked after the wait, against the list as it is by then. An index outside it ends the
    // loop, since no blend is left to call back.
    if (index < 0 || index >= std::ssize(imageList)) co_return;
    CrossFadeTo(imageList[index], {*this, [this] { OnCrossFadeComplete(); }});
}

void UIImageCrossFader::CrossFadeTo(const std::string& nextSprite, Action onCrossFadeComplete) {
    if (!crossFadingOn || !image) return;
    Tween::KillAll(*image);
    ImageCrossfade::StartCrossfade(*image, nextSprite, crossFadeDuration, std::move(onCrossFadeComplete));
    ChangeDots();
}

void UIImageCrossFader::OnCrossFadeComplete() {
    SetCurrentSpriteIndex(currentSpriteIndex + 1);
    Start(Step(currentSpriteIndex));
}

void UIImageCrossFader::ChangeDots() {
    constexpr Color kCurrent{1, 0.9216f, 0.0157f, 1};
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->color = i == currentSpriteIndex ? kCurrent : kWhite.WithAlpha(0.5f);
}
